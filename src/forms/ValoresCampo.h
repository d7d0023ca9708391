// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Reading and writing the value of a field's widget whatever its kind, and the
// one conversion between the texts of number boxes and the model's numbers.

#include "Currency.h"

#include <QString>
#include <QtGlobal>

class QComboBox;
class QWidget;

// The text of a box, a memo, or the chosen item of a list ("" when none).
QString TextoCampo(const QWidget *campo);
// Writes a box or a memo; in a list, chooses the item equal to the text
// without regard to case, or none when no item is equal.
void PonerTexto(QWidget *campo, const QString &texto);
// Whether a tick box or radio button is ticked.
bool Marcado(const QWidget *campo);
void PonerMarca(QWidget *campo, bool marcado);
// Empties a box or memo, takes the choice from a list, clears a tick box.
void VaciarCampo(QWidget *campo);

// The index of the item of a list equal to the text without regard to case,
// or -1.
int ElementoIgual(const QComboBox *lista, const QString &texto);

// A number box's text as an amount: 0 when it is empty or no number.
Currency LeerImporte(const QString &texto);
// A number box's text as a whole number: 0 when it is empty or not one.
qint32 LeerEnteroDef(const QString &texto);
// The text a number box shows for an amount: its shortest form ("100", "12,5").
QString TextoImporte(Currency importe);
// The text of a column total: rounded to units, with the regional thousands
// separator, right-justified in 9 characters ("    1.234").
QString TextoTotal(Currency total);
