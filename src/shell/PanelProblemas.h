// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The problem list: a panel at the foot of the main window with every problem
// of the application, in the order of the check (Problemas.h), one row each:
// the questionnaire, the member, the field as the page names it and the
// message. Enter or a double click on a row asks to be taken to its field. The
// panel is hidden until asked for, and its state is not kept between runs.

#include "Problemas.h"

#include <QDockWidget>
#include <QList>

#include <optional>

class QLabel;
class QStackedWidget;
class QTreeView;
class TModeloProblemas;

class TPanelProblemas : public QDockWidget
{
    Q_OBJECT

public:
    explicit TPanelProblemas(QWidget *parent);

    // Shows these problems, the count in the title ("Problemas (3)"); the row
    // chosen stays chosen while its problem is among them. Nothing happens
    // when they are the ones shown.
    void Mostrar(const QList<TProblema> &problemas);
    const QList<TProblema> &Problemas() const;
    int Cuantos() const { return int(Problemas().size()); }

    // The problem the user last went to (Elegir), also when it is no longer
    // among the problems: the next one is found from its place. Moving
    // through the list's rows is only looking.
    const std::optional<TProblema> &Elegido() const { return _elegido; }
    // The user goes to the problem: its row becomes the list's current one,
    // without taking the focus.
    void Elegir(const TProblema &problema);
    // Gives the list the keyboard, on the row of the problem last gone to, or
    // else on the first.
    void EntrarEnLista();
    // The first problem after `desde` (paso 1) or the last before it (paso
    // -1) in the check's order, wrapping round; from nothing, the first or
    // the last. Nothing when there are no problems.
    std::optional<TProblema> Vecino(int paso, const std::optional<TProblema> &desde) const;

    // The list, to give it the keyboard.
    QTreeView *Lista() const { return _lista; }

signals:
    // The user asked to go to the problem (Enter, a double click).
    void Activado(const TProblema &problema);
    // Escape in the list: the user is done with it.
    void Cerrar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ElegirFila(int fila);

    TModeloProblemas *_modelo;
    QTreeView *_lista;
    QLabel *_vacia;
    QStackedWidget *_paginas;
    std::optional<TProblema> _elegido;
};
