// SPDX-License-Identifier: EUPL-1.2
#include "ValoresCampo.h"

#include "Regional.h"
#include "UAuxiliar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

QString TextoCampo(const QWidget *campo)
{
    if (auto *caja = qobject_cast<const QLineEdit *>(campo))
        return caja->text();
    if (auto *lista = qobject_cast<const QComboBox *>(campo))
        return lista->currentIndex() < 0 ? QString() : lista->currentText();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(campo))
        return memo->toPlainText();
    // Any other widget, tick boxes and radio buttons included, has no text here: the result is an
    // empty string.
    return {};
}

void PonerTexto(QWidget *campo, const QString &texto)
{
    if (auto *caja = qobject_cast<QLineEdit *>(campo)) {
        caja->setText(texto);
        // Putting the cursor at the start makes a value longer than the box show its beginning
        // rather than its end.
        caja->setCursorPosition(0);
    } else if (auto *lista = qobject_cast<QComboBox *>(campo)) {
        // ElementoIgual gives -1 when no item is equal, and index -1 leaves the list with no
        // choice, so an unknown text clears it.
        lista->setCurrentIndex(ElementoIgual(lista, texto));
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(campo)) {
        // What the program writes is no edit of the user's.
        const QSignalBlocker sinAviso(memo);
        memo->setPlainText(texto);
    }
}

bool Marcado(const QWidget *campo)
{
    auto *boton = qobject_cast<const QAbstractButton *>(campo);
    // A widget that is not a button counts as not ticked.
    return boton && boton->isChecked();
}

void PonerMarca(QWidget *campo, bool marcado)
{
    if (auto *boton = qobject_cast<QAbstractButton *>(campo))
        boton->setChecked(marcado);
}

void VaciarCampo(QWidget *campo)
{
    // Buttons are tested first. Everything that is neither a button nor a list goes to PonerTexto,
    // which leaves widgets of other kinds untouched.
    if (qobject_cast<QAbstractButton *>(campo))
        PonerMarca(campo, false);
    else if (auto *lista = qobject_cast<QComboBox *>(campo))
        lista->setCurrentIndex(-1);
    else
        PonerTexto(campo, QString());
}

int ElementoIgual(const QComboBox *lista, const QString &texto)
{
    for (int i = 0; i < lista->count(); ++i) {
        // When items differ only in case, the first of them is the one returned.
        if (lista->itemText(i).compare(texto, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Currency LeerImporte(const QString &texto)
{
    return Currency::Parse(texto).value_or(Currency());
}

qint32 LeerEnteroDef(const QString &texto)
{
    return LeerEntero(texto).value_or(0);
}

QString TextoImporte(Currency importe)
{
    return importe.ToShortText();
}

QString TextoTotal(Currency total)
{
    // rightJustified pads on the left but does not cut a text longer than 9 characters, so large
    // totals print in full.
    return total.ToGroupedUnits(Regional::ThousandSeparator()).rightJustified(9);
}
