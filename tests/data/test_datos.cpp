// SPDX-License-Identifier: EUPL-1.2
// The data object itself: a new object, the reset, the control identifier.
#include "UDatos.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

// A new object starts with three blank representatives and two blank empowered persons, no
// members, an activity year of 0 and a zero national patrimony. The version string is fixed here
// as a literal.
TEST(DataObject, NewObjectHasTheEntriesTheQuestionnaireShows)
{
    TDatosRegistroZOV datos;
    EXPECT_EQ(datos.ZOV.Solicitud.Representantes, QList<TRepresentante>(3));
    EXPECT_EQ(datos.ZOV.Solicitud.PersonasApoderadas, QList<TRepresentante>(2));
    EXPECT_TRUE(datos.ZOV.Miembros.isEmpty());
    EXPECT_EQ(datos.ZOV.Solicitante.ActividadPrincipal.Anio, 0);
    EXPECT_TRUE(datos.ZOV.Solicitante.OrigenPatrimonio.Nacional.IsZero());
    EXPECT_EQ(TDatosRegistroZOV::getVersion(), QStringLiteral("1.2.12"));
}

// TELVO_PROJECT_VERSION comes from the build, so this test and the literal above together fail if
// either version changes without the other.
TEST(DataObject, TheVersionInFilesAndTheAboutBoxIsTheVersionOfTheBuild)
{
    // The Debian package, its metainfo and its manual pages carry the build's.
    EXPECT_EQ(TDatosRegistroZOV::getVersion(), QStringLiteral(TELVO_PROJECT_VERSION));
}

TEST(DataObject, ClearEmptiesTheApplicationAndKeepsTheListedFields)
{
    TDatosRegistroZOV datos;
    TDatosZOV &z = datos.ZOV;
    // Everything set, so that the reset shows what it touches and what it leaves.
    TRepresentante someone;
    someone.Persona.Nombre = QStringLiteral("X");
    // There are five representatives and an emptied list of empowered persons, so the reset must
    // both shrink and regrow the lists, to three and two entries.
    z.Solicitud.Representantes = QList<TRepresentante>(5, someone);
    z.Solicitud.PersonasApoderadas.clear();
    z.Solicitud.Entidad = {QStringLiteral("A"), QStringLiteral("B")};
    z.Solicitud.DireccionNotificacion = {"d", "l", "28001", "p", "España", "t", "f", "e", "w"};
    z.Solicitud.Documentacion = {true, true, true, true, true, true, true, true};
    z.Solicitud.Control = QStringLiteral("C");
    z.Solicitud.Tipo = QStringLiteral("Solicitud de Renovación");
    z.Solicitud.FirmaMancomunada = z.Solicitud.FirmaSolidaria = true;
    z.Solicitud.FirmaAPMancomunada = z.Solicitud.FirmaAPSolidaria = true;
    z.Solicitante.DireccionSocial = z.Solicitud.DireccionNotificacion;
    z.Solicitante.DireccionFiscal = z.Solicitud.DireccionNotificacion;
    z.Solicitante.FormaJuridica = {"SA", true, true, "Otros", true};
    z.Solicitante.ActividadPrincipal = {"1", "2", "3", Currency::FromInt(4), Currency::FromInt(5), "6", "7", "8", 9};
    z.Solicitante.PersonaContacto = {"n", "12345678Z", "c", "t", "f", "e"};
    z.Solicitante.PersonaContacto2 = z.Solicitante.PersonaContacto;
    z.Solicitante.OrigenPatrimonio = {Currency::FromInt(1), Currency::FromInt(2), Currency::FromInt(3),
                                      Currency::FromInt(4), Currency::FromInt(5)};
    z.Solicitante.MasaCritica.PIB = Currency::FromInt(7);
    z.Solicitante.MasaCritica.FuentePIB = QStringLiteral("INE");
    z.Solicitante.ComposicionSocios.Otros = Currency::FromInt(3);
    z.Solicitante.DesglosePersonalAnual.Anio4.Otros = 4;
    z.Solicitante.DesgloseGastos.Anio2.GastosCorrientes.Materiales = Currency::FromInt(8);
    // Two members, so the reset is seen to empty the member list, not just leave a new one alone.
    z.Miembros.resize(2);

    // After the reset, the control identifier, the request type and the four signature flags are
    // kept. Addresses keep only the country, and the notification address also keeps its last
    // field. The contact persons keep only the identity number, and the patrimony is reset to 100
    // in its first amount.
    datos.ClearZOV();

    EXPECT_EQ(z.Solicitud.Representantes, QList<TRepresentante>(3));
    EXPECT_EQ(z.Solicitud.PersonasApoderadas, QList<TRepresentante>(2));
    EXPECT_EQ(z.Solicitud.Entidad, TEntidad());
    EXPECT_EQ(z.Solicitud.DireccionNotificacion, (TDireccion{"", "", "", "", "España", "", "", "", "w"}));
    // Whatever their earlier values, the first five documents end unset and the last three end
    // set.
    EXPECT_EQ(z.Solicitud.Documentacion, (TDocumentosSolicitud{false, false, false, false, false, true, true, true}));
    EXPECT_EQ(z.Solicitud.Control, QStringLiteral("C"));
    EXPECT_EQ(z.Solicitud.Tipo, QStringLiteral("Solicitud de Renovación"));
    EXPECT_TRUE(z.Solicitud.FirmaMancomunada && z.Solicitud.FirmaSolidaria && z.Solicitud.FirmaAPMancomunada &&
                z.Solicitud.FirmaAPSolidaria);
    const TDireccion onlyCountry{"", "", "", "", "España", "", "", "", ""};
    EXPECT_EQ(z.Solicitante.DireccionSocial, onlyCountry);
    EXPECT_EQ(z.Solicitante.DireccionFiscal, onlyCountry);
    EXPECT_EQ(z.Solicitante.FormaJuridica, (TNaturalezaJuridica{"", true, true, "", false}));
    TActividad cleared;
    // A cleared activity carries the current year, unlike the 0 a new object has.
    cleared.Anio = QDate::currentDate().year();
    EXPECT_EQ(z.Solicitante.ActividadPrincipal, cleared);
    const TPersona onlyNif{"", "12345678Z", "", "", "", ""};
    EXPECT_EQ(z.Solicitante.PersonaContacto, onlyNif);
    EXPECT_EQ(z.Solicitante.PersonaContacto2, onlyNif);
    EXPECT_EQ(z.Solicitante.OrigenPatrimonio, (TResumenPatrimonio{Currency::FromInt(100), {}, {}, {}, {}}));
    EXPECT_EQ(z.Solicitante.MasaCritica, TMasaCritica());
    EXPECT_EQ(z.Solicitante.ComposicionSocios, TComposicionSocios());
    EXPECT_EQ(z.Solicitante.DesglosePersonalAnual, TDPersonalAnios());
    EXPECT_EQ(z.Solicitante.DesgloseGastos, TDGastosAnios());
    EXPECT_TRUE(z.Miembros.isEmpty());
}

TEST(DataObject, ControlIdentifierIsThirtyTwoHexDigitsAndNewEachTime)
{
    TDatosRegistroZOV datos;
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{32}$"));
    // The first identifier is copied aside before the second call overwrites Control. The two must
    // differ, and each must be thirty-two upper-case hexadecimal digits.
    datos.GenerateControlID();
    const QString first = datos.ZOV.Solicitud.Control;
    datos.GenerateControlID();
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(form.match(datos.ZOV.Solicitud.Control).hasMatch());
    EXPECT_NE(first, datos.ZOV.Solicitud.Control);
}
