// SPDX-License-Identifier: EUPL-1.2
// The printed application form: what each label prints, and its one page.
#include "Ejemplo.h"
#include "UQRSolicitud.h"

namespace {

// Fixture for the application form. Ejecutar() returns each label's text for the data in _datos,
// starting from the example application.
class Solicitud : public FormularioTest<TFQRSolicitud>
{
};

// Every label of the form and what it prints for AplicacionCompleta().
TEtiquetas Esperadas()
{
    // Representatives fill rows 1 to 3 in order. Signature boxes print "X" when set and one space
    // when not.
    TEtiquetas e{
        {"qrRazSocial", "COMPAÑÍA ÑANDÚ, S.L."},
        {"qrCIF", "B12345674"},
        {"qrR1Nombre", "ELENA GARCÍA PEÑA"},
        {"qrR1NIF", "50123456Q"},
        {"qrR1Escritura", "14/02/2019"},
        {"qrR1Protocolo", "512"},
        {"qrR1Cargo", "Presidenta"},
        {"qrR2Nombre", "JAVIER LÓPEZ"},
        {"qrR2NIF", "71234567W"},
        {"qrR2Escritura", "15/02/2019"},
        {"qrR2Protocolo", "513"},
        {"qrR2Cargo", "Gerente"},
        // The third representative has no name: the row is blank.
        {"qrR3Nombre", ""},
        {"qrR3NIF", ""},
        {"qrR3Escritura", ""},
        {"qrR3Protocolo", ""},
        {"qrR3Cargo", ""},
        {"qrRFirmaMancomunada", "X"},
        {"qrRFirmaSolidaria", " "},
        {"qrP1Nombre", "ANA ÚBEDA"},
        {"qrP1NIF", "12345678Z"},
        {"qrP1Escritura", "03/03/2021"},
        {"qrP1Protocolo", "77"},
        // An authorised person prints whatever its name.
        {"qrP2Nombre", ""},
        {"qrP2NIF", "87654321X"},
        {"qrP2Escritura", ""},
        {"qrP2Protocolo", ""},
        {"qrPFirmaMancomunada", " "},
        {"qrPFirmaSolidaria", "X"},
        {"qrDomicilio", "AVENIDA DE LA CONSTITUCIÓN 1"},
        {"qrLocalidad", "León"},
        {"qrCPostal", "24002"},
        {"qrProvincia", "León"},
        {"qrTelefono", "987000111"},
        {"qrFax", "987000222"},
        {"qrEMail", "info@ñandu.es"},
        {"qrD1", "X"},
        {"qrD2", "X"},
        {"qrD3", "X"},
        {"qrD4", "X"},
        {"qrD5", "X"},
        {"qrD6", "X"},
        {"qrDAutorizacion", "X"},
        {"qrControl", "0123456789ABCDEF0123456789ABCDEF"},
    };
    return e;
}

} // namespace

TEST_F(Solicitud, FillsEveryLabelFromTheApplication)
{
    // Compares the whole label set, so an extra label or a missing label also fails. The title is
    // checked exactly as spelled.
    EXPECT_EQ(Ejecutar(), Esperadas());
    EXPECT_EQ(_informe.Titulo(), QStringLiteral("Formulario de Solicitud de Incripción"));
    EXPECT_EQ(_informe.Copias(), 2);
    ASSERT_EQ(_paginas.size(), 1);
    EXPECT_EQ(_paginas[0].boundingRect(), QRect(0, 0, 794, 1123));
}

TEST_F(Solicitud, EachDocumentFlagMarksItsOwnBoxOnly)
{
    struct Caso
    {
        // A member pointer into TDocumentosSolicitud, so one loop can set each flag in turn.
        bool TDocumentosSolicitud::*flag;
        // Comunicaciones has no box, so when it is set all seven boxes must stay blank.
        const char *marca; // none: the flag is not printed
    };
    const Caso casos[] = {
        {&TDocumentosSolicitud::Escrituras, "qrD1"},
        {&TDocumentosSolicitud::CIF, "qrD2"},
        {&TDocumentosSolicitud::Apoderamiento, "qrD3"},
        {&TDocumentosSolicitud::Subvenciones, "qrD4"},
        {&TDocumentosSolicitud::Resolucion, "qrD5"},
        {&TDocumentosSolicitud::NIFRepresentantes, "qrD6"},
        {&TDocumentosSolicitud::Autorizaciones, "qrDAutorizacion"},
        {&TDocumentosSolicitud::Comunicaciones, nullptr},
    };
    const QStringList marcas = {"qrD1", "qrD2", "qrD3", "qrD4", "qrD5", "qrD6", "qrDAutorizacion"};
    for (const Caso &c : casos) {
        // Resets every flag to its default before setting just one, so only that flag's box can
        // show "X".
        _datos.ZOV.Solicitud.Documentacion = TDocumentosSolicitud();
        // Sets the flag that this case is about.
        _datos.ZOV.Solicitud.Documentacion.*c.flag = true;
        const TEtiquetas e = Ejecutar();
        for (const QString &marca : marcas)
            EXPECT_EQ(e.value(marca), marca == QLatin1String(c.marca) ? "X" : " ") << marca.toStdString();
    }
}

TEST_F(Solicitud, SignatureMarksFollowTheirOwnFlags)
{
    TDatosSolicitud &s = _datos.ZOV.Solicitud;
    // These four values are each the reverse of the example application's. So each mark must
    // change, proving that it reads its own flag.
    s.FirmaMancomunada = false;
    s.FirmaSolidaria = true;
    s.FirmaAPMancomunada = true;
    s.FirmaAPSolidaria = false;
    const TEtiquetas e = Ejecutar();
    EXPECT_EQ(e.value("qrRFirmaMancomunada"), " ");
    EXPECT_EQ(e.value("qrRFirmaSolidaria"), "X");
    EXPECT_EQ(e.value("qrPFirmaMancomunada"), "X");
    EXPECT_EQ(e.value("qrPFirmaSolidaria"), " ");
}

TEST_F(Solicitud, EveryRunFillsTheLabelsAnew)
{
    // The first run fills every label. The second run must not keep any of that text.
    Ejecutar();
    // The second and third representatives lose their names; the authorised
    // persons shrink to one; then the list of representatives empties.
    TDatosSolicitud &s = _datos.ZOV.Solicitud;
    s.Representantes[1].Persona.Nombre.clear();
    // Row 3 keeps the example's cargo, "Vocal", and gets a name. Row 2 loses its name, so its
    // whole row blanks.
    s.Representantes[2].Persona.Nombre = QStringLiteral("SOLO EN LA FILA TRES");
    // With one authorised person left, row 2's NIF, printed before, must now be blank.
    s.PersonasApoderadas.resize(1);
    TEtiquetas e = Ejecutar();
    EXPECT_EQ(e.value("qrR2Nombre"), "");
    EXPECT_EQ(e.value("qrR2Cargo"), "") << "the whole row is blank";
    EXPECT_EQ(e.value("qrR3Nombre"), "SOLO EN LA FILA TRES");
    EXPECT_EQ(e.value("qrR3Cargo"), "Vocal");
    EXPECT_EQ(e.value("qrP2NIF"), "");

    // With no representatives at all, every row must print empty rather than keep the previous
    // run's text.
    s.Representantes.clear();
    e = Ejecutar();
    for (const char *etiqueta : {"qrR1Nombre", "qrR1NIF", "qrR1Cargo", "qrR3Nombre"})
        EXPECT_EQ(e.value(etiqueta), "") << etiqueta;
}

TEST_F(Solicitud, TwoRunsPaintTheSamePage)
{
    // value(0) yields an empty page if Preparar returns none, so the comparison still runs.
    const QImage primera = Imagen(_informe.Preparar().value(0));
    const QImage segunda = Imagen(_informe.Preparar().value(0));
    EXPECT_TRUE(Diferencia(primera, segunda).isEmpty());
}

TEST_F(Solicitud, WithoutADataObjectTheLastRunsLabelsStay)
{
    // A form that is prepared but never run prints empty text, and blanks in its boxes.
    TFQRSolicitud nuevo;
    nuevo.Preparar();
    EXPECT_EQ(nuevo.Etiquetas().value("qrRazSocial"), "") << "a form never run prints nothing";
    EXPECT_EQ(nuevo.Etiquetas().value("qrD1"), " ");

    Ejecutar();
    // Without a data object, the run keeps the labels of the last run instead of clearing them.
    _informe.SetZOV(nullptr);
    EXPECT_EQ(Ejecutar(), Esperadas());
    EXPECT_EQ(_paginas.size(), 1);
}

// A control that differs in one known way differs on the page only there.
TEST_F(Solicitud, AMarkAndTheControlCodePaintOnlyInTheirPlaces)
{
    const QImage con = Imagen(_informe.Preparar().value(0));
    // Clearing one signature flag must change only a box no larger than 14 by 14 pixels.
    _datos.ZOV.Solicitud.FirmaMancomunada = false;
    const QRect marca = Diferencia(con, Imagen(_informe.Preparar().value(0)));
    EXPECT_FALSE(marca.isEmpty());
    EXPECT_LE(marca.width(), 14);
    EXPECT_LE(marca.height(), 14);

    // The flag is restored first, so the second difference comes from the control code alone. It
    // must lie between y = 1060 and 25 pixels above the page's bottom edge at 1123.
    _datos.ZOV.Solicitud.FirmaMancomunada = true;
    _datos.ZOV.Solicitud.Control.clear();
    const QRect pie = Diferencia(con, Imagen(_informe.Preparar().value(0)));
    EXPECT_FALSE(pie.isEmpty());
    EXPECT_GT(pie.top(), 1060) << "the code stands at the foot of the page, nothing else changes";
    EXPECT_LE(pie.bottom(), 1123 - 25);
}
