// SPDX-License-Identifier: EUPL-1.2
// The application page: its fields, filters, exit handlers, signature rules,
// copying to and from the model, and its check.
#include "PaginaFixture.h"
#include "USolicitud.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

namespace {

class SolicitudTest : public PaginaTest<TFSolicitud>
{
};

TEST_F(SolicitudTest, TheExampleApplicationPassesTheCheck)
{
    Cargar(Ejemplo());
    EXPECT_EQ(Pag().ValidateView(), nullptr) << Pag().MsgError().toStdString();
    EXPECT_EQ(_datos.ZOV.Solicitud, Ejemplo().Solicitud);
}

} // namespace
