// SPDX-License-Identifier: EUPL-1.2
#pragma once

// A section of a questionnaire page built from tables of field descriptions:
// its blocks of widgets, and the three loops over them — show the model, copy
// the page into the model, empty the page. P is the page (it owns the exit
// handlers and the field registry), R the record the section's fields edit.

#include "Campos.h"
#include "GrupoCampos.h"
#include "RegistroCampos.h"
#include "Reglas.h"
#include "SumaEnCurso.h"
#include "ValoresCampo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QList>
#include <QPlainTextEdit>

#include <limits>
#include <vector>

template <class P, class R> class TSeccion
{
public:
    using TCampoSeccion = TCampo<P, R>;

    // A framed group titled `titulo` (a plain area without a title), added
    // at the end of the page's content.
    TSeccion(P &pagina, const QString &titulo) : _pagina(pagina), _grupo(pagina.Contenido(), titulo) {}
    // A framed group inside another section's group, under what it holds so far.
    TSeccion(P &pagina, TGrupoCampos &dentro, const QString &titulo) : _pagina(pagina), _grupo(dentro.Capas(), titulo)
    {
    }

    // A block of fields laid out at their positions (Campos.h).
    void Rejilla(std::span<const TCampoSeccion> campos) { Enlazar(campos, _grupo.Rejilla(Vistas(campos))); }
    // A block of `veces` numbered rows of the same fields; row n edits the
    // model entry n - 1.
    void Filas(std::span<const TCampoSeccion> campos, int veces)
    {
        Bloque(campos, _grupo.Filas(Vistas(campos), veces));
    }
    // A grid of rows × columns with a totals row (Campos.h): the cell of
    // column c edits the model through its row's accessor with index c - 1.
    void Cuadro(std::span<const TCampoSeccion> filas, const TColumnasCuadro &columnas)
    {
        const TGrupoCampos::TBloque cuadro = _grupo.Cuadro(Vistas(filas), columnas);
        Bloque(filas, cuadro);
        for (QWidget *w : cuadro.otros)
            _pagina.Registro().Registrar(w, QString());
    }
    // The running sum of a group of boxes the check wants to add up, right
    // after the fields of the section's last block: it follows the check's
    // own arithmetic whenever one of the boxes is left, and whenever the
    // section is shown or emptied. `nombre` is its objectName.
    void SumaEnCurso(const ReglasCampos::TSuma &suma, const char *nombre)
    {
        TRegistroCampos &registro = _pagina.Registro();
        auto *widget = new TSumaEnCurso(suma, registro);
        widget->setObjectName(QString::fromLatin1(nombre));
        _grupo.ColocarDetras(widget);
        for (const TRefCampo &caja : suma.cajas)
            registro.AlSalir(registro.Campo(caja), [widget] { widget->Actualizar(); });
        _sumas.append(widget);
    }
    QLabel *Nota(const QString &texto) { return _grupo.Nota(texto); }
    TGrupoCampos &Grupo() { return _grupo; }

    // Shows the model; repetitions from `repeticiones` on (entries the model
    // lacks) are emptied, so nothing of an earlier application stays on show.
    void Mostrar(R &r, int repeticiones = std::numeric_limits<int>::max()) const
    {
        for (const TEnlace &e : _enlaces) {
            if (e.indice >= repeticiones)
                Vaciar(e);
            else
                Mostrar(e, r);
        }
        Sumar();
    }
    // Copies every field that has a model accessor into the model.
    void Copiar(R &r) const
    {
        for (const TEnlace &e : _enlaces)
            Copiar(e, r);
    }
    // Every field back to what it held before the page first showed the
    // model: empty, or its initial text.
    void Vaciar() const
    {
        for (const TEnlace &e : _enlaces)
            Vaciar(e);
        Sumar();
    }

private:
    struct TEnlace
    {
        QWidget *widget;
        const TCampoSeccion *campo;
        int indice;
    };

    void Sumar() const
    {
        for (TSumaEnCurso *suma : _sumas)
            suma->Actualizar();
    }

    static std::vector<const TVistaCampo *> Vistas(std::span<const TCampoSeccion> campos)
    {
        std::vector<const TVistaCampo *> vistas;
        for (const TCampoSeccion &c : campos)
            vistas.push_back(&c.v);
        return vistas;
    }

    // A block of rows and columns: its fields, and the block, whose number
    // fields take the numbers their model fields hold, for the paste.
    void Bloque(std::span<const TCampoSeccion> campos, TGrupoCampos::TBloque bloque)
    {
        Enlazar(campos, bloque.celdas);
        QHash<const QWidget *, const TCampoSeccion *> descripciones;
        for (const TGrupoCampos::TCreado &creado : bloque.celdas)
            descripciones.insert(creado.widget, &campos[creado.campo]);
        for (QList<TCeldaBloque> &fila : bloque.campos.filas) {
            for (TCeldaBloque &celda : fila) {
                const TCampoSeccion *c = descripciones.value(celda.campo);
                celda.valor = c->importe ? TValorCelda::Importe : c->entero ? TValorCelda::Entero : TValorCelda::Texto;
            }
        }
        _pagina.Registro().RegistrarBloque(std::move(bloque.campos));
    }

    void Enlazar(std::span<const TCampoSeccion> campos, const QList<TGrupoCampos::TCreado> &creados)
    {
        TRegistroCampos &registro = _pagina.Registro();
        QList<QAbstractButton *> radios;
        for (const TGrupoCampos::TCreado &creado : creados) {
            const TCampoSeccion &c = campos[creado.campo];
            QWidget *w = creado.widget;
            registro.Registrar(w, Utf8(c.v.mensaje));
            if (c.v.filtro)
                registro.InstalarFiltro(w, *c.v.filtro);
            if (c.alSalir)
                registro.AlSalir(w, [&pagina = _pagina, handler = c.alSalir, w] { (pagina.*handler)(w); });
            MarcarAlElegir(registro, w);
            if (c.v.tipo == TTipoCampo::Radio)
                radios.append(qobject_cast<QAbstractButton *>(w));
            _enlaces.append({w, &c, creado.indice});
        }
        Excluir(radios);
    }

    // Every choice the user makes in a tick box, radio button or list is an
    // edit, and so is typing in a memo (the program's own writes are silent).
    static void MarcarAlElegir(TRegistroCampos &registro, QWidget *w)
    {
        const auto marcar = [&registro] { registro.MarcarModificado(); };
        if (auto *boton = qobject_cast<QAbstractButton *>(w))
            QObject::connect(boton, &QAbstractButton::clicked, &registro, marcar);
        else if (auto *lista = qobject_cast<QComboBox *>(w))
            QObject::connect(lista, &QComboBox::activated, &registro, marcar);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            QObject::connect(memo, &QPlainTextEdit::textChanged, &registro, marcar);
    }

    // The radios of one block exclude each other: selecting one clears the
    // others, and all may be clear (as a model may have them). A click on the
    // chosen one (a double click, Space) leaves it chosen, as radios do.
    static void Excluir(const QList<QAbstractButton *> &radios)
    {
        for (QAbstractButton *radio : radios) {
            QObject::connect(radio, &QAbstractButton::clicked, radio, [radio](bool marcado) {
                if (!marcado)
                    radio->setChecked(true);
            });
            QObject::connect(radio, &QAbstractButton::toggled, radio, [radio, radios](bool marcado) {
                if (!marcado)
                    return;
                for (QAbstractButton *otro : radios) {
                    if (otro != radio)
                        otro->setChecked(false);
                }
            });
        }
    }

    static void Vaciar(const TEnlace &e)
    {
        if (*e.campo->v.textoInicial)
            PonerTexto(e.widget, Utf8(e.campo->v.textoInicial));
        else
            VaciarCampo(e.widget);
    }

    static void Mostrar(const TEnlace &e, R &r)
    {
        const TCampoSeccion &c = *e.campo;
        if (c.texto)
            PonerTexto(e.widget, c.texto(r, e.indice));
        else if (c.marca)
            PonerMarca(e.widget, c.marca(r, e.indice));
        else if (c.importe)
            PonerTexto(e.widget, TextoImporte(c.importe(r, e.indice)));
        else if (c.entero)
            PonerTexto(e.widget, QString::number(c.entero(r, e.indice)));
    }

    static void Copiar(const TEnlace &e, R &r)
    {
        const TCampoSeccion &c = *e.campo;
        if (c.texto)
            c.texto(r, e.indice) = TextoCampo(e.widget);
        else if (c.marca)
            c.marca(r, e.indice) = Marcado(e.widget);
        else if (c.importe)
            c.importe(r, e.indice) = LeerImporte(TextoCampo(e.widget));
        else if (c.entero)
            c.entero(r, e.indice) = LeerEnteroDef(TextoCampo(e.widget));
    }

    P &_pagina;
    TGrupoCampos _grupo;
    QList<TEnlace> _enlaces;
    // The running sums of the section (SumaEnCurso).
    QList<TSumaEnCurso *> _sumas;
};
