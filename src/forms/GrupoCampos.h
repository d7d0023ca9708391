// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The widgets of one section of a page: a framed group whose blocks of fields
// are built from field descriptions. Widgets are created in display order, so
// the Tab key follows the order of the tables; every label is its field's
// buddy.

#include "Campos.h"
#include "PegadoBloque.h"

#include <QList>
#include <QString>

#include <span>

class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

// The objectName of repetition `numero` of a name with "%1" in it.
QString NombreRepetido(const char *patron, int numero);

// Creates the widget a description asks for, named for repetition `numero`.
QWidget *CrearCampo(const TVistaCampo &v, int numero, QWidget *padre);

class TGrupoCampos
{
public:
    // One widget built for a field: the index of its description and its
    // repetition index (0 for a field that is not repeated).
    struct TCreado
    {
        QWidget *widget;
        int campo;
        int indice;
    };

    // A framed group titled `titulo`, added at the end of `contenido`.
    TGrupoCampos(QVBoxLayout *contenido, const QString &titulo);

    QGroupBox *Grupo() const { return _grupo; }
    QVBoxLayout *Capas() const { return _capas; }

    // A block laid out as a grid of label + field pairs at the fields'
    // positions; tick boxes and radio buttons carry their caption.
    QList<TCreado> Rejilla(std::span<const TVistaCampo *const> vistas);
    // What a block of rows and columns builds: its cells (`campo` the index of
    // the field's description, `indice` its repetition), its other named
    // widgets (the column labels, the buttons beside them, the totals), and
    // the block as rows × columns with the labels that head them, for the
    // paste of a block copied from a spreadsheet.
    struct TBloque
    {
        QList<TCreado> celdas;
        QList<QWidget *> otros;
        TBloqueCampos campos;
    };

    // A block of `veces` rows of the same fields: the labels head the columns,
    // the rows are numbered 1, 2, 3...
    TBloque Filas(std::span<const TVistaCampo *const> vistas, int veces);
    // A grey note under what the group holds so far.
    QLabel *Nota(const QString &texto);
    // Places a widget the page builds itself (a heading, a framed pair of
    // radios) in the last block, at a grid row and column; each pair of a
    // block of pairs takes two columns, its label's and its field's.
    void Colocar(QWidget *widget, int fila, int columna, int columnas = 1);
    // Places a widget the page builds itself right after the fields of the
    // first row of the last block of label + field pairs.
    void ColocarDetras(QWidget *widget);

    // A grid of rows × columns with a totals row (Campos.h); a cell's `campo`
    // is its row's description, `indice` its column. Each column's total
    // follows every change of its boxes' texts.
    TBloque Cuadro(std::span<const TVistaCampo *const> filas, const TColumnasCuadro &columnas);

    // Gives each column of the group's label + field grids the same width in
    // all of them, so that grids one under another line up.
    void AlinearRejillas();

private:
    QGridLayout *NuevaRejilla();

    QGroupBox *_grupo;
    QVBoxLayout *_capas;
    QGridLayout *_ultima = nullptr;
    // The first free grid column after the fields of the last block of pairs.
    int _columnaDetras = 0;
    // The label + field grids, for AlinearRejillas.
    QList<QGridLayout *> _rejillas;
};
