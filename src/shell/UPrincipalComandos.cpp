// SPDX-License-Identifier: EUPL-1.2
// The main window's commands on the data folder: load, save, clear and check,
// with the loading and saving of data files they share with the imports.
#include "FicherosDatos.h"
#include "Foco.h"
#include "PaginaCuestionario.h"
#include "Prompts.h"
#include "Recuperacion.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UGestionSolicitudes.h"
#include "UPrincipal.h"
#include "Versiones.h"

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
    // No file yet: a new application under the chosen name, which no other
    // program may open meanwhile either.
    const bool leida = LoadData(fichero);
    if (!leida) {
        const TBloqueoSolicitud bloqueo = BloqueoDe(fichero, nombre);
        currentZOV->ClearZOV();
        currentZOV->ZOV.Solicitud.Entidad.RazonSocial = nombre;
        _ficheroActual.clear();
        _bloqueo = bloqueo;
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
    // A data file of the data folder that another program has open is refused
    // before anything changes; any other file binds the application to none.
    const TBloqueoSolicitud bloqueo = EnCarpetaDatos(argFiledata)
                                          ? BloqueoDe(argFiledata, QFileInfo(argFiledata).completeBaseName())
                                          : TBloqueoSolicitud();
    LeerConservando([&] { currentZOV->ReadFromFile(argFiledata, kDataFilePassPhrase); });
    _ficheroActual = argFiledata;
    _bloqueo = bloqueo;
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
    // Refused before any question when another program has that application open.
    const TBloqueoSolicitud bloqueo = BloqueoParaGuardar(nombre);
    if (!PuedeReemplazar(nombre)) {
        MsgBar(QStringLiteral("No se guardaron los datos."));
        return false;
    }
    const QString sinVersion = SalvarDatos(nombre, QString());
    _bloqueo = bloqueo;
    if (sinVersion.isEmpty())
        MsgBar(QStringLiteral("Datos guardados correctamente."));
    else
        MsgBar(QStringLiteral("Datos guardados correctamente, pero no se ha guardado la versión anterior. ") +
               sinVersion);
    return true;
}

bool TFPrincipal::PuedeReemplazar(const QString &nombre)
{
    const std::optional<QString> existente = FicheroDatosExistente(nombre);
    if (!existente || (!_ficheroActual.isEmpty() && QFileInfo(*existente) == QFileInfo(_ficheroActual)))
        return true;
    return _prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNo, PreguntaReemplazar(nombre)) == TMsgResult::Yes;
}

QString TFPrincipal::SalvarDatos(const QString &sNombre, const QString &)
{
    ComprobarNombreFichero(sNombre);
    // The data folder comes into being with the first application saved.
    QDir().mkpath(GetDataPath());
    const QString fichero = RutaFicheroDatos(sNombre);
    TVersionAlGuardar version(fichero);
    currentZOV->SaveToFile(fichero, kDataFilePassPhrase);
    version.Confirmar();
    _ficheroActual = fichero;
    LimpiarModificado();
    // What the file holds is the application now: a removed member stays removed.
    _ventanas.FMiembros->OlvidarBorrado();
    return version.Aviso();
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
    // What was on screen was given up: no recovery brings it back.
    _recuperacion->Quitar();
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
