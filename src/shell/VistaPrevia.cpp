// SPDX-License-Identifier: EUPL-1.2
#include "VistaPrevia.h"

#include "Informe.h"
#include "InformePDF.h"
#include "Prompts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace {

constexpr qreal kPixelesPorPulgada = 96.0;
const QSize kTamanoVentana(1000, 760);

} // namespace

bool LanzarInforme(TPrompts &prompts, TInforme *QRPTInforme, QWidget *parent)
{
    if (!QRPTInforme)
        return false;
    // One run: the pages the preview shows are the pages it prints.
    const TPaginas paginas = QRPTInforme->Preparar();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page images carry their own margins.
    printer.setFullPage(true);
    printer.setDocName(QRPTInforme->Titulo());
    printer.setCopyCount(QRPTInforme->Copias());

    QPrintPreviewDialog vista(&printer, parent);
    vista.setObjectName(QStringLiteral("FVistaPrevia"));
    vista.setWindowTitle(QRPTInforme->Titulo());
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [&paginas](QPrinter *impresora) {
        QPainter painter(impresora);
        DibujarPaginas(*impresora, painter, paginas, impresora->resolution() / kPixelesPorPulgada);
    });
    const QSize pantalla = QGuiApplication::primaryScreen()->availableGeometry().size();
    vista.resize(kTamanoVentana.boundedTo(pantalla - QSize(40, 60)));
    if (auto *hoja = vista.findChild<QPrintPreviewWidget *>())
        hoja->fitToWidth();
    prompts.RunModal(vista);
    return true;
}
