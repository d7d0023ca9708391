// SPDX-License-Identifier: EUPL-1.2
#include "ComprobacionPaquete.h"

#include "Currency.h"
#include "DiskFile.h"
#include "InformePDF.h"
#include "Lienzo.h"
#include "PaqueteLeido.h"
#include "Regional.h"
#include "UAuxiliar.h"
#include "UDatos.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QPainter>
#include <QPdfDocument>

namespace {

// A package without ZIP64 holds at most 4 GiB.
constexpr qint64 kMaxPaquete = qint64(1) << 32;
// The application form, then the two pages of the applicant questionnaire.
constexpr int kPaginasFijas = 1 + 2;

// The phrase completes the sentence "no se puede abrir como PDF: …" built in ComprobarPdf.
QString CausaPdf(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("no tiene el formato de un PDF");
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("está protegido");
    case QPdfDocument::Error::DataNotYetAvailable:
        return QStringLiteral("está incompleto");
    default:
        // Any other error is shown by its numeric value.
        return QStringLiteral("error %1").arg(int(error));
    }
}

// Opens the PDF entry and checks its pages; their count.
int ComprobarPdf(QPdfDocument &pdf, const QString &nombre, qsizetype miembros)
{
    // A status other than Ready means the load failed, and error() gives the cause.
    if (pdf.status() != QPdfDocument::Status::Ready)
        throw EPaqueteError(
            QStringLiteral("La entrada «%1» no se puede abrir como PDF: %2.").arg(nombre, CausaPdf(pdf.error())));
    // For example, two members give 3 + 2 = 5 expected pages.
    const qsizetype esperadas = kPaginasFijas + miembros;
    if (pdf.pageCount() != esperadas)
        throw EPaqueteError(QStringLiteral("El PDF «%1» tiene %2 páginas y debe tener %3: una de la solicitud, dos "
                                           "del solicitante y una por miembro.")
                                .arg(nombre)
                                .arg(pdf.pageCount())
                                .arg(esperadas));
    // The expected page is the point size of a full page image, so MulDiv turns 794 × 1123 pixels
    // into 596 × 842 points.
    const QSize tamano = PuntosPdf(QSize(Pagina::kAncho, Pagina::kAlto));
    for (int i = 0; i < pdf.pageCount(); ++i) {
        // toSize rounds the reader's fractional point size to whole points before the comparison.
        const QSize medida = pdf.pagePointSize(i).toSize();
        if (medida != tamano)
            throw EPaqueteError(QStringLiteral("La página %1 del PDF «%2» mide %3 × %4 puntos y debe medir %5 × %6.")
                                    .arg(i + 1)
                                    .arg(nombre)
                                    .arg(medida.width())
                                    .arg(medida.height())
                                    .arg(tamano.width())
                                    .arg(tamano.height()));
    }
    return pdf.pageCount();
}

// A page rendered by Qt PDF is transparent where nothing is printed: on
// paper, as a printed form is seen, it is white.
QImage EnBlanco(const QImage &pagina)
{
    // RGB32 has no alpha channel. Filling it white and then drawing the rendered page on top
    // leaves white wherever the page was transparent.
    QImage papel(pagina.size(), QImage::Format_RGB32);
    papel.fill(Qt::white);
    QPainter(&papel).drawImage(0, 0, pagina);
    return papel;
}

QString Agrupado(qint64 n)
{
    // The byte count goes through the amount type's grouping, so it uses the same regional
    // thousands separator as the printed totals.
    return Currency::FromInt(n).ToGroupedUnits(Regional::ThousandSeparator());
}

} // namespace

TResumenPaquete ComprobarPaquete(const QString &fichero, const TDatosZOV &escritos, const QSize &miniatura)
{
    MsgBar(QStringLiteral("Comprobando el paquete..."));
    // The whole file is read into memory, up to the 4 GiB limit of a package without ZIP64.
    const QByteArray bytes = ReadWholeFile(fichero, kMaxPaquete);
    // LeerPaquete holds the entries and the XML to the written records and hands back the PDF
    // entry's bytes in `leido.pdf`.
    TPaqueteLeido leido = LeerPaquete(bytes, escritos);

    // The buffer is declared before `pdf`, so it is destroyed after the document that reads from
    // it.
    QBuffer buffer(&leido.pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    // A device that is not sequential is read whole before load returns.
    pdf.load(&buffer);
    // The entry's name comes from the written records and appears only in error messages.
    const QString nombre =
        TDatosRegistroZOV::PackageEntryName(escritos.Solicitud.Entidad.RazonSocial, kPackagePdfExtension);

    TResumenPaquete resumen;
    // The page check runs before any field of the summary is set, so a failing PDF throws with
    // nothing filled in.
    resumen.paginas = ComprobarPdf(pdf, nombre, escritos.Miembros.size());
    resumen.fichero = fichero;
    // The name, tax number and member count are taken from the records read back, so the summary
    // shows what the package actually holds.
    resumen.razonSocial = leido.registros.Solicitud.Entidad.RazonSocial;
    resumen.cif = leido.registros.Solicitud.Entidad.CIF;
    resumen.miembros = leido.registros.Miembros.size();
    resumen.bytes = bytes.size();
    // The hash covers every byte of the file as read, not just the PDF entry.
    resumen.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    // An empty size skips rendering. KeepAspectRatio fits the page inside the box: 596 × 842
    // points into 200 × 200 gives about 142 × 200.
    if (!miniatura.isEmpty())
        resumen.primeraPagina =
            EnBlanco(pdf.render(0, pdf.pagePointSize(0).scaled(miniatura, Qt::KeepAspectRatio).toSize()));
    return resumen;
}

TResumenPaquete ComprobarPaqueteEscrito(const QString &fichero, const TDatosZOV &escritos, const QSize &miniatura)
{
    try {
        return ComprobarPaquete(fichero, escritos, miniatura);
    } catch (const std::exception &e) {
        // The path is shown with the platform's own separators.
        const QString mostrado = QDir::toNativeSeparators(fichero);
        QString desenlace =
            QStringLiteral("El paquete «%1» no ha superado su comprobación y se ha borrado.").arg(mostrado);
        // If the removal fails, the message changes to warn that the package is still on disk; the
        // cause of the check's failure is appended in either case.
        try {
            RemoveFile(fichero);
        } catch (const std::exception &borrado) {
            desenlace = QStringLiteral("El paquete «%1» no ha superado su comprobación y no se ha podido borrar: no "
                                       "lo presente.\n%2")
                            .arg(mostrado, ErrorText(borrado));
        }
        // Whatever exception the check threw, the caller receives an EPaqueteError: the outcome
        // comes first, then the original error text.
        throw EPaqueteError(desenlace + u'\n' + ErrorText(e));
    }
}

QList<std::pair<QString, QString>> LineasResumen(const TResumenPaquete &resumen)
{
    // Fixed labels in a fixed order, each paired with a value already formatted as text.
    return {
        {QStringLiteral("Razón social"), resumen.razonSocial},
        {QStringLiteral("CIF"), resumen.cif},
        {QStringLiteral("Miembros"), QString::number(resumen.miembros)},
        {QStringLiteral("Páginas del PDF"), QString::number(resumen.paginas)},
        {QStringLiteral("Tamaño"), QStringLiteral("%1 bytes").arg(Agrupado(resumen.bytes))},
        {QStringLiteral("SHA-256"), resumen.sha256},
    };
}
