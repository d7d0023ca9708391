// SPDX-License-Identifier: EUPL-1.2
// The CNAE-2009 groups compiled into the program: codes and titles paired by index.
#include "Cnae.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

TEST(CnaeTest, TheTwoHundredSeventyTwoGroupsInAscendingOrderWithTheirTitlesAtTheSameIndex)
{
    const QStringList &codigos = Cnae::Codigos();
    const QStringList &titulos = Cnae::Titulos();
    // Both lists are read by the same index, so their sizes must agree: 272 groups.
    ASSERT_EQ(codigos.size(), 272);
    ASSERT_EQ(titulos.size(), 272);
    // Each code is N_ followed by exactly three digits.
    const QRegularExpression forma(QStringLiteral("^N_\\d{3}$"));
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        EXPECT_TRUE(forma.match(codigos[i]).hasMatch()) << codigos[i].toStdString();
        EXPECT_FALSE(titulos[i].trimmed().isEmpty()) << i;
        if (i > 0) {
            // Strictly ascending, which also rules out duplicates; with three digits after the
            // same prefix, string order is numeric order.
            EXPECT_LT(codigos[i - 1], codigos[i]);
        }
    }
    const struct
    {
        const char *codigo;
        const char *titulo;
    } ejemplos[] = {{"N_011", "Cultivos no perennes"},
                    {"N_120", "Industria del tabaco"},
                    {"N_990", "Actividades de organizaciones y organismos extraterritoriales"},
                    {"N_013", "Propagación de plantas"}};
    for (const auto &e : ejemplos) {
        // A title is found through its code's index, so these pairs check that the two lists line
        // up.
        const qsizetype i = codigos.indexOf(QString::fromLatin1(e.codigo));
        ASSERT_GE(i, 0) << e.codigo;
        EXPECT_EQ(titulos[i], QString::fromUtf8(e.titulo));
    }
}

} // namespace
