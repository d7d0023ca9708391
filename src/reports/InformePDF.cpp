// SPDX-License-Identifier: EUPL-1.2
#include "InformePDF.h"

#include "DiskFile.h"
#include "Lienzo.h"
#include "UDatos.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>

namespace {

// The resolution of the page images, and of the PDF writer's coordinates, so
// that a page image is drawn at full size.
constexpr int kPixelesPorPulgada = 96;

QPageSize TamanoPDF(const QPicture &pagina)
{
    // The page size comes from the page image's bounding rectangle converted to points. ExactMatch
    // keeps that size instead of snapping it to the nearest standard paper size.
    return QPageSize(PuntosPdf(pagina.boundingRect().size()), QString(), QPageSize::ExactMatch);
}

// The name of the application printed, for the PDF's title.
QString TituloDocumento(const QList<TInforme *> &informes)
{
    // The first report that has a data object gives the title. Null entries and reports without
    // data are skipped, and an empty title is used when none has data.
    for (const TInforme *informe : informes) {
        if (informe && informe->ZOV())
            return informe->ZOV()->ZOV.Solicitud.Entidad.RazonSocial;
    }
    return {};
}

} // namespace

QList<TInforme *> ListaInformes(TInforme *solicitud, TInforme *solicitante, TInforme *miembros, const TDatosZOV &zov)
{
    // The application form and the applicant questionnaire always appear, in that order; the
    // member report is added only when there are members.
    QList<TInforme *> lista{solicitud, solicitante};
    if (!zov.Miembros.isEmpty())
        lista.append(miembros);
    return lista;
}

int MulDiv(int x, int y, int z)
{
    const long long producto = static_cast<long long>(x) * y;
    // Adding |z| to twice |x·y| before dividing by 2|z| rounds halves up in magnitude. For
    // 794·72/96: (114336 + 96) / 192 = 596, where the exact value is 595.5.
    const long long cociente = (std::llabs(producto) * 2 + std::llabs(z)) / (2 * std::llabs(z));
    // The sign is put back afterwards, so negative results round away from zero too.
    return static_cast<int>((producto < 0) != (z < 0) ? -cociente : cociente);
}

QSize PuntosPdf(const QSize &pixeles)
{
    return {MulDiv(pixeles.width(), 72, kPixelesPorPulgada), MulDiv(pixeles.height(), 72, kPixelesPorPulgada)};
}

TPaginas PrepararInformes(const QList<TInforme *> &aReport)
{
    TPaginas paginas;
    for (TInforme *informe : aReport)
        paginas += informe->Preparar();
    return paginas;
}

bool DibujarPaginas(QPagedPaintDevice &device, QPainter &painter, const TPaginas &paginas, const TAvance &avance)
{
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        // The painter already has a first page when it begins, so a new page is started only
        // before the second and later pages.
        if (i > 0)
            device.newPage();
        painter.drawPicture(0, 0, paginas[i]);
        // Progress is reported after each page is drawn. A false answer returns at once, and the
        // later pages are never drawn.
        if (avance && !avance(int(i + 1), int(paginas.size())))
            return false;
    }
    return true;
}

bool InformePDFToStream(const QList<TInforme *> &aReport, QIODevice &tsmem, const TAvance &avance)
{
    const TPaginas paginas = PrepararInformes(aReport);
    QByteArray pdf;
    {
        // The buffer, writer and painter live in this block. Their destruction (painter first)
        // finishes the PDF in `pdf` before anything reaches tsmem.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 96 dots per inch, one pixel of a page image is one unit of the writer, so pages are
        // drawn unscaled.
        writer.setResolution(kPixelesPorPulgada);
        writer.setTitle(TituloDocumento(aReport));
        writer.setCreator(QStringLiteral("TELVO"));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The first page's size has to be set before the painter begins, because beginning the
        // painter opens that page.
        if (!paginas.isEmpty())
            writer.setPageSize(TamanoPDF(paginas.first()));
        QPainter painter(&writer);
        // Every page takes the size of its own image.
        const TAvance siguiente = [&](int pagina, int total) {
            // `pagina` counts the pages already drawn, so `paginas[pagina]` is the next page.
            // After page 1 of 3, the size of paginas[1] is set before DibujarPaginas calls
            // newPage.
            if (pagina < total)
                writer.setPageSize(TamanoPDF(paginas[pagina]));
            return !avance || avance(pagina, total);
        };
        // Returning from inside the block drops the unfinished PDF, and tsmem receives nothing.
        if (!DibujarPaginas(writer, painter, paginas, siguiente))
            return false;
    }
    WriteAll(tsmem, pdf, QStringLiteral("PDF"));
    return true;
}

bool InformePDF(const QList<TInforme *> &aReport, const QString &aFileName, const TAvance &avance)
{
    // The PDF is built entirely in memory first; the file is touched only once the output has not
    // been stopped.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!InformePDFToStream(aReport, pdf, avance))
        return false;
    SaveBytes(aFileName, pdf.data(), TFileAccess::Default);
    return true;
}
