// SPDX-License-Identifier: EUPL-1.2
// The PDF of the printed forms, read back with poppler-utils; its atomic
// write; its progress; its place in the submission package.
#include "Ejemplo.h"
#include "FileTesting.h"
#include "InformePDF.h"
#include "PdfTools.h"
#include "UQRParticipantes.h"
#include "UQRSolicitante.h"
#include "UQRSolicitud.h"
#include "ZipReader.h"

#include <QBuffer>

#include <limits>

namespace {

// The three forms run on the shared data object; EnMemoria writes their PDF into a buffer, Ruta
// names files in a temporary folder that goes with the test.
class Pdf : public InformeTest
{
protected:
    Pdf()
    {
        for (TInforme *informe : Informes())
            informe->SetZOV(&_datos);
    }

    QList<TInforme *> Informes() { return ListaInformes(&_solicitud, &_solicitante, &_miembros, _datos.ZOV); }

    // A failed write fails the test; the bytes returned are then whatever reached the buffer.
    QByteArray EnMemoria()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(InformePDFToStream(Informes(), buffer));
        return buffer.data();
    }

    QString Ruta(const QString &nombre) const { return _carpeta.filePath(nombre); }

    TFQRSolicitud _solicitud;
    TFQRSolicitante _solicitante;
    TFQRMiembros _miembros;
    QTemporaryDir _carpeta;
};

} // namespace

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    struct Caso
    {
        int x, y, z, resultado;
    };
    // MulDiv(x, y, z) is x·y/z with halves rounded away from zero: 794·72/96 = 595.5 → 596, -3·1/2
    // = -1.5 → -2, 5·1/-2 = -2.5 → -3. 2147483647·2 is past the range of int, yet 2147483647·2/4 =
    // 1073741823.5 → 1073741824, so the product must not overflow.
    const Caso casos[] = {{794, 72, 96, 596}, {1123, 72, 96, 842}, {1, 1, 2, 1},   {3, 1, 2, 2},
                          {-1, 1, 2, -1},     {-3, 1, 2, -2},      {5, 1, -2, -3}, {2147483647, 2, 4, 1073741824},
                          {0, 72, 96, 0},     {97, 72, 96, 73}};
    for (const Caso &c : casos)
        EXPECT_EQ(MulDiv(c.x, c.y, c.z), c.resultado) << c.x << " " << c.y << " " << c.z;
}

TEST_F(Pdf, PageCountsAreOneTwoAndOnePerMember)
{
    // With no member the forms still give three pages: one of the application, two of the
    // applicant.
    for (const int miembros : {0, 1, 2, 5}) {
        _datos.ZOV = AplicacionCompleta(miembros);
        const TPaginas paginas = PrepararInformes(Informes());
        EXPECT_EQ(paginas.size(), 1 + 2 + miembros);
        for (const QPicture &p : paginas)
            EXPECT_EQ(p.boundingRect().size(), QSize(794, 1123));
    }
}

TEST_F(Pdf, TwoMembersGiveFiveA4PagesInOrderWithTheirSpanishTexts)
{
    const QString fichero = Ruta(QStringLiteral("Solicitud_B12345674.pdf"));
    ASSERT_TRUE(InformePDF(Informes(), fichero));
    // 596 × 842 points is the 794 × 1123 pixel page taken from 96 to 72 per inch with MulDiv, not
    // Qt's 595 × 842 A4, which the package check refuses.
    EXPECT_EQ(PdfTools::PageSizes(fichero), QList<QSize>(5, QSize(596, 842)));
    const QStringList paginas = PdfTools::PageTexts(fichero);
    ASSERT_EQ(paginas.size(), 5);
    const QString control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    struct Caso
    {
        int pagina;
        const char16_t *texto;
    };
    const Caso casos[] = {
        {1, u"SOLICITUD DE INSCRIPCIÓN EN EL REGISTRO DE ZOV (ZOV)"},
        {1, u"COMPAÑÍA ÑANDÚ, S.L."},
        {1, u"DATOS A EFECTOS DE NOTIFICACIÓN"},
        {1, u"ORDEN PRE/3949/2006"},
        {1, u"SOLICITA:"},
        {1, u"LEY ORGÁNICA"},
        {2, u"CUESTIONARIO DE DATOS DE LA ENTIDAD SOLICITANTE"},
        {2, u"1.234.568 €"},
        {2, u"1.5 MASA CRÍTICA DE LA ENTIDAD SOLICITANTE"},
        {3, u"CUESTIONARIO DE DATOS DE LA ENTIDAD SOLICITANTE"},
        {3, u"12.500.000€"},
        {3, u"HISTÓRICO"},
        {4, u"CUESTIONARIO MIEMBROS DE LA ENTIDAD SOLICITANTE"},
        {4, u"MIEMBRO 1, S.A."},
        {4, u"1.500.000 €"},
        {5, u"MIEMBRO 2, S.A."},
    };
    for (const Caso &c : casos)
        EXPECT_TRUE(paginas[c.pagina - 1].contains(QString::fromUtf16(c.texto)))
            << "page " << c.pagina << ": " << QString::fromUtf16(c.texto).toStdString();
    // The control code prints on every page but the third.
    const bool conControl[] = {true, true, false, true, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(paginas[i].contains(control), conControl[i]) << "page " << i + 1;

    EXPECT_EQ(PdfTools::Info(fichero, QStringLiteral("Title")), QStringLiteral("COMPAÑÍA ÑANDÚ, S.L."));
    EXPECT_EQ(PdfTools::Info(fichero, QStringLiteral("Creator")), QStringLiteral("TELVO"));
    const QList<bool> fuentes = PdfTools::FontsEmbedded(fichero);
    EXPECT_FALSE(fuentes.isEmpty());
    EXPECT_FALSE(fuentes.contains(false)) << "every font is embedded";
    // pdffonts names every font, so its whole output shows which face is in the PDF.
    EXPECT_TRUE(PdfTools::Run(QStringLiteral("pdffonts"), {fichero}).contains(QStringLiteral("LiberationSans")));
}

// Amounts print whole in the preview, on paper and in the PDF (smaller and
// narrower within their cells, never cut), and a total past the range of an
// amount prints the overflow mark.
TEST_F(Pdf, TheLargestAmountsPrintWholeAndATotalPastTheRangeAsTheMark)
{
    // Terrenos, 9 × 10^14 thousands, prints 9 × 10^17 euros; Equipos holds the largest raw amount;
    // their total is past the range and prints "#########" on the third page.
    TDesgloseGastosAnuales &anio = _datos.ZOV.Solicitante.DesgloseGastos.Anio1;
    anio.InversionesActivos.Terrenos = Currency::FromInt(900000000000000);
    anio.InversionesActivos.Equipos = Currency::FromRaw(std::numeric_limits<int64_t>::max());
    // The member's figure in thousands prints in euros on the fourth page: 922.337.203.685.000 €.
    _datos.ZOV.Miembros[0].ProductosLineas[0].Negocio = Currency::FromInt(922337203685);
    const PdfTools::TPdfFile pdf(EnMemoria());
    const QStringList paginas = PdfTools::PageTexts(pdf.Path());
    ASSERT_EQ(paginas.size(), 5);
    for (const char16_t *texto : {u"900.000.000.000.000.000€", u"922.337.203.685.478.000€", u"#########"})
        EXPECT_TRUE(paginas[2].contains(QString::fromUtf16(texto))) << QString::fromUtf16(texto).toStdString();
    EXPECT_TRUE(paginas[3].contains(QStringLiteral("922.337.203.685.000 €")));
    // No ellipsis means no amount was cut to fit its cell.
    for (const int pagina : {2, 3})
        EXPECT_FALSE(paginas[pagina].contains(u'…')) << paginas[pagina].toStdString();
}

TEST_F(Pdf, AnApplicationWithoutMembersGivesThreePages)
{
    _datos.ZOV.Miembros.clear();
    const PdfTools::TPdfFile pdf(EnMemoria());
    // One page of the application and two of the applicant.
    EXPECT_EQ(PdfTools::PageSizes(pdf.Path()).size(), 3);
}

TEST_F(Pdf, WritingTwiceGivesTheSamePages)
{
    // The page texts are compared rather than the bytes.
    const PdfTools::TPdfFile primero(EnMemoria());
    const PdfTools::TPdfFile segundo(EnMemoria());
    const QStringList textos = PdfTools::PageTexts(primero.Path());
    EXPECT_EQ(textos.size(), 5);
    EXPECT_EQ(textos, PdfTools::PageTexts(segundo.Path()));
}

TEST_F(Pdf, TheStreamHoldsExactlyThePdfAfterWhatItHeld)
{
    QByteArray bytes("previo");
    QBuffer buffer(&bytes);
    // Append mode: the PDF goes after the bytes already there, which stay as they were.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    ASSERT_TRUE(InformePDFToStream(Informes(), buffer));
    // The PDF header comes right after "previo", with nothing written between them.
    EXPECT_TRUE(bytes.startsWith("previo%PDF-1."));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

TEST_F(Pdf, AFailedWriteLeavesNoNewFileAndKeepsTheOldOne)
{
    // A file where a folder is needed makes every path under it impossible to create.
    const QString bloqueo = Ruta(QStringLiteral("fichero"));
    ASSERT_TRUE(WriteFileBytes(bloqueo, "no es una carpeta"));
    const QString dentro = bloqueo + QStringLiteral("/informe.pdf");
    EXPECT_EQ(ErrorOf([&] { InformePDF(Informes(), dentro); }),
              QStringLiteral("No se puede crear el fichero «%1»: una parte de la ruta no es una carpeta.").arg(dentro));

    const QString anterior = Ruta(QStringLiteral("anterior.pdf"));
    ASSERT_TRUE(WriteFileBytes(anterior, "PDF anterior"));
    const QStringList antes = FolderEntries(_carpeta.path());
    {
        // While it lives, writing runs into the file-too-large error the test expects.
        TFullDisk lleno(4096);
        EXPECT_EQ(
            ErrorOf([&] { InformePDF(Informes(), anterior); }),
            QStringLiteral("No se puede escribir el fichero «%1»: el fichero es demasiado grande.").arg(anterior));
    }
    // The failed write leaves the old file's bytes untouched and no temporary file behind in the
    // folder.
    EXPECT_EQ(FileBytes(anterior), QByteArray("PDF anterior"));
    EXPECT_EQ(FolderEntries(_carpeta.path()), antes) << "no temporary file is left";
}

TEST_F(Pdf, ProgressCountsThePagesAndCanStopTheOutput)
{
    QStringList pasos;
    const QString fichero = Ruta(QStringLiteral("informe.pdf"));
    // The callback gets the page done and the total; returning true lets the output go on.
    ASSERT_TRUE(InformePDF(Informes(), fichero, [&](int n, int total) {
        pasos.append(QStringLiteral("%1/%2").arg(n).arg(total));
        return true;
    }));
    EXPECT_EQ(pasos, (QStringList{"1/5", "2/5", "3/5", "4/5", "5/5"}));

    ASSERT_TRUE(WriteFileBytes(fichero, "PDF anterior"));
    const QStringList antes = FolderEntries(_carpeta.path());
    pasos.clear();
    // Returning false at page 2 stops the output: InformePDF gives false, the old file keeps its
    // bytes and nothing new is left in the folder.
    EXPECT_FALSE(InformePDF(Informes(), fichero, [&](int n, int) {
        pasos.append(QString::number(n));
        return n < 2;
    }));
    EXPECT_EQ(pasos, (QStringList{"1", "2"}));
    EXPECT_EQ(FileBytes(fichero), QByteArray("PDF anterior"));
    EXPECT_EQ(FolderEntries(_carpeta.path()), antes);

    QByteArray memoria;
    QBuffer buffer(&memoria);
    buffer.open(QIODevice::WriteOnly);
    // Stopped at the first page, the stream is left empty: nothing partial reaches it.
    EXPECT_FALSE(InformePDFToStream(Informes(), buffer, [](int, int) { return false; }));
    EXPECT_TRUE(memoria.isEmpty());
}

TEST_F(Pdf, ThePackagesPdfEntryIsThePdfByteForByte)
{
    const QByteArray pdf = EnMemoria();
    const QString paquete = Ruta(QStringLiteral("paquete.zip"));
    _datos.SaveToZip(paquete, &pdf);
    const TZipArchive zip = ReadZip(FileBytes(paquete));
    // Two entries: the XML first, the PDF second.
    ASSERT_EQ(zip.locals.size(), 2);
    EXPECT_EQ(zip.locals[1].name, QStringLiteral("COMPAÑIA ÑANDU, S.L..pdf").toUtf8());
    // The entry is stored deflated; inflated, it is exactly the PDF written to memory.
    EXPECT_EQ(RawInflate(zip.payloads[1]), pdf);
}
