// SPDX-License-Identifier: EUPL-1.2
// The printed applicant questionnaire: its labels, number formats and pages.
#include "Ejemplo.h"
#include "UQRSolicitante.h"

#include <limits>

namespace {

// Fixture for the applicant questionnaire. Each test runs the form through Ejecutar() and gets
// back the text of each label, or prepares pages through _informe. The data in _datos starts as
// the example application, which the expected texts below reflect.
class Solicitante : public FormularioTest<TFQRSolicitante>
{
};

// One expected label: its name and the exact text it must print.
struct TEsperada
{
    const char *etiqueta;
    const char16_t *texto;
};

// Checks only the labels listed, so other labels may print anything. contains is checked on its
// own, so an absent label fails by name even when the expected text is empty, as with
// qrC2Telefono.
void Comprobar(const TEtiquetas &e, std::initializer_list<TEsperada> esperadas)
{
    for (const TEsperada &x : esperadas) {
        EXPECT_TRUE(e.contains(x.etiqueta)) << x.etiqueta;
        EXPECT_EQ(e.value(x.etiqueta), QString::fromUtf16(x.texto)) << x.etiqueta;
    }
}

} // namespace

TEST_F(Solicitante, FirstPageLabels)
{
    // Counts are right-aligned to a width of nine characters, as with "       12". qrActividad
    // joins the CNAE code and the descriptor with " / ". A negative count keeps its sign inside
    // the width, as with "       -7".
    Comprobar(Ejecutar(), {
                              {"qrRazSocial", u"ASOCIACIÓN ÑANDÚ"},
                              {"qrCIF", u"G87654323"},
                              {"qrDomicilio", u"PLAZA MAYOR 3"},
                              {"qrCPostal", u"24003"},
                              {"qrEMail", u"info@ñandu.es"},
                              {"qrWeb", u"www.ñandu.es"},
                              {"qrFConstitucion", u"03/10/2016"},
                              {"qrAmbito", u"Comunidad Autónoma"},
                              {"qlblComunidadProvincia", u"COMUNIDAD:"},
                              {"qrComunidadProvincia", u"GALICIA"},
                              {"qrDomicilioFiscal", u"CALLE FISCAL 9"},
                              {"qrLocalidadFiscal", u"León"},
                              {"qrCPostalFiscal", u"15001"},
                              {"qrProvinciaFiscal", u"A Coruña"},
                              {"qrTelefonoFiscal", u"987000111"},
                              {"qrFaxFiscal", u"987000222"},
                              {"qrEMailFiscal", u"info@ñandu.es"},
                              {"qrCNombre", u"LAURA MARTÍN"},
                              {"qrCCargo", u"Directora"},
                              {"qrCTelefono", u"983123457"},
                              {"qrCFAX", u"983123458"},
                              {"qrCEMail", u"l@x.es"},
                              {"qrC2Nombre", u"PEDRO SÁNCHEZ"},
                              {"qrC2Cargo", u"Técnico"},
                              {"qrC2Telefono", u""},
                              {"qrNatJuridica", u"ASOCIACIÓN SIN ÁNIMO DE LUCRO"},
                              {"qrActividad", u"N_721 / INVESTIGACIÓN"},
                              {"qrFacturacionSector", u"1.234.568 €"},
                              {"qrFacturacionPIB", u"       12"},
                              {"qrMCEmpresas", u"       12"},
                              {"qrMCFuenteEmpresas", u"DIRCE (INE)"},
                              {"qrMCFacturacion", u"      100"},
                              {"qrMCEmpleo", u"       -7"},
                              {"qrMCPIB", u"        0"},
                              {"qrMCFuentePIB", u"CONTABILIDAD REGIONAL"},
                              {"qrMCPYMES", u"1.234.567"},
                              {"qrControl", u"0123456789ABCDEF0123456789ABCDEF"},
                          });
}

TEST_F(Solicitante, SecondPageLabels)
{
    // The three qrCO counts add up to a whole: 60 + 38 + 2 = 100. Likewise qrPA1Total = 3 + 10 + 2
    // + 0 = 15, and qrFondosTotal = 10 + 5 + 85 = 100. Non-zero amounts are padded to thirteen
    // characters before the euro sign, but a zero prints bare as "0€". QRGA1Aparatos is looked up
    // exactly as spelled, with capital QR.
    Comprobar(Ejecutar(), {
                              {"qrCOEmpresas", u"       60"},
                              {"qrCOSocios", u"       38"},
                              {"qrCOOtros", u"        2"},
                              // Anio 2015 heads both tables with 2013 to 2016.
                              {"qrAnio0", u"2013"},
                              {"qrAnio3", u"2016"},
                              {"qrGAAnio0", u"2013"},
                              {"qrGAAnio1", u"2014"},
                              {"qrGAAnio2", u"2015"},
                              {"qrGAAnio3", u"2016"},
                              {"qrPA1Direccion", u"3"},
                              {"qrPA1Produccion", u"10"},
                              {"qrPA1Innovacion", u"2"},
                              {"qrPA1Otros", u"0"},
                              {"qrPA1Total", u"15"},
                              {"qrPA2Total", u"4"},
                              {"qrPA3Total", u"0"},
                              {"qrPA4Otros", u"8"},
                              {"qrPA4Total", u"26"},
                              {"qrFondosUE", u"       10"},
                              {"qrFondosResto", u"        5"},
                              {"qrFondosSP", u"       85"},
                              {"qrFondosTotal", u"      100"},
                              {"qrFinanciacionPublica", u"       40"},
                              {"qrFinanciacionPrivada", u"       60"},
                              // Thousands of euros, printed in euros.
                              {"qrGA1Terrenos", u"      250.000€"},
                              {"QRGA1Aparatos", u"   12.500.000€"},
                              {"qrGA1IOtros", u"0€"},
                              {"qrGA1Personal", u"0€"},
                              {"qrGA1Materiales", u"0€"},
                              {"qrGA1COtros", u"        1.000€"},
                              {"qrGTotalA1", u"   12.748.000€"},
                              {"qrGA2Terrenos", u"      100.000€"},
                              {"qrGTotalA2", u"      400.000€"},
                              {"qrGA3Personal", u"0€"},
                              {"qrGTotalA3", u"0€"},
                          });
}

// The caption and the value after qrAmbito depend on the geographic scope. Only the exact texts
// "Comunidad Autónoma" and "Provincia" choose a caption. Any other scope, an empty scope and a
// differently-cased scope all blank both labels.
TEST_F(Solicitante, TheScopeDecidesTheCaptionAfterIt)
{
    struct Caso
    {
        const char16_t *ambito;
        const char16_t *rotulo;
        const char16_t *valor;
    };
    const Caso casos[] = {
        {u"Comunidad Autónoma", u"COMUNIDAD:", u"GALICIA"},
        {u"Provincia", u"PROVINCIA:", u"Lugo"},
        {u"Nacional", u"", u""},
        {u"", u"", u""},
        {u"comunidad autónoma", u"", u""}, // compared exactly
    };
    for (const Caso &c : casos) {
        // The same fixture data is changed in each pass, so each pass runs the form again from
        // scratch.
        _datos.ZOV.Solicitante.ActividadPrincipal.AmbitoGeografico = QString::fromUtf16(c.ambito);
        const TEtiquetas e = Ejecutar();
        EXPECT_EQ(e.value("qlblComunidadProvincia"), QString::fromUtf16(c.rotulo))
            << QString::fromUtf16(c.ambito).toStdString();
        EXPECT_EQ(e.value("qrComunidadProvincia"), QString::fromUtf16(c.valor));
    }
}

// The largest amounts print whole; a total past the range of an amount prints
// the overflow mark, which no reader takes for an amount.
TEST_F(Solicitante, ATotalPastTheRangeOfAnAmountPrintsTheOverflowMark)
{
    // Amounts are in thousands and print in euros. So 900000000000000 prints with three more
    // zeros: 900.000.000.000.000.000€.
    const Currency grande = Currency::FromInt(900000000000000);
    // The largest raw value a Currency can hold. It prints rounded to 922.337.203.685.478.000€.
    const Currency mayor = Currency::FromRaw(std::numeric_limits<int64_t>::max());
    TDatosSolicitante &s = _datos.ZOV.Solicitante;
    s.DesgloseGastos.Anio1.InversionesActivos.Terrenos = grande;
    s.DesgloseGastos.Anio1.InversionesActivos.Equipos = grande;
    s.DesgloseGastos.Anio2.InversionesActivos.Terrenos = mayor;
    // Year 2 total = mayor − 550 + 250 = mayor − 300 thousand, which stays in range. So
    // 922.337.203.685.478.000 drops to ...178.000€. The year 1 total of two grande amounts does
    // not stay in range, so it prints the mark.
    s.DesgloseGastos.Anio2.InversionesActivos.Equipos = Currency::FromInt(-550); // the others add 250
    // UE at the maximum pushes the funds total past the range, once the other sources are added to
    // it.
    s.OrigenPatrimonio.UE = mayor;
    Comprobar(Ejecutar(), {
                              {"qrGA1Terrenos", u"900.000.000.000.000.000€"},
                              {"qrGTotalA1", u"#########"},
                              {"qrGA2Terrenos", u"922.337.203.685.478.000€"},
                              {"qrGTotalA2", u"922.337.203.685.178.000€"},
                              {"qrFondosTotal", u"#########"},
                              {"qrGTotalA3", u"0€"},
                          });
}

// With both parts of the activity empty, only the separator between them is printed.
TEST_F(Solicitante, AnEmptyActivityPrintsOnlyTheSlash)
{
    _datos.ZOV.Solicitante.ActividadPrincipal.CNAE.clear();
    _datos.ZOV.Solicitante.ActividadPrincipal.Descriptor.clear();
    EXPECT_EQ(Ejecutar().value("qrActividad"), " / ");
}

TEST_F(Solicitante, TwoPagesWithTheControlCodeOnTheFirstOnly)
{
    // Preparar lays out the pages from the current _datos, so the two runs differ only by the
    // control code.
    const TPaginas con = _informe.Preparar();
    ASSERT_EQ(con.size(), 2);
    EXPECT_EQ(_informe.Titulo(), QStringLiteral("Cuestionario de datos del solicitante"));
    EXPECT_EQ(_informe.Copias(), 1);
    _datos.ZOV.Solicitud.Control.clear();
    const TPaginas sin = _informe.Preparar();
    // The area where the two first pages differ is where the control code is painted. It must lie
    // below y = 1060. The second page must not change at all.
    const QRect pie = Diferencia(Imagen(con[0]), Imagen(sin[0]));
    EXPECT_GT(pie.top(), 1060);
    EXPECT_TRUE(Diferencia(Imagen(con[1]), Imagen(sin[1])).isEmpty());
}
