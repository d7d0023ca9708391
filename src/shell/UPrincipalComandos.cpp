// SPDX-License-Identifier: EUPL-1.2
// The main window's commands on the data folder: load, save, clear and check,
// with the loading and saving of data files they share with the imports.
#include "FicherosDatos.h"
#include "Foco.h"
#include "PaginaCuestionario.h"
#include "Prompts.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UGestionSolicitudes.h"
#include "UPrincipal.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>

bool TFPrincipal::GuardarPendientes()
{
    if (!HayCambiosPendientes())
        return true;
    switch (_prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNoCancel,
                             QStringLiteral("¿Desea guardar los cambios pendientes?"))) {
    case TMsgResult::No:
        return true;
    case TMsgResult::Yes:
        // Edits that could not be saved are not thrown away: the command stops.
        return GuardarCambios();
    default:
        return false;
    }
}

bool TFPrincipal::EmpezarCarga()
{
    if (!GuardarPendientes()) {
        MsgBar(QStringLiteral("Carga cancelada."));
        return false;
    }
    MsgBar(QStringLiteral("Cargagando una solicitud (ZOV)..."));
    return true;
}

void TFPrincipal::tbLoadClick()
{
    if (!EmpezarCarga())
        return;
    if (_prompts.RunModal(*_ventanas.FSolicitudes) != QDialog::Accepted) {
        MsgBar(QStringLiteral("Carga cancelada."));
        return;
    }
    const QString nombre = _ventanas.FSolicitudes->Solicitante();
    CargarSolicitud(RutaFicheroDatos(nombre), nombre);
}

void TFPrincipal::CargarSolicitud(const QString &fichero, const QString &nombre)
{
    // No file yet: a new application under the chosen name.
    const bool leida = LoadData(fichero);
    if (!leida) {
        currentZOV->ClearZOV();
        currentZOV->ZOV.Solicitud.Entidad.RazonSocial = nombre;
        _ficheroActual.clear();
    }
    MsgBar(QStringLiteral("Preparando interfaces..."));
    RefrescarPaginas();
    MsgBar(QStringLiteral("Actualizando controles..."));
    UpdateViewControls();
    MsgBar(QStringLiteral("Presentando solicitud..."));
    MostrarPagina(tbSolicitud);
    MsgBar(QStringLiteral("Solicitud en pantalla."));
    if (leida)
        AvisarSustituidos();
}

bool TFPrincipal::LoadData(const QString &argFiledata)
{
    if (!QFileInfo(argFiledata).isFile())
        return false;
    LeerConservando([&] { currentZOV->ReadFromFile(argFiledata, kDataFilePassPhrase); });
    _ficheroActual = argFiledata;
    RefrescarPaginas();
    MostrarPagina(tbSolicitud);
    MsgBar(QStringLiteral("Datos cargados correctamente."));
    return true;
}

void TFPrincipal::LeerConservando(const std::function<void()> &leer)
{
    // The records share their data: keeping them copies no member.
    const TDatosZOV anteriores = currentZOV->ZOV;
    currentZOV->ClearZOV();
    try {
        leer();
    } catch (...) {
        currentZOV->ZOV = anteriores;
        throw;
    }
}

void TFPrincipal::tbSaveClick()
{
    GuardarCambios();
}

bool TFPrincipal::GuardarCambios()
{
    ApplyChanges();
    const QString nombre = currentZOV->ZOV.Solicitud.Entidad.RazonSocial;
    if (nombre.isEmpty()) {
        MsgWarning(_prompts, QStringLiteral("De introducir al menos el nombre del solicitante."));
        return false;
    }
    if (!PuedeReemplazar(nombre)) {
        MsgBar(QStringLiteral("No se guardaron los datos."));
        return false;
    }
    SalvarDatos(nombre, QString());
    MsgBar(QStringLiteral("Datos guardados correctamente."));
    return true;
}

bool TFPrincipal::PuedeReemplazar(const QString &nombre)
{
    const std::optional<QString> existente = FicheroDatosExistente(nombre);
    if (!existente || (!_ficheroActual.isEmpty() && QFileInfo(*existente) == QFileInfo(_ficheroActual)))
        return true;
    const QString pregunta = QStringLiteral("Ya existe una solicitud con el nombre «%1». ¿Desea reemplazarla?");
    return _prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNo, pregunta.arg(nombre)) == TMsgResult::Yes;
}

void TFPrincipal::SalvarDatos(const QString &sNombre, const QString &)
{
    if (!EsNombreFicheroValido(sNombre))
        throw ETextError(QStringLiteral("Error: 4094. El nombre de la solicitud no es válido como nombre de fichero."));
    // The data folder comes into being with the first application saved.
    QDir().mkpath(GetDataPath());
    const QString fichero = RutaFicheroDatos(sNombre);
    currentZOV->SaveToFile(fichero, kDataFilePassPhrase);
    _ficheroActual = fichero;
    LimpiarModificado();
    // What the file holds is the application now: a removed member stays removed.
    _ventanas.FMiembros->OlvidarBorrado();
}

void TFPrincipal::tbCleanClick()
{
    if (!MsgConfirm(_prompts, QStringLiteral("Esta acción borrará todos los datos que aparecen en pantalla, pero no "
                                             "el fichero de datos guardado. ¿Desea continuar?")))
        return;
    // The application stays open under the same name, and so the same file.
    const QString razonSocial = currentZOV->ZOV.Solicitud.Entidad.RazonSocial;
    currentZOV->ClearZOV();
    currentZOV->ZOV.Solicitud.Entidad.RazonSocial = razonSocial;
    RefrescarPaginas();
    _ventanas.FSolicitud->SetModified(true);
    MostrarPagina(tbSolicitud);
}

void TFPrincipal::tbCheckClick()
{
    if (ValidarDatos())
        MsgInformation(_prompts, QStringLiteral("Los cuestionarios han sido cumplimentados correctamente."));
}

bool TFPrincipal::ValidarPagina(TPaginaCuestionario *pagina, QAction *boton, const QString &generico)
{
    QWidget *campo = pagina->ValidateView();
    if (!campo)
        return true;
    MostrarPagina(boton);
    QString mensaje = pagina->MensajeDeFallo(campo);
    if (mensaje.isEmpty())
        mensaje = generico;
    MsgWarning(_prompts, mensaje);
    EnfocarCampo(campo);
    return false;
}

bool TFPrincipal::ValidarDatos()
{
    ApplyChanges();
    if (!ValidarPagina(_ventanas.FSolicitud, tbSolicitud, ErrorGenerico(TCuestionario::Solicitud)))
        return false;
    if (!ValidarPagina(_ventanas.FSolicitante, tbSolicitante, ErrorGenerico(TCuestionario::Solicitante)))
        return false;
    if (currentZOV->ZOV.Miembros.isEmpty()) {
        MsgWarning(_prompts, SinMiembros());
        MostrarPagina(tbMiembros);
        return false;
    }
    if (!ValidarPagina(_ventanas.FMiembros, tbMiembros, ErrorGenerico(TCuestionario::Miembros)))
        return false;
    if (currentZOV->ZOV.Solicitud.Entidad.CIF.isEmpty()) {
        MsgInformation(_prompts,
                       QStringLiteral("No hay solicitud o no se han introducido los datos mínimos necesarios."));
        return false;
    }
    return true;
}
