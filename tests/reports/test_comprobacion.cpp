// SPDX-License-Identifier: EUPL-1.2
// The check of a package once written, read back from the disk with its PDF
// opened by Qt PDF, and the summary it gives; the package that fails it removed.
#include "ComprobacionPaquete.h"
#include "Ejemplo.h"
#include "FileTesting.h"
#include "InformePDF.h"
#include "PdfTools.h"
#include "Tinta.h"
#include "UQRParticipantes.h"
#include "UQRSolicitante.h"
#include "UQRSolicitud.h"
#include "ZipReader.h"
#include "ZipWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

const QString kXml = QStringLiteral("COMPAÑIA ÑANDU, S.L..xml");
const QString kPdf = QStringLiteral("COMPAÑIA ÑANDU, S.L..pdf");

class Comprobacion : public InformeTest
{
protected:
    Comprobacion()
    {
        for (TInforme *informe : {static_cast<TInforme *>(&_solicitud), static_cast<TInforme *>(&_solicitante),
                                  static_cast<TInforme *>(&_miembros)})
            informe->SetZOV(&_datos);
    }

    // The PDF of the printed forms of the application held.
    QByteArray Pdf()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(InformePDFToStream(ListaInformes(&_solicitud, &_solicitante, &_miembros, _datos.ZOV), buffer));
        return buffer.data();
    }

    // The package of the application held, with its PDF, as the program writes it.
    QString Paquete()
    {
        const QByteArray pdf = Pdf();
        _datos.SaveToZip(_paquete, &pdf);
        return _paquete;
    }

    // A package of the application held whose PDF entry is pdf, with its CRC:
    // as if the PDF had been made wrong.
    QString PaqueteConPdf(const QByteArray &pdf)
    {
        _datos.ParserZOVToXml();
        TZipWriter zip;
        zip.Add(kXml, _datos.SerializedXml());
        zip.Add(kPdf, pdf);
        EXPECT_TRUE(WriteFileBytes(_paquete, zip.Finish()));
        return _paquete;
    }

    TFQRSolicitud _solicitud;
    TFQRSolicitante _solicitante;
    TFQRMiembros _miembros;
    QTemporaryDir _carpeta;
    const QString _paquete = _carpeta.filePath(QStringLiteral("Solicitud_B12345674.zip"));
};

// A PDF of A4 pages as QPageSize names A4: 595 x 842 points.
QByteArray PdfA4DeQt(int paginas)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (int i = 1; i < paginas; ++i)
            writer.newPage();
    }
    return buffer.data();
}

} // namespace

TEST_F(Comprobacion, AGoodPackagePassesAndIsSummedUp)
{
    for (const int miembros : {0, 2, 7}) {
        SCOPED_TRACE(miembros);
        _datos.ZOV = AplicacionCompleta(miembros);
        const QString paquete = Paquete();
        const TResumenPaquete resumen = ComprobarPaquete(paquete, _datos.ZOV, QSize(300, 300));
        const QString sha256 = PdfTools::Run(QStringLiteral("sha256sum"), {paquete}).section(u' ', 0, 0);
        ASSERT_EQ(sha256.size(), 64);
        EXPECT_EQ(resumen.fichero, paquete);
        EXPECT_EQ(resumen.bytes, QFileInfo(paquete).size());
        EXPECT_EQ(resumen.sha256, sha256);
        EXPECT_EQ(resumen.paginas, 3 + miembros);

        const auto lineas = LineasResumen(resumen);
        ASSERT_EQ(lineas.size(), 6);
        const QList<std::pair<QString, QString>> esperadas = {
            {QStringLiteral("Razón social"), QStringLiteral("COMPAÑÍA ÑANDÚ, S.L.")},
            {QStringLiteral("CIF"), QStringLiteral("B12345674")},
            {QStringLiteral("Miembros"), QString::number(miembros)},
            {QStringLiteral("Páginas del PDF"), QString::number(3 + miembros)},
        };
        EXPECT_EQ(lineas.mid(0, 4), esperadas);
        // The size in bytes, its thousands grouped with full stops.
        EXPECT_EQ(lineas[4].first, QStringLiteral("Tamaño"));
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3})+ bytes$")).match(lineas[4].second).hasMatch())
            << lineas[4].second.toStdString();
        EXPECT_EQ(QString(lineas[4].second).remove(u'.').section(u' ', 0, 0).toLongLong(), resumen.bytes);
        EXPECT_EQ(lineas[5], std::make_pair(QStringLiteral("SHA-256"), sha256));

        // The first page as a picture within the size asked, in the page's
        // proportions: a printed form, not a blank.
        EXPECT_EQ(resumen.primeraPagina.size(), QSize(212, 300));
        EXPECT_GT(Tinta(resumen.primeraPagina), 0.02);
        EXPECT_LT(Tinta(resumen.primeraPagina), 0.5);
    }
    // Without a size for it, no picture.
    EXPECT_TRUE(ComprobarPaquete(_paquete, _datos.ZOV).primeraPagina.isNull());
}

TEST_F(Comprobacion, APdfEntryThatIsNotThePrintedFormsIsRefusedSayingWhat)
{
    const QString noAbre = QStringLiteral("La entrada «%1» no se puede abrir como PDF: no tiene el formato de un PDF.");
    const QByteArray formas = Pdf();
    TDatosRegistroZOV unMiembro;
    unMiembro.ZOV = AplicacionCompleta(1);
    TFQRSolicitud solicitud;
    TFQRSolicitante solicitante;
    TFQRMiembros miembros;
    for (TInforme *informe : {static_cast<TInforme *>(&solicitud), static_cast<TInforme *>(&solicitante),
                              static_cast<TInforme *>(&miembros)})
        informe->SetZOV(&unMiembro);
    QBuffer deUnMiembro;
    deUnMiembro.open(QIODevice::WriteOnly);
    ASSERT_TRUE(InformePDFToStream(ListaInformes(&solicitud, &solicitante, &miembros, unMiembro.ZOV), deUnMiembro));
    struct Caso
    {
        const char *caso;
        QByteArray pdf;
        QString mensaje;
    };
    const Caso casos[] = {
        {"no es un PDF", "texto", noAbre.arg(kPdf)},
        {"vacío", QByteArray(), noAbre.arg(kPdf)},
        {"cortado", formas.left(formas.size() / 2), noAbre.arg(kPdf)},
        {"de otra solicitud, con una página menos", deUnMiembro.data(),
         QStringLiteral("El PDF «%1» tiene 4 páginas y debe tener 5: una de la solicitud, dos del solicitante y una "
                        "por miembro.")
             .arg(kPdf)},
        {"con el A4 de Qt", PdfA4DeQt(5),
         QStringLiteral("La página 1 del PDF «%1» mide 595 × 842 puntos y debe medir 596 × 842.").arg(kPdf)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString paquete = PaqueteConPdf(c.pdf);
        EXPECT_EQ(ErrorOf([&] { ComprobarPaquete(paquete, _datos.ZOV); }).toStdString(), c.mensaje.toStdString());
    }
}

TEST_F(Comprobacion, APackageDamagedOnTheDiskIsRemovedAndTheErrorSaysWhatFailed)
{
    const QString borrado = QStringLiteral("El paquete «%1» no ha superado su comprobación y se ha borrado.\n");
    const std::pair<qsizetype, QString> entradas[] = {{0, kXml}, {1, kPdf}};
    for (const auto &[entrada, nombre] : entradas) {
        SCOPED_TRACE(nombre.toStdString());
        const QString paquete = Paquete();
        const QStringList antes = FolderEntries(_carpeta.path());
        ASSERT_TRUE(WriteFileBytes(paquete, WithDamagedEntry(FileBytes(paquete), entrada)));
        // What a damaged deflate stream gives (a wrong CRC, a wrong size or no
        // stream at all) depends on the bytes; the entry is named whichever.
        const QString error = ErrorOf([&] { ComprobarPaqueteEscrito(paquete, _datos.ZOV); });
        EXPECT_TRUE(error.startsWith(borrado.arg(paquete))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("«%1» del fichero zip ").arg(nombre))) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(paquete));
        EXPECT_EQ(FolderEntries(_carpeta.path()).size(), antes.size() - 1) << "nothing else goes";
    }

    // A package that passes stays where it was written, as it was written.
    const QString paquete = Paquete();
    const QByteArray escrito = FileBytes(paquete);
    EXPECT_EQ(ComprobarPaqueteEscrito(paquete, _datos.ZOV).paginas, 5);
    EXPECT_EQ(FileBytes(paquete), escrito);

    // A package that is gone cannot be removed either: the user is told not to hand it in.
    ASSERT_TRUE(QFile::remove(paquete));
    const QString error = ErrorOf([&] { ComprobarPaqueteEscrito(paquete, _datos.ZOV); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("El paquete «%1» no ha superado su comprobación y no se ha podido "
                                                "borrar: no lo presente.\n")
                                     .arg(paquete)))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(
        QStringLiteral("No se puede leer el fichero «%1»: no existe el fichero o la carpeta.").arg(paquete)))
        << error.toStdString();
}
