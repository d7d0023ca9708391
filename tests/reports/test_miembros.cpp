// SPDX-License-Identifier: EUPL-1.2
// The printed member questionnaires: one page per member, in list order.
#include "Ejemplo.h"
#include "Lienzo.h"
#include "UQRParticipantes.h"

namespace {

// The members form run on the shared data object: Ejecutar prepares it and gives one label set per
// member, keeping the pages.
class Miembros : public InformeTest
{
protected:
    Miembros() { _informe.SetZOV(&_datos); }

    const QList<TEtiquetas> &Ejecutar()
    {
        // Preparar both fills the labels and paints the pages; the pages are kept for the tests
        // that count or measure them.
        _paginas = _informe.Preparar();
        return _informe.Miembros();
    }

    // The company names in the order the pages were prepared.
    QStringList Nombres()
    {
        QStringList nombres;
        for (const TEtiquetas &e : Ejecutar())
            nombres.append(e.value("qrRazSocial"));
        return nombres;
    }

    TFQRMiembros _informe;
    TPaginas _paginas;
};

} // namespace

TEST_F(Miembros, OnePagePerMemberInListOrderEachWithTheControlCode)
{
    // Members numbered 3, 1, 2: the pages follow the list, not the numbers.
    _datos.ZOV.Miembros = {MiembroNumerado(3), MiembroNumerado(1), MiembroNumerado(2)};
    EXPECT_EQ(Nombres(), (QStringList{"MIEMBRO 3, S.A.", "MIEMBRO 1, S.A.", "MIEMBRO 2, S.A."}));
    ASSERT_EQ(_paginas.size(), 3);
    for (const TEtiquetas &e : _informe.Miembros())
        EXPECT_EQ(e.value("qrControl"), "0123456789ABCDEF0123456789ABCDEF");
    // 794 × 1123 is an A4 sheet in pixels at 96 per inch: 210 mm / 25.4 × 96 ≈ 793.7 → 794, and
    // 297 mm gives 1122.5 → 1123.
    for (const QPicture &p : _paginas)
        EXPECT_EQ(p.boundingRect(), QRect(0, 0, 794, 1123));
    EXPECT_EQ(_informe.Titulo(), QStringLiteral("Cuestionario de datos de los miembros"));
    EXPECT_EQ(_informe.Copias(), 1);

    // The next run starts again from the first member, with the list as it is then.
    _datos.ZOV.Miembros.removeFirst();
    EXPECT_EQ(Nombres(), (QStringList{"MIEMBRO 1, S.A.", "MIEMBRO 2, S.A."}));
    EXPECT_EQ(_paginas.size(), 2);
}

TEST_F(Miembros, FillsTheMembersLabels)
{
    // value(0) is the first member, with three products.
    const TEtiquetas e = Ejecutar().value(0);
    // The fixture's Spanish separators give the full stops in "1.500.000 €".
    const TEtiquetas esperadas{
        {"qrRazSocial", "MIEMBRO 1, S.A."},
        {"qrCIF", "A00000001"},
        {"qrDomicilio", "CALLE DEL SOCIO 1"},
        {"qrLocalidad", "León"},
        {"qrCPostal", "24001"},
        {"qrProvincia", "León"},
        {"qrTelefono", "987000111"},
        {"qrFax", "987000222"},
        {"qrEMail", "info@ñandu.es"},
        {"qrPYMESI", "X"},
        {"QRpymeno", " "},
        {"qrTipoEntidad", "Mediana Empresa"},
        {"qrConocimiento", " "},
        {"qrNatJuridica", "SOCIEDAD ANÓNIMA"},
        // A business figure in thousands prints in euros; exports in "%9.0n".
        {"qrActividadL1", "PRODUCTO 1.1"},
        {"qrCNAEL1", "N_01"},
        {"qrNegocioL1", "1.500.000 €"},
        {"qrExportacionL1", "       38"},
        {"qrActividadL2", "PRODUCTO 1.2"},
        {"qrCNAEL2", "N_02"},
        {"qrNegocioL2", "      0 €"},
        {"qrExportacionL2", "       20"},
        {"qrActividadL3", "PRODUCTO 1.3"},
        {"qrCNAEL3", "N_03"},
        {"qrNegocioL3", "103.000 €"},
        {"qrExportacionL3", "       30"},
        {"qrAmbDireccion", "4"},
        {"qrAmbProduccion", "20"},
        {"qrAmbInnovacion", "3"},
        {"qrAmbOtros", "1"},
        {"qrAmbTotal", "28"},
        {"qrControl", "0123456789ABCDEF0123456789ABCDEF"},
        {"qrmObservaciones", "Observaciones del miembro 1."},
    };
    // The whole set is compared, so a label added or dropped fails as well as a wrong value.
    EXPECT_EQ(e, esperadas);
}

// A business figure in thousands whose euros are past the range of an amount
// prints the overflow mark, not the largest amount.
TEST_F(Miembros, ABusinessFigurePastTheRangeInEurosPrintsTheOverflowMark)
{
    TDatosMiembro &m = _datos.ZOV.Miembros[0];
    // 10^12 thousands is 10^15 euros, past the range; 9 × 10^11 thousands is 9 × 10^14 euros and
    // prints in full.
    m.ProductosLineas[0].Negocio = Currency::FromInt(1000000000000);
    m.ProductosLineas[1].Negocio = Currency::FromInt(900000000000);
    const TEtiquetas e = Ejecutar().value(0);
    EXPECT_EQ(e.value("qrNegocioL1"), "#########");
    EXPECT_EQ(e.value("qrNegocioL2"), "900.000.000.000.000 €");
}

TEST_F(Miembros, RowsWithoutAProductPrintBlank)
{
    const TEtiquetas e = Ejecutar().value(1); // the second member has one product
    EXPECT_EQ(e.value("qrActividadL1"), "PRODUCTO 2.1");
    // A row without a product prints an empty string, not the single space the unset marks print.
    for (const char *etiqueta : {"qrActividadL2", "qrCNAEL2", "qrNegocioL2", "qrExportacionL2", "qrActividadL3",
                                 "qrCNAEL3", "qrNegocioL3", "qrExportacionL3"})
        EXPECT_EQ(e.value(etiqueta), "") << etiqueta;
}

TEST_F(Miembros, TheSmeMarksAreEachOthersOpposite)
{
    for (const bool pyme : {true, false}) {
        // Both flags take the same value, so on each pass the "X" and the space swap together
        // across the three marks.
        _datos.ZOV.Miembros[0].FormaJuridica.Pyme = pyme;
        _datos.ZOV.Miembros[0].FormaJuridica.Proveedor = pyme;
        const TEtiquetas e = Ejecutar().value(0);
        EXPECT_EQ(e.value("qrPYMESI"), pyme ? "X" : " ");
        EXPECT_EQ(e.value("QRpymeno"), pyme ? " " : "X");
        EXPECT_EQ(e.value("qrConocimiento"), pyme ? "X" : " ");
    }
}

TEST_F(Miembros, NoMembersOrNoDataObjectGiveNoPage)
{
    _datos.ZOV.Miembros.clear();
    EXPECT_TRUE(Ejecutar().isEmpty());
    EXPECT_TRUE(_paginas.isEmpty());
    // A form never given a data object prepares no page instead of failing.
    TFQRMiembros sinDatos;
    EXPECT_TRUE(sinDatos.Preparar().isEmpty());
}

// Observations print inside their box only, and only what fits there.
TEST_F(Miembros, ObservationsLongerThanTheBoxAreCutAtTheBox)
{
    TDatosMiembro &m = _datos.ZOV.Miembros[0];
    m.Observaciones.clear();
    // The page without observations is the base: what changes once text is added is where the text
    // printed.
    const QImage vacia = Imagen(_informe.Preparar().value(0));
    QString larga;
    // Forty lines, more than the box can hold.
    for (int i = 1; i <= 40; ++i)
        larga += QStringLiteral("Línea %1 de las observaciones, con ñ y €.\n").arg(i);
    m.Observaciones = larga;
    const QImage llena = Imagen(_informe.Preparar().value(0));
    m.Observaciones = larga + QStringLiteral("Y un final que ya no cabe.");
    const QImage mas = Imagen(_informe.Preparar().value(0));

    const QRect texto = Diferencia(vacia, llena);
    ASSERT_FALSE(texto.isEmpty());
    // 44.7 mm and 173.8 mm are the box's height and width, turned into pixels by Pagina::kMm.
    EXPECT_LE(texto.height(), 44.7 * Pagina::kMm);
    EXPECT_GE(texto.left(), Pagina::kIzquierda);
    EXPECT_LE(texto.right(), Pagina::kIzquierda + 173.8 * Pagina::kMm);
    // 1060 of the page's 1123 pixel rows.
    EXPECT_LT(texto.bottom(), 1060) << "nothing runs into the foot";
    // Text past a full box changes no pixel: it is dropped, not squeezed in or run over.
    EXPECT_TRUE(Diferencia(llena, mas).isEmpty());
}
