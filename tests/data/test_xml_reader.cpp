// SPDX-License-Identifier: EUPL-1.2
// The reader: round trips, defaults, derived fields, older values, structure errors.
#include "Regional.h"
#include "SampleZov.h"
#include "TestFiles.h"
#include "UAuxiliar.h"

#include <QDate>

#include <limits>

#include <gtest/gtest.h>

namespace {

// A document around one "Solicitud"/"Solicitante" fragment.
QByteArray Document(const QByteArray &solicitud, const QByteArray &solicitante = {}, const QByteArray &miembros = {})
{
    // Always emits all three sections, so an empty argument yields an empty Solicitud, Solicitante
    // or Miembros element rather than a missing one.
    return "<?xml version=\"1.0\"?><ZOV><Solicitud>" + solicitud + "</Solicitud><Solicitante>" + solicitante +
           "</Solicitante><Miembros>" + miembros + "</Miembros></ZOV>";
}

// Captures every message-bar text in messages while it lives. The destructor resets the sink, so
// later code does not call into a destroyed recorder.
class Recorder
{
public:
    Recorder()
    {
        SetMsgBarSink([this](const QString &m) { messages << m; });
    }
    ~Recorder() { SetMsgBarSink({}); }
    QStringList messages;
};

} // namespace

TEST(XmlReader, RoundTripGivesTheRecordsBackWithTheKnownDifferences)
{
    // Runs under comma-decimal and under point-decimal settings, each with the other character for
    // thousands. The written file must read back identically under both.
    for (const QChar decimal : {QChar(u','), QChar(u'.')}) {
        Regional::ScopedSeparators separators(decimal, decimal == u',' ? QChar(u'.') : QChar(u','));
        TDatosRegistroZOV writer;
        writer.ZOV = FullApplication();
        // A character Windows-1252 lacks comes back as "?".
        writer.ZOV.Solicitante.Entidad.RazonSocial = QStringLiteral("Ā «Ñá€» ’");
        // ParserZOVToXml fills the document whose bytes SerializedXml returns for the reader.
        writer.ParserZOVToXml();

        TDatosRegistroZOV reader;
        ASSERT_EQ(LoadXml(reader, writer.SerializedXml()), QString());
        // AsReadBack gives the records as a write and read return them. The name is then set to
        // its read form, with the unrepresentable first character as "?".
        TDatosZOV expected = AsReadBack(writer.ZOV);
        expected.Solicitante.Entidad.RazonSocial = QStringLiteral("? «Ñá€» ’");
        EXPECT_EQ(reader.ZOV.Solicitud, expected.Solicitud);
        EXPECT_EQ(reader.ZOV.Solicitante, expected.Solicitante);
        EXPECT_EQ(reader.ZOV.Miembros, expected.Miembros);
    }
}

TEST(XmlReader, NumbersWrittenWithEitherSeparatorReadAlike)
{
    // A file written on a point-decimal system must not read as 0 on a comma one.
    for (const QChar decimal : {QChar(u','), QChar(u'.')}) {
        // A space is the thousands separator here, so neither comma nor point can be taken as
        // grouping in the texts below.
        Regional::ScopedSeparators separators(decimal, u' ');
        for (const char *text : {"12,5", "12.5"}) {
            TDatosRegistroZOV datos;
            const QByteArray sector =
                QByteArray("<Actividad><FacturacionSector>") + text + "</FacturacionSector></Actividad>";
            ASSERT_EQ(LoadXml(datos, Document({}, sector)), QString());
            // Raw units are ten-thousandths: 12.5 × 10000 = 125000. Both texts must give that
            // under either setting.
            EXPECT_EQ(datos.ZOV.Solicitante.ActividadPrincipal.FacturacionSector, Currency::FromRaw(125000));
        }
    }
}

TEST(XmlReader, TheExtremeAmountsReadBackAsThemselves)
{
    TDatosRegistroZOV writer;
    writer.ZOV = FullApplication();
    TActividad &actividad = writer.ZOV.Solicitante.ActividadPrincipal;
    // The int64 minimum and maximum must survive writing and reading unchanged, not clipped or
    // wrapped.
    actividad.FacturacionSector = Currency::FromRaw(std::numeric_limits<int64_t>::min());
    actividad.FacturacionPIB = Currency::FromRaw(std::numeric_limits<int64_t>::max());
    writer.ParserZOVToXml();
    TDatosRegistroZOV reader;
    ASSERT_EQ(LoadXml(reader, writer.SerializedXml()), QString());
    EXPECT_EQ(reader.ZOV.Solicitante.ActividadPrincipal.FacturacionSector, actividad.FacturacionSector);
    EXPECT_EQ(reader.ZOV.Solicitante.ActividadPrincipal.FacturacionPIB, actividad.FacturacionPIB);
}

TEST(XmlReader, DerivedAmountsHoldAtTheLimitsInsteadOfWrapping)
{
    constexpr auto kMax = std::numeric_limits<int64_t>::max();
    constexpr auto kMin = std::numeric_limits<int64_t>::min();
    struct Case
    {
        const char *label;
        QByteArray xml;
        int64_t publica;
        int64_t privada; // 100 minus the public share, held at the limit
    };
    // Privada is derived as 100 minus Publica, held at the range. "922337203685477,5807" is kMax
    // in raw units, so 1000000 - kMax fits exactly. Publica 100 (raw 1000000) gives 0. For the
    // fixture with Publica at kMin, the true result exceeds kMax, so kMax is kept.
    const Case cases[] = {
        {"la menor", Fixture(QStringLiteral("privada-desbordada.xml")), kMin, kMax},
        {"la mayor", Document({}, "<Patrimonio><Publica>922337203685477,5807</Publica></Patrimonio>"), kMax,
         1000000 - kMax},
        {"cien", Document({}, "<Patrimonio><Publica>100</Publica></Patrimonio>"), 1000000, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TDatosRegistroZOV datos;
        ASSERT_EQ(LoadXml(datos, c.xml), QString());
        EXPECT_EQ(datos.ZOV.Solicitante.OrigenPatrimonio.FinanciacionPublica.Raw(), c.publica);
        EXPECT_EQ(datos.ZOV.Solicitante.OrigenPatrimonio.FinanciacionPrivada.Raw(), c.privada);
    }
}

TEST(XmlReader, CharactersTheDataFilesCannotHoldAreCounted)
{
    TDatosRegistroZOV datos;
    // Characters outside Windows-1252 read as "?", and CaracteresSustituidos counts them: two in
    // the applicant's name plus two in the member's name make 4.
    ASSERT_EQ(LoadXml(datos, Fixture(QStringLiteral("fuera-de-windows-1252.xml"))), QString());
    EXPECT_EQ(datos.ZOV.Solicitud.Entidad.RazonSocial, QStringLiteral("?ÓD? S.A."));
    EXPECT_EQ(datos.ZOV.Miembros.value(0).Miembro.RazonSocial, QStringLiteral("? ? «€»"));
    EXPECT_EQ(datos.CaracteresSustituidos(), 4);

    // The members alone, appended: their characters only.
    datos.Document().LoadFromBytes(Fixture(QStringLiteral("fuera-de-windows-1252.xml")));
    // An append read of only the members counts just their two replacements. The count reflects
    // the last read, not a running total.
    datos.ParserXmlToMiembros(true);
    EXPECT_EQ(datos.CaracteresSustituidos(), 2);

    // A document the code page holds whole: none, whatever the reading before.
    ASSERT_EQ(LoadXml(datos, Document("<Entidad><RazonSocial>CAÑÓN «€»</RazonSocial></Entidad>")), QString());
    // A read that replaces nothing resets the count to 0, whatever the previous read counted.
    EXPECT_EQ(datos.CaracteresSustituidos(), 0);
}

TEST(XmlReader, BooleanTexts)
{
    struct Case
    {
        const char *text;
        bool value;
    };
    // "true" in any letter case is true. Otherwise a text that parses as a number is true when
    // nonzero. Any other text, including "", "x" and the incomplete "1e", is false.
    const Case cases[] = {{"True", true},
                          {"true", true},
                          {"TRUE", true},
                          {"1", true},
                          {"-1", true},
                          {"0,5", true},
                          {"0", false},
                          {"False", false},
                          {"x", false},
                          {"", false},
                          {"0.0", false},
                          // A number other than 0 is true whatever its size or form.
                          {"0,00001", true},
                          {"1E20", true},
                          {"1e3", true},
                          {"99999999999999999999", true},
                          {"-1E-30", true},
                          {"0e7", false},
                          {"-0,0000", false},
                          {"1e", false}};
    for (const Case &c : cases) {
        TDatosRegistroZOV datos;
        ASSERT_EQ(LoadXml(datos, Document(QByteArray("<FirmaSolidaria>") + c.text + "</FirmaSolidaria>")), QString());
        EXPECT_EQ(datos.ZOV.Solicitud.FirmaSolidaria, c.value) << c.text;
    }
}

TEST(XmlReader, DefaultsAndDerivedFields)
{
    // An absent, non-numeric or too large year, such as 99999999999 beyond a 32-bit int, falls
    // back to the current year. Surrounding spaces are tolerated and a negative year is kept.
    const int year = QDate::currentDate().year();
    struct Case
    {
        const char *anio;
        int expected;
    };
    for (const Case c : {Case{nullptr, year}, Case{"<Anio>abc</Anio>", year}, Case{"<Anio>2014</Anio>", 2014},
                         Case{"<Anio>99999999999</Anio>", year}, Case{"<Anio> -3 </Anio>", -3}}) {
        TDatosRegistroZOV datos;
        const QByteArray actividad = QByteArray("<Actividad>") + (c.anio ? c.anio : "") + "</Actividad>";
        ASSERT_EQ(LoadXml(datos, Document({}, actividad)), QString());
        EXPECT_EQ(datos.ZOV.Solicitante.ActividadPrincipal.Anio, c.expected) << (c.anio ? c.anio : "(none)");
    }

    TDatosRegistroZOV datos;
    ASSERT_EQ(LoadXml(datos, Document("<Domicilio><CPostal>38001</CPostal><Provincia>Otra</Provincia></Domicilio>",
                                      "<FormaJuridica><AnimoDeLucro>-1</AnimoDeLucro><PYME>0</PYME>"
                                      "<Lucro>-1</Lucro></FormaJuridica>"
                                      "<Patrimonio><Publica>25,5</Publica><Privada>1</Privada></Patrimonio>",
                                      "<Miembro><FormaJuridica><Naturaleza>Otros</Naturaleza><PYME>-1</PYME>"
                                      "</FormaJuridica><Actividades/></Miembro>")),
              QString());
    // The province is derived from postal code 38001, overriding the "Otra" given in the file.
    EXPECT_EQ(datos.ZOV.Solicitud.DireccionNotificacion.Provincia, QStringLiteral("Santa Cruz de Tenerife"));
    EXPECT_TRUE(datos.ZOV.Solicitante.FormaJuridica.AnimoDeLucro) << "read from Lucro";
    // PYME is 0 in the file, yet Pyme reads true because the applicant gives no Naturaleza. The
    // member, with Naturaleza "Otros", reads false despite PYME -1.
    EXPECT_TRUE(datos.ZOV.Solicitante.FormaJuridica.Pyme) << "no Naturaleza: a small company";
    // The Privada of 1 in the file is ignored and derived instead: 100 - 25.5 = 74.5, raw 745000.
    EXPECT_EQ(datos.ZOV.Solicitante.OrigenPatrimonio.FinanciacionPrivada, Currency::FromRaw(745000));
    EXPECT_TRUE(datos.ZOV.Solicitante.OrigenPatrimonio.Nacional.IsZero()) << "absent: the default, not 100";
    ASSERT_EQ(datos.ZOV.Miembros.size(), 1);
    EXPECT_FALSE(datos.ZOV.Miembros[0].FormaJuridica.Pyme);
}

TEST(XmlReader, OlderCommunityNamesAreReplaced)
{
    // Only the exact older upper-case spellings are mapped. Lowercase "Madrid" and a name with no
    // older form such as "GALICIA" pass unchanged.
    const std::pair<const char *, QString> cases[] = {
        {"ANDALUCIA", QStringLiteral("ANDALUCÍA")},
        {"ARAGON", QStringLiteral("ARAGÓN")},
        {"CASTILLA-LA MANCHA", QStringLiteral("CASTILLA - LA MANCHA")},
        {"CASTILLA-LEON", QStringLiteral("CASTILLA Y LEÓN")},
        {"COMUNIDAD BALEAR", QStringLiteral("ILLES BALEARS")},
        {"COMUNIDAD VALENCIANA", QStringLiteral("COMUNITAT VALENCIANA")},
        {"MADRID", QStringLiteral("COMUNIDAD DE MADRID")},
        {"NAVARRA", QStringLiteral("COMUNIDAD FORAL DE NAVARRA")},
        {"PAIS VASCO", QStringLiteral("PAÍS VASCO")},
        {"REGION DE MURCIA", QStringLiteral("REGIÓN DE MURCIA")},
        {"Madrid", QStringLiteral("Madrid")},
        {"GALICIA", QStringLiteral("GALICIA")},
    };
    for (const auto &[read, stored] : cases) {
        TDatosRegistroZOV datos;
        const QByteArray actividad = QByteArray("<Actividad><Comunidad>") + read + "</Comunidad></Actividad>";
        ASSERT_EQ(LoadXml(datos, Document({}, actividad)), QString());
        EXPECT_EQ(datos.ZOV.Solicitante.ActividadPrincipal.Comunidad, stored) << read;
    }
}

TEST(XmlReader, RepeatedElementsAreTakenByPosition)
{
    TDatosRegistroZOV datos;
    // Children of Representantes are taken by position whatever their tag. The three X elements
    // and Otro fill entries 1 to 4, so Otro's Nombre lands in entry 4.
    ASSERT_EQ(LoadXml(datos, Document("<Representantes><Representante><Nombre>A</Nombre></Representante><X/><X/>"
                                      "<X/><Otro><Nombre>E</Nombre></Otro></Representantes>")),
              QString());
    ASSERT_EQ(datos.ZOV.Solicitud.Representantes.size(), 5);
    EXPECT_EQ(datos.ZOV.Solicitud.Representantes[4].Persona.Nombre, QStringLiteral("E"));
    // An absent PersonasApoderadas keeps the two default entries the reset leaves. An empty
    // container element, as in the next load, clears the list.
    EXPECT_EQ(datos.ZOV.Solicitud.PersonasApoderadas, QList<TRepresentante>(2)) << "absent: as the reset left them";

    ASSERT_EQ(LoadXml(datos, Document("<Representantes/><PersonasApoderadas/>")), QString());
    EXPECT_TRUE(datos.ZOV.Solicitud.Representantes.isEmpty());
    EXPECT_TRUE(datos.ZOV.Solicitud.PersonasApoderadas.isEmpty());
}

TEST(XmlReader, MissingContainersReadAsEmpty)
{
    TDatosRegistroZOV datos;
    // The value set after ClearZOV shows that a missing container leaves its fields untouched
    // rather than zeroed. ParserXmlToZOV then runs on the document loaded just before it, without
    // LoadXml.
    datos.ClearZOV();
    datos.ZOV.Solicitante.DesgloseGastos.Anio2.GastosCorrientes.Otros = Currency::FromInt(5);
    datos.Document().LoadFromBytes(Fixture(QStringLiteral("contenedores-ausentes.xml")));
    ASSERT_NO_THROW(datos.ParserXmlToZOV());
    EXPECT_TRUE(datos.ZOV.Solicitud.Representantes.isEmpty());
    EXPECT_EQ(datos.ZOV.Solicitante.DesgloseGastos.Anio2.GastosCorrientes.Otros, Currency::FromInt(5));
    ASSERT_EQ(datos.ZOV.Miembros.size(), 1);
    EXPECT_EQ(datos.ZOV.Miembros[0].Miembro.RazonSocial, QStringLiteral("SOCIO"));
    EXPECT_TRUE(datos.ZOV.Miembros[0].ProductosLineas.isEmpty());
}

TEST(XmlReader, StructureErrorsKeepWhatWasReadBefore)
{
    struct Case
    {
        const char *fixture;
        const char *message;
        bool solicitudRead;
        bool solicitanteRead;
    };
    // Each missing section yields its numbered message, and sections read before the failure stay
    // read. Without Solicitud nothing is read, without Solicitante the Solicitud stays, and
    // without Miembros both stay. The last fixture only needs a non-empty error.
    const Case cases[] = {
        {"sin-solicitud.xml", "Error: 5403 Estructura de datos de la solicitud incorrecta.", false, false},
        {"sin-solicitante.xml", "Error: 5404. Estructura de datos del solicitante incorrecta.", true, false},
        {"sin-miembros.xml", "Error: 5405 Estructura de datos de los miembros.", true, true},
        {"hoja-con-elementos.xml", nullptr, false, false},
    };
    for (const Case &c : cases) {
        TDatosRegistroZOV datos;
        const QString error = LoadXml(datos, Fixture(QString::fromLatin1(c.fixture)));
        if (c.message)
            EXPECT_EQ(error, QString::fromLatin1(c.message));
        else
            EXPECT_FALSE(error.isEmpty()) << c.fixture;
        EXPECT_EQ(datos.ZOV.Solicitud.Entidad.RazonSocial == u"LEIDA", c.solicitudRead) << c.fixture;
        EXPECT_EQ(datos.ZOV.Solicitante.Entidad.CIF == u"G87654323", c.solicitanteRead) << c.fixture;
    }
}

TEST(XmlReader, StatusMessagesInOrderAndAppendedMembers)
{
    TDatosRegistroZOV datos;
    // The two existing members keep their places, and the two read with append set follow them.
    // That makes four, with N1 at index 2.
    datos.ZOV.Miembros.resize(2);
    datos.ZOV.Miembros[0].Miembro.RazonSocial = QStringLiteral("PRIMERO");
    datos.Document().LoadFromBytes(Document({}, {},
                                            "<Miembro><Entidad><RazonSocial>N1</RazonSocial></Entidad>"
                                            "<Actividades/></Miembro><Miembro><Actividades/></Miembro>"));
    Recorder recorder;
    datos.ParserXmlToMiembros(true);
    // The per-member messages number the members read from 0, not their final index in the list.
    EXPECT_EQ(recorder.messages, QStringList({"Cargando datos de los miembros...", "Cargando datos del miembro (0)...",
                                              "Cargando datos del miembro (1)..."}));
    ASSERT_EQ(datos.ZOV.Miembros.size(), 4);
    EXPECT_EQ(datos.ZOV.Miembros[0].Miembro.RazonSocial, QStringLiteral("PRIMERO"));
    EXPECT_EQ(datos.ZOV.Miembros[2].Miembro.RazonSocial, QStringLiteral("N1"));

    recorder.messages.clear();
    // The expected list fixes the order in which sections and their parts are read. The
    // solicitante messages follow because the two parsers are called in this order.
    datos.ParserXmlToSolicitud();
    datos.ParserXmlToSolicitante();
    EXPECT_EQ(
        recorder.messages,
        QStringList({"Cargando datos de la solicitud...", "Cargando datos de los representantes...",
                     "Se inicia el proceso de carga de datos de la solicitud", "Cargando datos de los apoderados...",
                     "Cargando datos de los domicilios...", "Cargando datos de la documentación aportada...",
                     "Cargando datos del solicitante...", "Cargando datos de los domicilios...",
                     "Cargando datos de la actividad principal...", "Cargando datos de las personas de contacto...",
                     "Cargando datos del origen del patrimonio...", "Cargando datos del origen de la masa crítica...",
                     "Cargando datos del origen de la composición de gobierno...", "Cargando datos del personal...",
                     "Cargando datos del origen de los gastos anuales..."}));
}

TEST(XmlReader, TheExampleApplicationReadsCompletely)
{
    TDatosRegistroZOV datos;
    // The bundled example must read without error, keeping its accented name and both members.
    ASSERT_EQ(LoadXml(datos, ExampleXml()), QString());
    EXPECT_EQ(datos.ZOV.Solicitud.Entidad.RazonSocial, QStringLiteral("ASOCIACIÓN CLÚSTER DE TECNOLOGÍAS DEL AGUA"));
    EXPECT_EQ(datos.ZOV.Solicitud.Tipo, QStringLiteral("Solicitud de Inscripción"));
    EXPECT_EQ(datos.ZOV.Miembros.size(), 2);
}
