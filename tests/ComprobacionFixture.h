// SPDX-License-Identifier: EUPL-1.2
#pragma once

// A page's problems beside its check: collecting them changes nothing the
// page shows or holds, and the first is the failure the check then stops at.

#include "Problemas.h"
#include "UDatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

// What a page shows and holds: every named field's value, cursor and
// visibility, the widget with the focus, Modified and the records; on the
// members page also the working list and the member shown.
struct TEstadoPagina
{
    QStringList campos;
    QString foco;
    bool modificado = false;
    TDatosZOV zov;
    TDatosMiembros lista;
    int indice = 0;
};

inline QString EstadoDeCampo(const QWidget *w)
{
    const QString visible = w->isVisible() ? QStringLiteral("visible") : QStringLiteral("oculto");
    if (const auto *caja = qobject_cast<const QLineEdit *>(w))
        return QStringLiteral("«%1» cursor %2 selección «%3» %4 %5")
            .arg(caja->text())
            .arg(caja->cursorPosition())
            .arg(caja->selectedText(), caja->isModified() ? QStringLiteral("editado") : QString(), visible);
    if (const auto *lista = qobject_cast<const QComboBox *>(w))
        return QStringLiteral("%1 «%2» %3").arg(lista->currentIndex()).arg(lista->currentText(), visible);
    if (const auto *boton = qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("%1 %2").arg(boton->isChecked() ? u'X' : u'_').arg(visible);
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return QStringLiteral("«%1» %2").arg(memo->toPlainText(), visible);
    return {};
}

template <class P> TEstadoPagina EstadoDe(const P &pagina, const TDatosRegistroZOV &datos)
{
    TEstadoPagina estado;
    for (const QWidget *w : pagina.template findChildren<QWidget *>()) {
        const QString valor = EstadoDeCampo(w);
        if (!w->objectName().isEmpty() && !valor.isEmpty())
            estado.campos.append(w->objectName() + QStringLiteral(": ") + valor);
    }
    estado.foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    estado.modificado = pagina.Modified();
    estado.zov = datos.ZOV;
    if constexpr (requires { pagina.Miembro(1); }) {
        for (int k = 1; k <= pagina.Count(); ++k)
            estado.lista.append(pagina.Miembro(k).Miembro());
        estado.indice = pagina.GetIndex();
    }
    return estado;
}

inline void ExpectIgual(const TEstadoPagina &antes, const TEstadoPagina &despues)
{
    EXPECT_EQ(despues.campos, antes.campos);
    EXPECT_EQ(despues.foco, antes.foco);
    EXPECT_EQ(despues.modificado, antes.modificado);
    EXPECT_TRUE(despues.zov == antes.zov) << "the records changed";
    EXPECT_TRUE(despues.lista == antes.lista) << "the working list changed";
    EXPECT_EQ(despues.indice, antes.indice);
}

// Collects the page's problems, checking that this changes nothing; then runs
// the page's check, which must stop where the first problem is (field,
// message, member), or pass when there is none. The check's field.
template <class P> QWidget *ComprobarComoLaLista(P &pagina, const TDatosRegistroZOV &datos)
{
    const TEstadoPagina antes = EstadoDe(pagina, datos);
    const QList<TProblema> problemas = pagina.Problemas();
    {
        SCOPED_TRACE("collecting the problems");
        ExpectIgual(antes, EstadoDe(pagina, datos));
    }
    QWidget *campo = pagina.ValidateView();
    if (problemas.isEmpty()) {
        EXPECT_EQ(campo, nullptr) << "no problem, yet the check stops";
        return campo;
    }
    const TProblema &primero = problemas.first();
    EXPECT_NE(campo, nullptr) << "the check passes with a problem: " << DescribirProblema(primero).toStdString();
    if (!campo || !primero.campo)
        return campo;
    EXPECT_EQ(pagina.CampoDe(*primero.campo), campo) << DescribirProblema(primero).toStdString();
    EXPECT_EQ(primero.mensaje, pagina.MensajeDeFallo(campo));
    if constexpr (requires { pagina.GetIndex(); }) {
        EXPECT_EQ(primero.miembro, pagina.GetIndex());
    }
    return campo;
}
