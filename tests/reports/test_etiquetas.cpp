// SPDX-License-Identifier: EUPL-1.2
// The join of each printed form's two steps: the fill step names the labels,
// the painter prints them by name. Every label filled is printed, every label
// printed was filled.
#include "Ejemplo.h"
#include "ErroresCriticos.h"
#include "UQRParticipantes.h"
#include "UQRSolicitante.h"
#include "UQRSolicitud.h"

#include <algorithm>

namespace {

// A set has no order; sorted, its names can be set beside the label list in one comparison.
QStringList Ordenadas(const QSet<QString> &nombres)
{
    QStringList lista(nombres.begin(), nombres.end());
    lista.sort();
    return lista;
}

// One comparison checks both ways: a label filled but never printed, or printed but never filled,
// makes the two lists differ.
void ExpectPintadasLasRellenas(const TEtiquetas &e, const char *formulario)
{
    EXPECT_EQ(Ordenadas(e.Pintadas()), e.keys()) << formulario;
}

TEST_F(InformeTest, EveryLabelFilledIsPrintedAndEveryLabelPrintedWasFilled)
{
    _datos.ZOV = AplicacionCompleta(2);
    // Created before the forms run, so it collects every fault they log while preparing; Tomar
    // hands them over.
    TErroresCriticos errores;
    TFQRSolicitud solicitud;
    TFQRSolicitante solicitante;
    TFQRMiembros miembros;
    for (TInforme *informe : std::initializer_list<TInforme *>{&solicitud, &solicitante, &miembros}) {
        informe->SetZOV(&_datos);
        EXPECT_FALSE(informe->Preparar().isEmpty()) << informe->Titulo().toStdString();
    }
    EXPECT_EQ(errores.Tomar(), QStringList()) << "labels printed that the fill step never set";
    ExpectPintadasLasRellenas(solicitud.Etiquetas(), "solicitud");
    ExpectPintadasLasRellenas(solicitante.Etiquetas(), "solicitante");
    // Two members give two label sets, one for each member page.
    ASSERT_EQ(miembros.Miembros().size(), 2);
    for (const TEtiquetas &miembro : miembros.Miembros())
        ExpectPintadasLasRellenas(miembro, "miembro");
}

TEST(Etiquetas, ALabelNeverFilledPrintsNothingAndIsLoggedAsAFault)
{
#ifndef QT_NO_DEBUG
    // In a debug build an unknown label stops at an assertion, so this runs only without debug.
    GTEST_SKIP() << "a debug build stops at the assertion";
#endif
    TErroresCriticos errores;
    const TEtiquetas e{{QStringLiteral("qrFax"), QStringLiteral("987000222")}};
    EXPECT_EQ(e.Pintar(QStringLiteral("qrFax")), QStringLiteral("987000222"));
    // Names match case for case: "qrFAX" is not "qrFax", so it prints empty and is logged.
    EXPECT_EQ(e.Pintar(QStringLiteral("qrFAX")), QString());
    EXPECT_EQ(errores.Tomar(), QStringList{"TELVO: nombre desconocido (etiqueta): «qrFAX»"});
    // The unknown name is recorded as printed too, so the check in the test above catches it.
    EXPECT_EQ(Ordenadas(e.Pintadas()), (QStringList{"qrFAX", "qrFax"}));
}

} // namespace
