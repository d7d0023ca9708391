// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The drawing kit of the printed forms: one A4 page image of 794 x 1123 pixels
// (96 per inch) painted top to bottom with the forms' few elements (header,
// section headings, framed boxes of captioned fields and marks, grids, text
// blocks, the control code at the foot). Every text is fitted to its place:
// a value too wide for its box is set smaller and, at the smallest size,
// shortened with "…"; a number is never shortened, but set narrower instead;
// a text block shows only the lines that fit its box.

#include "Informe.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPicture>
#include <QString>

namespace Pagina {

inline constexpr int kAncho = 794;
inline constexpr int kAlto = 1123;
inline constexpr qreal kMm = 96.0 / 25.4;
// The forms' margins: 10 mm left and right, 5.5 mm top, 6.83 mm bottom.
inline constexpr qreal kIzquierda = 10.0 * kMm;
inline constexpr qreal kDerecha = kAncho - 10.0 * kMm;
inline constexpr qreal kArriba = 5.5 * kMm;
inline constexpr qreal kAbajo = kAlto - 6.83 * kMm;
inline constexpr qreal kAnchoUtil = kDerecha - kIzquierda;

} // namespace Pagina

// One field of a line inside a box.
struct TCelda
{
    enum TTipo
    {
        Campo,       // caption, then the label's text in a field box
        Numero,      // the same with a number, right-aligned
        Marca,       // a mark holding the label's text ("X" or a blank), then the caption
        RotuloMarca, // the caption, then the mark
        Rotulo,      // the caption alone
        Nota,        // a grey note
    };
    TTipo tipo;
    QString rotulo;
    QString etiqueta;
    // The cell's share of the line's width; the cells of a line add up to 1.
    qreal ancho = 1.0;
};
using TLinea = QList<TCelda>;

// Lines of a box that belong together, with the number printed beside them
// ("1", "2", ...) or none.
struct TGrupo
{
    QString numero;
    QList<TLinea> lineas;
};

// A grid of cells; a cell spans rows and columns and holds a fixed text or a
// label's text.
struct TCeldaTabla
{
    enum TEstilo
    {
        Cabecera,         // shaded, bold, centred
        CabeceraEtiqueta, // the same with a label's text
        Nota,             // grey, centred
        Rotulo,           // a row's caption, left
        Valor,            // a label's number, right-aligned
        Centrado,         // a label's number or code, centred
        Texto,            // a label's text, left
    };
    int fila;
    int columna;
    TEstilo estilo;
    QString texto; // the fixed text, or the label's name for the value styles
    int filas = 1;
    int columnas = 1;
};
struct TTabla
{
    QList<qreal> anchos; // the columns' shares of the width, adding up to 1
    QList<qreal> altos;  // the rows' heights in pixels
    QList<TCeldaTabla> celdas;
};

class TLienzo
{
public:
    // Starts painting the page image; the destructor ends it and gives it
    // the page's size.
    explicit TLienzo(QPicture &pagina);
    ~TLienzo();
    TLienzo(const TLienzo &) = delete;
    TLienzo &operator=(const TLienzo &) = delete;

    qreal Y() const { return _y; }
    void Saltar(qreal pixeles) { _y += pixeles; }

    // The two logos at the left and right edges and the title centred below.
    void Cabecera(const QString &titulo);
    // The control code, centred at the foot of the page in small grey type.
    void Pie(const QString &control);
    // A section heading on a shaded band; the next box hangs from it.
    void Seccion(const QString &titulo);
    // A framed box of lines of fields, in groups separated by a rule.
    void Caja(const QList<TGrupo> &grupos, const TEtiquetas &e);
    void Caja(const QList<TLinea> &lineas, const TEtiquetas &e) { Caja({TGrupo{{}, lineas}}, e); }
    void Tabla(const TTabla &tabla, const TEtiquetas &e);
    // A block of wrapped text across the width, in the given type.
    void Parrafo(const QString &texto, const QFont &fuente, qreal sangria = 0);
    // A mark holding marca, with a wrapped text beside it.
    void MarcaParrafo(const QString &marca, const QString &texto);
    // A framed box across the width, alto high, holding a text wrapped at
    // anchoTexto (at most the box's inner width), of which only the whole
    // lines that fit are shown; line breaks are kept.
    void CajaTexto(const QString &texto, qreal anchoTexto, qreal alto);

    // The forms' types: Liberation Sans (DejaVu Sans where missing), in pixels.
    static QFont Fuente(int pixeles, bool negrita = false);

private:
    void Linea(const TLinea &linea, qreal x, qreal ancho, const TEtiquetas &e);
    void CeldaLinea(const TCelda &celda, const QRectF &area, const TEtiquetas &e);
    void Casilla(const QRectF &area, const QString &texto);

    QPicture &_pagina;
    QPainter _painter;
    qreal _y = Pagina::kArriba;
};

// Draws a single-line text in the rectangle: set smaller when too wide and,
// at the smallest size, shortened with "…". Leading and trailing blanks of
// a right-aligned or centred text do not count.
void EscribirAjustado(QPainter &painter, const QRectF &area, const QString &texto, const QFont &fuente,
                      Qt::Alignment alineacion);
// Draws a number (an amount, a total, a code) whole in the rectangle, without
// its leading and trailing blanks: set smaller when too wide and, at the
// smallest size, narrower until it fits. A cut number would read as another.
void EscribirNumero(QPainter &painter, const QRectF &area, const QString &texto, const QFont &fuente,
                    Qt::Alignment alineacion);
