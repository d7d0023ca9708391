// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The description of a field of a questionnaire page: what widget it is, its
// name, label and limits, its key filter and exit handler, the model field it
// edits and the message shown when validation stops at it. A page lists its
// fields in tables of these, in display order; the sections (Seccion.h) build
// the widgets and copy between them and the model in one loop.
//
// Repeated fields are described once: "%1" in a name stands for the number of
// the repetition (1, 2, 3...), and the model accessor receives its index
// (0, 1, 2...), so `txtR%1Nombre` with `Representantes[n].Persona.Nombre`
// describes `txtR1Nombre` to `txtR3Nombre`.

#include "AlignEdit.h"
#include "Currency.h"
#include "ZovRecords.h"

#include <QString>
#include <QtGlobal>

#include <span>

struct TFiltro;

// The texts of the descriptions (labels, messages, items) are UTF-8.
inline QString Utf8(const char *texto)
{
    return QString::fromUtf8(texto);
}

enum class TTipoCampo
{
    Texto,   // TAlignEdit: a text, or a number over a Currency or integer field
    Casilla, // QCheckBox: a flag
    Radio,   // QRadioButton: a flag; radios of one block exclude each other
    Lista,   // QComboBox, pick-only: the text of the chosen item
    Memo     // QPlainTextEdit: a text of several lines
};

// A small flat button beside a field (to clear a list's choice, say); the
// page connects its click. It takes no focus: the mouse reaches it.
struct TBotonCampo
{
    // objectName; "%1" is the repetition number, as for the field.
    const char *nombre;
    const char *ayuda;
    // The icon ":/icons/<icono>.svg".
    const char *icono;
};

// Where a field stands in a block laid out as a grid of label + field pairs:
// row, pair column and how many pair columns it spans. In a block of repeated
// rows or columns only `columna` counts (the field's place in its row).
struct TPosicion
{
    int fila = 0;
    int columna = 0;
    int ancho = 1;
};

// What the widget of a field is and shows; independent of the model.
struct TVistaCampo
{
    TTipoCampo tipo = TTipoCampo::Texto;
    // objectName; "%1" is the repetition number.
    const char *nombre = "";
    // The label (the caption of a tick box or radio button). "" for none.
    const char *etiqueta = "";
    // The label's tooltip.
    const char *ayuda = "";
    // The most characters accepted; 0 for no limit.
    int maxLength = 0;
    bool upper = false;
    TAlignEdit::TAlign alineacion = TAlignEdit::eaLeft;
    // Read-only and greyed; the Tab key passes it by.
    bool soloLectura = false;
    // The key filter; nullptr for none.
    const TFiltro *filtro = nullptr;
    // The items of a list, in order.
    std::span<const char *const> elementos = {};
    // Shown when validation stops at the field and the rule has no message.
    const char *mensaje = "";
    // The text a box holds before the page first shows the model, and again
    // whenever the section is emptied ("0" in a number box, say).
    const char *textoInicial = "";
    TPosicion pos = {};
    // objectName of the label when the page needs it ("%1" as above); a
    // label named here stands beside its field also in repeated rows.
    const char *nombreEtiqueta = "";
    // Width of a box or list in characters, when it is narrower than its cell.
    int caracteres = 0;
    // The caption of a tick box wraps over several lines.
    bool ajustar = false;
    // A button right after the field; nullptr for none.
    const TBotonCampo *boton = nullptr;
    // What stands after a box in a grey label (a unit: "(%)"); "" for nothing.
    const char *unidad = "";
    // The group of fields it belongs to, when the page has more than one of
    // the kind (a row of people, a contact person), so that the problem list
    // names the field "Representante 2 · NIF" (the row's number after it) or
    // "Persona de contacto · TELÉFONO"; "" for none.
    const char *grupo = "";
};

// A run of columns of a grid of rows × columns under one heading
// ("HISTÓRICO" over columns 1 and 2); `primera` counts from 1.
struct TTramoColumnas
{
    const char *titulo = "";
    int primera = 1;
    int cuantas = 1;
};

// A button beside the column labels of a grid of rows × columns.
struct TBotonColumnas
{
    const char *nombre = ""; // objectName; "" for no button
    const char *texto = "";
    const char *ayuda = "";
};

// The columns of a grid of rows × columns with a totals row (a year per
// column, say). The rows are fields described as usual, one per row: the cell
// of column c is named by the row's name with c for "%1" and edits the model
// through the row's accessor with index c - 1. A row without a name is a
// heading (in italics) over the rows that follow. The total of a column is the
// sum of its boxes read as amounts, rounded to units and grouped ("1.234"), or
// the overflow mark when the sum is past the range of an amount.
struct TColumnasCuadro
{
    int cuantas = kAnios;
    // objectName of the label over each column ("%1" its number); the page
    // writes its text.
    const char *nombreCabecera = "";
    // Tooltip of the column labels and of the headings over them.
    const char *ayudaCabeceras = "";
    std::span<const TTramoColumnas> tramos = {};
    // The most characters in the boxes of each column (0 or no entry: the
    // row's limit).
    std::span<const int> maxLength = {};
    // Buttons at the left and the right of the column labels; they take no focus.
    TBotonColumnas anterior = {};
    TBotonColumnas siguiente = {};
    // The totals row: its label, the objectName of each column's total ("%1"
    // its number) and the unit written after each total ("" for none).
    const char *etiquetaTotal = "";
    const char *nombreTotal = "";
    const char *unidadTotal = "";
};

// The model accessor of a field two members deep, for the tables:
// `.texto = Dato<&TDatosSolicitante::DireccionSocial, &TDireccion::Domicilio>`.
template <auto Parte, auto Campo, class R> auto &Dato(R &r, int)
{
    return (r.*Parte).*Campo;
}

// A field: its view, the model field it edits (at most one accessor set; none
// for a field the page copies itself) and the page's exit handler.
template <class P, class R> struct TCampo
{
    TVistaCampo v;
    QString &(*texto)(R &, int) = nullptr;
    bool &(*marca)(R &, int) = nullptr;
    Currency &(*importe)(R &, int) = nullptr;
    qint32 &(*entero)(R &, int) = nullptr;
    // Runs when the user leaves the field, and when the page is hidden or
    // validated while the field has the focus.
    void (P::*alSalir)(QWidget *campo) = nullptr;
};

// A field of a page as the code names it (a rule, a handler): its description
// and, for a field of repeated rows or columns, the repetition (1, 2, 3...).
// Made from a description only, so the code cannot name a field that no
// table describes; the page checks that the field is among those it built.
class TRefCampo
{
public:
    constexpr TRefCampo(const TVistaCampo &vista, int numero = 0) : _vista(&vista), _numero(numero) {}
    template <class P, class R>
    constexpr TRefCampo(const TCampo<P, R> &campo, int numero = 0) : TRefCampo(campo.v, numero)
    {
    }

    const TVistaCampo &Vista() const { return *_vista; }
    // 0 for a field that is not repeated.
    int Numero() const { return _numero; }
    // The objectName of its widget.
    QString Nombre() const;
    // The label the page shows for it (the caption of a tick box or radio
    // button, the heading of its column in repeated rows); "" for none.
    QString Etiqueta() const { return Utf8(_vista->etiqueta); }
    // Its own message: what the main window shows when the check stops at it
    // and the rule has no message of its own.
    QString Mensaje() const { return Utf8(_vista->mensaje); }
    // The same field, the same repetition.
    bool operator==(const TRefCampo &) const = default;

private:
    const TVistaCampo *_vista;
    int _numero;
};

// Where a check stopped: the field in error and the failed rule's own
// message, empty when the rule has none.
struct TFallo
{
    TRefCampo campo;
    QString msgError;

    // What the user is told: the rule's own message, else the field's.
    QString Mensaje() const { return msgError.isEmpty() ? campo.Mensaje() : msgError; }
};
