// SPDX-License-Identifier: EUPL-1.2
// The field machinery shared by the pages: the validation loop.
#include "Reglas.h"

#include <gtest/gtest.h>

namespace {

struct TContador
{
    QStringList vistas;
};

TRegla<TContador> Regla(const char *campo, bool pasa)
{
    return {QString::fromLatin1(campo), [campo, pasa](TContador &c) {
                c.vistas.append(QString::fromLatin1(campo));
                return pasa;
            }};
}

TEST(ReglasTest, TheFirstFailureStopsTheCheckAndTheFullRunCollectsEveryFailure)
{
    const QList<TRegla<TContador>> reglas{Regla("a", true), Regla("b", false), Regla("c", true), Regla("d", false)};
    TContador primera;
    const TRegla<TContador> *fallida = PrimeraFallida<TContador>(reglas, primera);
    ASSERT_NE(fallida, nullptr);
    EXPECT_EQ(fallida->campo, QStringLiteral("b"));
    EXPECT_EQ(primera.vistas, QStringList({"a", "b"}));

    TContador todas;
    QStringList campos;
    for (const TRegla<TContador> *r : Fallidas<TContador>(reglas, todas))
        campos.append(r->campo);
    EXPECT_EQ(campos, QStringList({"b", "d"}));
    EXPECT_EQ(todas.vistas, QStringList({"a", "b", "c", "d"}));
}

} // namespace
