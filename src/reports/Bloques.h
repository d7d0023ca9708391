// SPDX-License-Identifier: EUPL-1.2
#pragma once

// What the three printed forms share: the text of a mark, the address block
// (its labels and its lines) and short ways to write the cells of a line.

#include "Lienzo.h"

struct TDireccion;

// The text of a mark: "X" when set, otherwise a single blank.
QString Marca(bool marcada);

// The seven labels of an address ("qrDomicilio", "qrLocalidad", "qrCPostal",
// "qrProvincia", "qrTelefono", "qrFax", "qrEMail"), each name followed by sufijo.
void RellenarDireccion(TEtiquetas &e, const TDireccion &d, const QString &sufijo = {});
// The three lines that print them: the street under rotuloDomicilio; town,
// postal code and province; telephone, fax and electronic mail.
QList<TLinea> LineasDireccion(const QString &rotuloDomicilio, const QString &sufijo);

TCelda Campo(const char16_t *rotulo, const QString &etiqueta, qreal ancho);
TCelda Marcada(const char16_t *rotulo, const QString &etiqueta, qreal ancho);
TCelda Nota(const char16_t *texto);
