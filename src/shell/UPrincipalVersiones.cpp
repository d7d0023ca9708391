// SPDX-License-Identifier: EUPL-1.2
// The main window's part in never losing work: one program per application
// (the lock of the open application), the recovery of unsaved edits that a
// program which did not close normally left, and the earlier versions.
#include "DiskFile.h"
#include "FicherosDatos.h"
#include "PaginaCuestionario.h"
#include "Prompts.h"
#include "Recuperacion.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "UPrincipal.h"
#include "UVersiones.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy HH:mm");

} // namespace

TBloqueoSolicitud TFPrincipal::BloqueoDe(const QString &fichero, const QString &nombre) const
{
    return _bloqueo.De(fichero) ? _bloqueo : TBloqueoSolicitud::Tomar(fichero, nombre);
}

TBloqueoSolicitud TFPrincipal::BloqueoParaGuardar(const QString &nombre)
{
    // The name is checked first: a lock is never made outside the data folder.
    ComprobarNombreFichero(nombre);
    QDir().mkpath(GetDataPath());
    return BloqueoDe(RutaFicheroDatos(nombre), nombre);
}

TDatosZOV TFPrincipal::CopiaDeLasPaginas() const
{
    TDatosZOV copia = currentZOV->ZOV;
    bool modificada = false;
    for (const TPaginaCuestionario *pagina : Paginas()) {
        pagina->CopiarEn(copia);
        modificada = modificada || pagina->Modified();
    }
    // As applying the pages would: the control identifier stands for the data
    // as they were.
    if (modificada)
        copia.Solicitud.Control.clear();
    return copia;
}

QString TFPrincipal::FicheroVinculado() const
{
    return !_ficheroActual.isEmpty() && EnCarpetaDatos(_ficheroActual) ? _ficheroActual : QString();
}

QString TFPrincipal::FicheroDeLaSolicitud() const
{
    if (const QString vinculado = FicheroVinculado(); !vinculado.isEmpty())
        return vinculado;
    const QString nombre = currentZOV->ZOV.Solicitud.Entidad.RazonSocial;
    return EsNombreFicheroValido(nombre) ? RutaFicheroDatos(nombre) : QString();
}

// --- Recovery at start-up ---------------------------------------------------------

void TFPrincipal::OfrecerRecuperacion()
{
    RunGuarded(_prompts, [this] {
        // Each is held until the list goes: what is not decided now is offered
        // again at the next start.
        const QList<TRecuperable> recuperables = TRecuperacion::Recuperables();
        for (const TRecuperable &recuperable : recuperables) {
            if (OfrecerRecuperable(recuperable))
                return;
        }
    });
}

bool TFPrincipal::OfrecerRecuperable(const TRecuperable &recuperable)
{
    TDatosRegistroZOV leidos;
    QString nombre;
    bool legible = true;
    try {
        // A reading the user did not ask for: its steps stay off the status bar,
        // and a recovery file that does not read leaves no copy beside it.
        const TMsgBarEnSilencio silencio;
        leidos.ReadFromFile(recuperable.fichero, kDataFilePassPhrase, TCopiaDiagnostico::Ninguna);
        nombre = leidos.ZOV.Solicitud.Entidad.RazonSocial;
    } catch (const std::exception &) {
        legible = false;
    }
    // What cannot be read is not offered, but kept all the same.
    if (legible &&
        _prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNo,
                         QStringLiteral("Se encontraron cambios sin guardar de «%1» (%2). ¿Desea recuperarlos?")
                             .arg(nombre, recuperable.fecha.toString(kFormatoFecha))) == TMsgResult::Yes) {
        RecuperarCambios(recuperable, leidos.ZOV);
        return true;
    }
    try {
        TRecuperacion::Apartar(recuperable, nombre);
        MsgBar(legible ? QStringLiteral("Los cambios sin guardar quedan entre las versiones anteriores.")
                       : QStringLiteral("Una copia de recuperación que no se puede leer queda entre las versiones "
                                        "anteriores."));
    } catch (const EFileError &e) {
        MsgBar(QStringLiteral("La copia de recuperación se queda donde estaba. ") + e.Message());
    }
    return false;
}

void TFPrincipal::RecuperarCambios(const TRecuperable &recuperable, const TDatosZOV &zov)
{
    const QString nombre = zov.Solicitud.Entidad.RazonSocial;
    // Another program may have opened that application since.
    const TBloqueoSolicitud bloqueo =
        recuperable.vinculado.isEmpty() ? TBloqueoSolicitud() : BloqueoDe(recuperable.vinculado, nombre);
    currentZOV->ZOV = zov;
    _ficheroActual = recuperable.vinculado;
    _bloqueo = bloqueo;
    RefrescarPaginas();
    UpdateViewControls();
    MostrarPagina(tbSolicitud);
    // Unsaved edits: the application's file is untouched until the user saves.
    AnotarEdicion();
    _recuperacion->Adoptar(recuperable);
    MsgBar(QStringLiteral("Cambios sin guardar de «%1» recuperados. El fichero de la solicitud no cambia hasta que "
                          "los guarde.")
               .arg(nombre));
}

// --- Earlier versions ----------------------------------------------------------------

void TFPrincipal::mnuVersionesClick()
{
    TFVersiones versiones(_prompts, QFileInfo(FicheroDeLaSolicitud()).fileName(),
                          std::bind_front(&TFPrincipal::BloqueoDe, this), this);
    if (_prompts.RunModal(versiones) == QDialog::Accepted && versiones.Elegida())
        AbrirVersion(*versiones.Elegida());
}

void TFPrincipal::AbrirVersion(const TVersion &version)
{
    // Read before the question: saving the pending edits may remove the oldest version.
    const QByteArray bytes = ReadWholeFile(version.fichero, kMaxDataFileSize);
    if (!GuardarPendientes()) {
        MsgBar(QStringLiteral("No se abrió la versión."));
        return;
    }
    LeerConservando([&] {
        currentZOV->ReadDataBytes(bytes, kDataFilePassPhrase);
        currentZOV->ParserXmlToZOV();
    });
    RefrescarPaginas();
    UpdateViewControls();
    MostrarPagina(tbSolicitud);
    AnotarEdicion();
    MsgBar(QStringLiteral("Versión del %1 abierta. El fichero de la solicitud no cambia hasta que la guarde.")
               .arg(version.fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
    AvisarSustituidos();
}
