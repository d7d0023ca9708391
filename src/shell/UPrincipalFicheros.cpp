// SPDX-License-Identifier: EUPL-1.2
// The main window's commands that move an application in or out other than
// through the data folder (imports, XML export, the web form), the opening of
// a file handed to the program, and the about box.
#include "Apertura.h"
#include "FicherosDatos.h"
#include "FormularioWeb.h"
#include "NombreFichero.h"
#include "PaginaCuestionario.h"
#include "Prompts.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UImportarMiembros.h"
#include "UPrincipal.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kFiltroZOV = QStringLiteral("Datos ZOV (*.ZOV)|*.ZOV");
const QString kFiltroXML = QStringLiteral("Datos XML (*.XML)|*.XML");
const QString kNoCumplimentada = QStringLiteral("La solicitud no se ha cumplimentado correctamente.");
const QString kImportando = QStringLiteral("Importando datos...");
const QString kNoImportados = QStringLiteral("No se importaron datos.");
const QString kImportados = QStringLiteral("Datos importados correctamente.");

} // namespace

bool TFPrincipal::EmpezarImportacion(const QString &mensaje, bool reemplaza)
{
    if (reemplaza && !GuardarPendientes()) {
        MsgBar(kNoImportados);
        return false;
    }
    MsgBar(mensaje);
    return true;
}

std::optional<QString> TFPrincipal::FicheroAImportar(const QString &mensaje, const QString &filter, bool reemplaza)
{
    if (!EmpezarImportacion(mensaje, reemplaza))
        return std::nullopt;
    std::optional<QString> fichero =
        _prompts.AskFile({TFileDialogKind::Open, QStringLiteral("Abrir datos de solicitud de registro"), filter,
                          QString(), QStringLiteral("ZOV")});
    if (!fichero)
        MsgBar(kNoImportados);
    return fichero;
}

std::optional<QString> TFPrincipal::DestinoExportacion(const TExportacion &exportacion)
{
    if (!ValidarDatos()) {
        MsgError(_prompts, kNoCumplimentada);
        return std::nullopt;
    }
    // The identifier may hold anything an imported document brought.
    const QString propuesto =
        NombreFicheroPortable(QStringLiteral("Solicitud_") + currentZOV->ZOV.Solicitud.Entidad.CIF,
                              QString::fromLatin1(exportacion.extension));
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
    if (const std::optional<QString> fichero = FicheroAImportar(kImportando, kFiltroZOV, true))
        ImportarDatos(*fichero);
}

void TFPrincipal::ImportarDatos(const QString &fichero)
{
    const bool leido = LoadData(fichero);
    // The imported application is one no file of the data folder holds yet.
    if (leido)
        AnotarEdicion();
    UpdateViewControls();
    MsgBar(kImportados);
    if (leido)
        AvisarSustituidos();
}

void TFPrincipal::tbImportXMLClick()
{
    if (const std::optional<QString> fichero = FicheroAImportar(kImportando, kFiltroXML, true))
        ImportarXml(*fichero);
}

void TFPrincipal::ImportarXml(const QString &fichero)
{
    LeerConservando([&] { currentZOV->ReadFromXMLFile(fichero); });
    _ficheroActual.clear();
    _bloqueo = TBloqueoSolicitud();
    RefrescarPaginas();
    AnotarEdicion();
    MostrarPagina(tbSolicitud);
    UpdateViewControls();
    MsgBar(kImportados);
    AvisarSustituidos();
}

void TFPrincipal::AbrirFichero(const QString &fichero)
{
    RunGuarded(_prompts, [&] {
        // Checked before any question: there would be nothing to ask about.
        const QString nombre = QDir::toNativeSeparators(fichero);
        if (!QFileInfo(fichero).isFile())
            throw ETextError(QStringLiteral("No se encuentra el fichero «%1».").arg(nombre));
        const std::optional<TTipoFichero> tipo = TipoFichero(fichero);
        if (!tipo)
            throw ETextError(
                QStringLiteral("«%1» no es un fichero de datos (.ZOV) ni un documento XML (.xml).").arg(nombre));
        if (*tipo == TTipoFichero::Xml) {
            if (EmpezarImportacion(kImportando, true))
                ImportarXml(fichero);
        } else if (EnCarpetaDatos(fichero)) {
            if (EmpezarCarga())
                CargarSolicitud(fichero, QFileInfo(fichero).completeBaseName());
        } else if (EmpezarImportacion(kImportando, true)) {
            ImportarDatos(fichero);
        }
    });
}

void TFPrincipal::tbMemberImportClick()
{
    const std::optional<QString> fichero =
        FicheroAImportar(QStringLiteral("Importando datos de entidades miembros..."), kFiltroZOV, false);
    if (!fichero)
        return;
    TPaginaMiembros *miembros = _ventanas.FMiembros;
    // The members as the page has them, edits included, to tell which are
    // there already; the flags stay as they are until something is imported.
    miembros->GetZOV();
    const TDatosRegistroZOV::TMiembrosLeidos leidos = TDatosRegistroZOV::ReadDataMembers(*fichero, kDataFilePassPhrase);
    TDatosMiembros &propios = currentZOV->ZOV.Miembros;
    if (!leidos.miembros.isEmpty()) {
        TFImportarMiembros elegir(propios, leidos.miembros, QFileInfo(*fichero).fileName(), this);
        if (_prompts.RunModal(elegir) != QDialog::Accepted) {
            MsgBar(kNoImportados);
            return;
        }
        ImportarElegidos(propios, leidos.miembros, elegir.Eleccion());
    }
    // Neither the application nor the file has a member: nothing more.
    if (propios.isEmpty())
        return;
    miembros->ReloadZOV();
    // The imported members are an edit of the page.
    miembros->SetModified(true);
    miembros->UpdateViewControls();
    miembros->RefreshView();
    UpdateViewControls();
    ActualizarProblemas();
    MsgBar(kImportados);
    AvisarSustituidos(leidos.sustituidos);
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
