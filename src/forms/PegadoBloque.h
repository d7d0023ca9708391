// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Pasting a block of cells copied from a spreadsheet into a block of fields of
// a page (repeated rows, a grid of rows × columns): rows of tab-separated
// cells, as spreadsheets put them on the clipboard, fill the block from the
// field the paste goes into rightwards and downwards. Every cell must be one
// its field takes as the user could type it (its key filter, its length
// limit, and for a number field a whole number within the field's range,
// written as a spreadsheet shows it in Spanish: "1.250", "15 %", "2.300 €");
// otherwise nothing is pasted and one warning lists the cells refused, by the
// headings of their row and column. A paste that does not fit the block is
// refused the same way. A blank cell empties its field as a new page has it.
// Each field pasted is then tidied as leaving it tidies it; the page is
// modified once. A single value pastes into its box as any paste does.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QWidget;
class TRegistroCampos;

// What the model field of a cell holds: a number field takes a whole number
// it can hold.
enum class TValorCelda
{
    Texto,
    Importe,
    Entero
};

struct TCeldaBloque
{
    QWidget *campo = nullptr;
    TValorCelda valor = TValorCelda::Texto;
    // What a blank cell leaves in the field: its initial text.
    QString vacia;
};

// The heading of a row or a column as the page shows it (a year label shows
// the year of the moment), or a text when the label is empty.
struct TCabeceraBloque
{
    QPointer<QLabel> etiqueta;
    QString texto;
    // The heading a row lies under, when another row has its name ("OTROS"
    // of the investments and of the running costs).
    QString apartado = {};

    QString Texto() const;
};

// A block of fields in rows and columns, with the headings that name them.
struct TBloqueCampos
{
    QList<QList<TCeldaBloque>> filas;
    QList<TCabeceraBloque> cabecerasFila;
    QList<TCabeceraBloque> cabecerasColumna;
};

// Gives the headings that another one shares the heading they lie under
// (`apartados`, one per heading), so that every heading names one row.
void NombrarRepetidas(QList<TCabeceraBloque> &cabeceras, const QStringList &apartados);

// The cells of a text copied from a spreadsheet: rows end at a line break
// (a last one is no empty row), cells end at a tab; a cell that begins with
// a double quote is quoted, may hold tabs and line breaks, and writes a
// double quote twice.
QList<QStringList> CeldasCopiadas(const QString &texto);

// A whole number as a spreadsheet shows it in Spanish, as the digits (and
// sign) a number box takes: "1.250" and "1.250,00 €" give "1250", "15 %"
// gives "15", "-7" gives "-7". Nothing for anything else ("1.250,5", "1.25",
// "abc").
std::optional<QString> CifraDeHoja(const QString &celda);

// The blocks of a page and the paste into them.
class TPegadoBloques : public QObject
{
public:
    explicit TPegadoBloques(TRegistroCampos &registro);

    // The paste keys and every other paste into a cell of the block (the
    // context menu, the middle button, a drop) go to Pegar.
    void Registrar(TBloqueCampos bloque);
    // Pastes `texto` at the cell `campo`. Nothing when it was pasted here
    // (or refused); otherwise the single value to paste into the box as usual.
    std::optional<QString> Pegar(QWidget *campo, const QString &texto);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TPosicion
    {
        int bloque;
        int fila;
        int columna;
    };
    // A cell pasted: its field and the text it gets.
    struct TEscritura
    {
        const TCeldaBloque *celda;
        QString texto;
    };

    // The text the field gets for a pasted cell, or why it refuses it.
    struct TResultado
    {
        std::optional<QString> texto;
        QString motivo;
    };
    TResultado Convertir(const TCeldaBloque &celda, const QString &pegado) const;
    QString NombreCelda(const TBloqueCampos &bloque, int fila, int columna) const;
    void Rechazar(QWidget *campo, const QString &mensaje);
    void Escribir(const QList<TEscritura> &escrituras);

    TRegistroCampos &_registro;
    QList<TBloqueCampos> _bloques;
    QHash<const QWidget *, TPosicion> _posiciones;
};
