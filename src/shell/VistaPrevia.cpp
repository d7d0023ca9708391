// SPDX-License-Identifier: EUPL-1.2
#include "VistaPrevia.h"

#include "InformePDF.h"
#include "Prompts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace {

// The preferred preview size; LanzarInforme shrinks it to leave room on smaller screens.
const QSize kTamanoVentana(1000, 760);

} // namespace

void PrepararImpresora(QPrinter &printer, const TInforme &informe)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(informe.Titulo());
    printer.setCopyCount(informe.Copias());
}

void Imprimir(QPrinter &printer, const TPaginas &paginas)
{
    QPainter painter(&printer);
    DibujarPaginas(printer, painter, paginas);
}

void LanzarInforme(TPrompts &prompts, TInforme &QRPTInforme, QWidget *parent)
{
    // One run: the pages the preview shows are the pages it prints.
    const TPaginas paginas = QRPTInforme.Preparar();
    // The page images are drawn at the printer's own resolution, so HighResolution gives the
    // printout its full detail.
    QPrinter printer(QPrinter::HighResolution);
    PrepararImpresora(printer, QRPTInforme);

    QPrintPreviewDialog vista(&printer, parent);
    vista.setObjectName(QStringLiteral("FVistaPrevia"));
    vista.setWindowTitle(QRPTInforme.Titulo());
    // Qt emits paintRequested each time the preview is redrawn and when the user prints from the
    // dialog. The lambda holds paginas by reference; that is sound because vista is declared after
    // paginas and is destroyed first.
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista,
                     [&paginas](QPrinter *impresora) { Imprimir(*impresora, paginas); });
    // For example, an available area of 1366x728 bounds the window to 1326x668, so boundedTo gives
    // 1000x668.
    const QSize pantalla = QGuiApplication::primaryScreen()->availableGeometry().size();
    vista.resize(kTamanoVentana.boundedTo(pantalla - QSize(40, 60)));
    // If the dialog's inner preview widget is not found, it keeps its default zoom.
    if (auto *hoja = vista.findChild<QPrintPreviewWidget *>())
        hoja->fitToWidth();
    prompts.RunModal(vista);
}
