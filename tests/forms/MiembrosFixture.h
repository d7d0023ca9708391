// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The members page under test, with applications of any number of valid
// members and the helpers that read the navigator.

#include "PaginaFixture.h"
#include "UParticipantes.h"

#include <QStringList>

// The names of a list of members, in order.
QStringList Nombres(const TDatosMiembros &miembros);

TScriptedPrompts::TShownMessage PreguntaBorrar();

class MiembrosTest : public PaginaTest<TFMiembros>
{
protected:
    // The navigator's controls that are enabled, in display order.
    QStringList Habilitados() const;
    // Clicks a button of the page, which must be enabled.
    void Pulsar(const QString &name);
    // The names of the working list, after writing the shown member back.
    QStringList NombresEnLista();
    // The field is whole in view, not scrolled away.
    bool EnVista(const QString &name) const;
    // Applies the page and returns the data object's members.
    const TDatosMiembros &Aplicar();
};

// A members-page test run once for each case of a table.
template <class C> class MiembrosCasosTest : public MiembrosTest, public ::testing::WithParamInterface<C>
{
};
