// SPDX-License-Identifier: EUPL-1.2
// The main window's commands on the printed questionnaires: the preview of the
// page on show, the PDF, and the submission package that holds the PDF, checked
// once written and summed up before the web form is offered.
#include "ComprobacionPaquete.h"
#include "Informe.h"
#include "InformePDF.h"
#include "PaginaCuestionario.h"
#include "Prompts.h"
#include "ResumenPaquete.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UPrincipal.h"
#include "VistaPrevia.h"

#include <QBuffer>
#include <QToolButton>

namespace {

// The progress display's text for each step, with two places to fill; the writer reports a page
// and a total through Avanzar.
const QString kPaginaDe = QStringLiteral("Página %1 de %2");
const QString kAbrirFormularioWeb = QStringLiteral("¿Desea abrir ahora el formulario web de presentación?");

} // namespace

// Built anew on each call from the current data, so when called inside a writer it sees the edits
// that EscribirPdf applied just before.
QList<TInforme *> TFPrincipal::Informes() const
{
    return ListaInformes(_ventanas.FQRSolicitud, _ventanas.FQRSolicitante, _ventanas.FQRMiembros, currentZOV->ZOV);
}

// Returns the writer's own result: when escribir gives false, parado is shown in the message bar
// and the caller stops.
bool TFPrincipal::EscribirPdf(const QString &paso, const QString &parado,
                              const std::function<bool(const TAvance &)> &escribir)
{
    MsgBar(paso + QStringLiteral("..."));
    ApplyChanges();
    // Only an empty control identifier is generated, so writing the PDF again keeps the one the
    // application already has.
    if (EstaVacio(currentZOV->ZOV.Solicitud.Control))
        currentZOV->GenerateControlID();
    // The writer's callback captures this progress by reference, so it must not be kept after
    // EscribirPdf returns.
    const std::unique_ptr<TProgreso> progreso = _prompts.Progress(paso, kPaginaDe);
    if (escribir([&progreso](int pagina, int total) { return progreso->Avanzar(pagina, total); }))
        return true;
    MsgBar(parado);
    return false;
}

// The printed form of the page on show; no check.
void TFPrincipal::tbPreviewClick()
{
    MsgBar(QStringLiteral("Preparando previsualización..."));
    ApplyChanges();
    // Each checked page button launches its own report, one after another.
    if (tbSolicitud->isChecked())
        LanzarInforme(_prompts, *_ventanas.FQRSolicitud, this);
    if (tbSolicitante->isChecked())
        LanzarInforme(_prompts, *_ventanas.FQRSolicitante, this);
    // With no members there is no members report; the page's view is refreshed first so the report
    // is launched from it as shown.
    if (tbMiembros->isChecked() && !currentZOV->ZOV.Miembros.isEmpty()) {
        _ventanas.FMiembros->RefreshView();
        LanzarInforme(_prompts, *_ventanas.FQRMiembros, this);
    }
    MsgBar(QStringLiteral("Previsualización finalizada correctamente."));
}

void TFPrincipal::tbSendClick()
{
    const std::optional<QString> fichero =
        DestinoExportacion({"Cuestionarios en PDF (*.pdf)|*.pdf", ".pdf", "No se generó el informe.",
                            "Ya existe un fichero PDF con ese nombre. ¿Desea sobreescribirlo?"});
    // With no destination nothing is written; DestinoExportacion has already shown its own
    // message.
    if (!fichero || !EscribirPdf(QStringLiteral("Generando informe PDF"), QStringLiteral("No se generó el informe."),
                                 [&](const TAvance &avance) { return InformePDF(Informes(), *fichero, avance); }))
        return;
    MsgInformation(_prompts, QStringLiteral("El fichero PDF con los cuestionarios se ha generado correctamente."));
    MsgBar(QStringLiteral("El informe se ha generado correctamente."));
}

void TFPrincipal::tbExportClick()
{
    const std::optional<QString> fichero =
        DestinoExportacion({"Datos ZIP (*.ZIP)|*.ZIP", ".zip", "No se exportaron datos.",
                            "Ya existe una solicitud guardada anteriormente. ¿Sobreescribir?"});
    // The PDF is written into memory and then packed with the data by SaveToZip, not written to a
    // file of its own.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!fichero || !EscribirPdf(QStringLiteral("Exportando datos"), QStringLiteral("No se exportaron datos."),
                                 [&](const TAvance &avance) { return InformePDFToStream(Informes(), pdf, avance); }))
        return;
    currentZOV->SaveToZip(*fichero, &pdf.data());
    // Runs only when a hook has been set, after the package is written and before it is checked.
    if (_trasEscribirPaquete)
        _trasEscribirPaquete(*fichero);
    // For example, a ratio of 2 asks for a thumbnail twice kMiniatura in pixels, and the dialog is
    // given the same scale.
    const qreal escala = devicePixelRatioF();
    const TResumenPaquete resumen =
        ComprobarPaqueteEscrito(*fichero, currentZOV->ZOV, TFResumenPaquete::kMiniatura * escala);
    MsgBar(QStringLiteral("Datos exportados correctamente."));
    TFResumenPaquete dialogo(resumen, escala, this);
    _prompts.RunModal(dialogo);
    // Asked once the summary dialog is closed, whatever it returned.
    if (_prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNo, kAbrirFormularioWeb) == TMsgResult::Yes)
        tbBrowserClick();
}

// Replaces any earlier hook; an empty function turns the step off, since the export calls it only
// when it is set.
void TFPrincipal::SetTrasEscribirPaquete(std::function<void(const QString &)> paso)
{
    _trasEscribirPaquete = std::move(paso);
}
