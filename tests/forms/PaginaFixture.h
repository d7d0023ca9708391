// SPDX-License-Identifier: EUPL-1.2
#pragma once

// A questionnaire page under test: the real page in a window of its own on the
// offscreen platform, with the scripted prompt service and a data object. The
// helpers act as the user does — click a field, type, paste, press Tab — so
// filters, exit handlers and the modified flag run as in the program. A test
// must take (and so check) every box it causes and use every answer it queues.

#include "AlignEdit.h"
#include "PromptTesting.h"
#include "SampleZov.h"
#include "UDatos.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

#include <ostream>
#include <type_traits>

class QAbstractButton;
class QComboBox;
class QScrollBar;

class PaginaTestBase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the page (created by the test's fixture) into the window and shows it.
    void Alojar(QWidget *pagina);
    QWidget *Pagina() const { return _pagina; }

    QWidget *Widget(const QString &name) const;
    TAlignEdit *Caja(const QString &name) const;
    QComboBox *Lista(const QString &name) const;
    QAbstractButton *Boton(const QString &name) const;
    // The text a field shows (a box, a list's chosen item, a memo).
    QString Texto(const QString &name) const;

    // Clicks into a box (the focus comes from the widget that had it) and
    // types the text at its end, key by key.
    void Teclear(const QString &name, const QString &text);
    // Replaces a box's text as the user would: select all, then type.
    void Escribir(const QString &name, const QString &text);
    // Pastes text into a box with Shift+Insert.
    void Pegar(const QString &name, const QString &text);
    // Gives a field the focus (clicking into it).
    void Enfocar(const QString &name);
    // Leaves the field that has the focus with the Tab key.
    void Tabular();
    // The objectName of the widget that has the focus.
    QString Enfocado() const;
    // Gives `desde` the focus, then presses Tab `pasos` times: the names of
    // the widgets that had the focus, `desde` first.
    QStringList RecorridoTab(const QString &desde, int pasos);
    // Whether a label of the page has the field as its buddy.
    bool TieneEtiqueta(const QWidget *campo) const;
    // Chooses a list's item as the user does (the choice is activated).
    void Elegir(const QString &name, const QString &item);
    // Turns the mouse wheel over a widget by `muescas` notches (negative:
    // towards the user, down the page), as when the pointer is on it.
    void Rueda(QWidget *w, int muescas);
    // The position of the page's scrolling area.
    QScrollBar *Desplazamiento() const;
    // Turns the wheel over every list and memo on show, each brought into view
    // first, while the user is in another field: each keeps its value and the
    // page scrolls.
    void RuedaSobreCadaLista();
    // Takes the status messages written since the last take.
    QStringList TakeStatus() { return std::exchange(_status, {}); }

    TScriptedPrompts _prompts;
    TDatosRegistroZOV _datos;

private:
    std::unique_ptr<QWidget> _ventana;
    QWidget *_pagina = nullptr;
    QStringList _status;
};

// The fixture of one page class P, built with (TPrompts &, QWidget *).
template <class P> class PaginaTest : public PaginaTestBase
{
protected:
    void SetUp() override
    {
        PaginaTestBase::SetUp();
        _p = new P(_prompts);
        Alojar(_p);
    }
    // Loads an application into the data object and hands it to the page.
    void Cargar(const TDatosZOV &zov)
    {
        _datos.ZOV = zov;
        _p->SetZOV(&_datos);
        _p->RefreshView();
        TakeStatus();
    }
    P &Pag() const { return *_p; }

    P *_p = nullptr;
};
