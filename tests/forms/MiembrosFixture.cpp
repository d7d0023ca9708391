// SPDX-License-Identifier: EUPL-1.2
#include "MiembrosFixture.h"

#include <QAbstractButton>

QStringList Nombres(const TDatosMiembros &miembros)
{
    QStringList nombres;
    // Keeps the list's order, so a test compares order as well as content.
    for (const TDatosMiembro &m : miembros)
        nombres.append(m.Miembro.RazonSocial);
    return nombres;
}

TScriptedPrompts::TShownMessage PreguntaBorrar()
{
    // The confirmation box with Yes and No, titled as every confirmation is; its line break is
    // written as \n\r, in that order.
    return {TMsgKind::Confirmation, TMsgButtons::YesNo, TPrompts::KindTitle(TMsgKind::Confirmation),
            QStringLiteral("Esta acción borrará los datos de este miembro.\n\r¿Confirma la orden?")};
}

QStringList MiembrosTest::Habilitados() const
{
    QStringList habilitados;
    // Checked in this fixed order, so the result lists the enabled controls in display order
    // whatever order the page builds them in.
    for (const char *nombre : {"spFirst", "sbPrev", "meIndex", "sbNext", "spLast", "sbAdd", "sbRemove"}) {
        if (Widget(QLatin1String(nombre))->isEnabled())
            habilitados.append(QLatin1String(nombre));
    }
    return habilitados;
}

void MiembrosTest::Pulsar(const QString &name)
{
    QAbstractButton *boton = Boton(name);
    // An ASSERT here ends only this helper, not the calling test; the failure is still recorded
    // and the click is skipped.
    ASSERT_TRUE(boton->isEnabled()) << name.toStdString() << " is disabled";
    boton->click();
}

QStringList MiembrosTest::NombresEnLista()
{
    // RefreshData first writes the shown member back into the working list, so its latest edits
    // appear; entries are numbered from 1 to Count.
    Pag().RefreshData();
    QStringList nombres;
    for (int i = 1; i <= Pag().Count(); ++i)
        nombres.append(Pag().Miembro(i).Miembro().Miembro.RazonSocial);
    return nombres;
}

bool MiembrosTest::EnVista(const QString &name) const
{
    QWidget *w = Widget(name);
    // Equal only when no part of the widget is clipped by the scroll area or covered.
    return w->visibleRegion() == QRegion(w->rect());
}

const TDatosMiembros &MiembrosTest::Aplicar()
{
    Pag().ApplyChanges();
    return _datos.ZOV.Miembros;
}
