// SPDX-License-Identifier: EUPL-1.2
// The main window's commands that move an application in or out other than
// through the data folder (imports, XML export, the web form) and the about box.
#include "FormularioWeb.h"
#include "PaginaCuestionario.h"
#include "Prompts.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UPrincipal.h"

#include <QDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kFiltroZOV = QStringLiteral("Datos ZOV (*.ZOV)|*.ZOV");
const QString kFiltroXML = QStringLiteral("Datos XML (*.XML)|*.XML");
const QString kNoCumplimentada = QStringLiteral("La solicitud no se ha cumplimentado correctamente.");

} // namespace

std::optional<QString> TFPrincipal::FicheroAImportar(const QString &mensaje, const QString &filter, bool reemplaza)
{
    const QString noImportados = QStringLiteral("No se importaron datos.");
    if (reemplaza && !GuardarPendientes()) {
        MsgBar(noImportados);
        return std::nullopt;
    }
    MsgBar(mensaje);
    std::optional<QString> fichero =
        _prompts.AskFile({TFileDialogKind::Open, QStringLiteral("Abrir datos de solicitud de registro"), filter,
                          QString(), QStringLiteral("ZOV")});
    if (!fichero)
        MsgBar(noImportados);
    return fichero;
}

std::optional<QString> TFPrincipal::DestinoExportacion(const TExportacion &exportacion)
{
    if (!ValidarDatos()) {
        MsgError(_prompts, kNoCumplimentada);
        return std::nullopt;
    }
    const QString propuesto = QStringLiteral("Solicitud_") + currentZOV->ZOV.Solicitud.Entidad.CIF +
                              QString::fromLatin1(exportacion.extension);
    const std::optional<QString> fichero =
        _prompts.AskFile({TFileDialogKind::Save, QStringLiteral("Guardar datos de solicitud de registro"),
                          QString::fromUtf8(exportacion.filtro), propuesto, QStringLiteral("ZOV")});
    if (!fichero) {
        MsgBar(QString::fromUtf8(exportacion.cancelado));
        return std::nullopt;
    }
    if (QFileInfo::exists(*fichero) && !MsgConfirm(_prompts, QString::fromUtf8(exportacion.sobreescribir)))
        return std::nullopt;
    return fichero;
}

void TFPrincipal::tbImportClick()
{
    const std::optional<QString> fichero = FicheroAImportar(QStringLiteral("Importando datos..."), kFiltroZOV, true);
    if (!fichero)
        return;
    // The imported application is one no file of the data folder holds yet.
    if (LoadData(*fichero))
        AnotarEdicion();
    UpdateViewControls();
    MsgBar(QStringLiteral("Datos importados correctamente."));
}

void TFPrincipal::tbImportXMLClick()
{
    const std::optional<QString> fichero = FicheroAImportar(QStringLiteral("Importando datos..."), kFiltroXML, true);
    if (!fichero)
        return;
    currentZOV->ClearZOV();
    currentZOV->ReadFromXMLFile(*fichero);
    _ficheroActual.clear();
    RefrescarPaginas();
    AnotarEdicion();
    MostrarPagina(tbSolicitud);
    UpdateViewControls();
    MsgBar(QStringLiteral("Datos importados correctamente."));
}

void TFPrincipal::tbMemberImportClick()
{
    const std::optional<QString> fichero =
        FicheroAImportar(QStringLiteral("Importando datos de entidades miembros..."), kFiltroZOV, false);
    if (!fichero)
        return;
    TPaginaMiembros *miembros = _ventanas.FMiembros;
    // Edits on the members page join the data object first, so that rebuilding
    // the page's list after the import keeps them.
    miembros->ApplyChanges();
    if (currentZOV->LoadDataMembers(*fichero, kDataFilePassPhrase) < 0)
        return;
    miembros->ReloadZOV();
    // The imported members are an edit of the page.
    miembros->SetModified(true);
    miembros->UpdateViewControls();
    miembros->RefreshView();
    UpdateViewControls();
    MsgBar(QStringLiteral("Datos importados correctamente."));
}

void TFPrincipal::tbExportToXMLClick()
{
    const std::optional<QString> fichero =
        DestinoExportacion({"Datos XML (*.XML)|*.XML", ".xml", "No se exportaron datos.",
                            "Ya existe una solicitud con ese nombre. ¿Sobreescribir?"});
    if (!fichero)
        return;
    MsgBar(QStringLiteral("Exportando datos a XML..."));
    ApplyChanges();
    currentZOV->SaveToFile(*fichero, QString());
    MsgBar(QStringLiteral("Datos exportados correctamente."));
}

void TFPrincipal::tbBrowserClick()
{
    const QUrl direccion(QString::fromLatin1(kUrlFormularioWeb));
    // Without a browser the user still gets the address, to copy it.
    if (!_prompts.OpenUrl(direccion))
        MsgInformation(_prompts, QStringLiteral("No se ha podido abrir el navegador. Para presentar la documentación, "
                                                "abra esta dirección en su navegador:\n\n%1")
                                     .arg(direccion.toString()));
}

void TFPrincipal::tbAboutClick()
{
    _prompts.RunModal(*_ventanas.FAcercaDe);
}
