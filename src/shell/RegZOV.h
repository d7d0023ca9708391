// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The program's start-up: every window is created once, in a fixed order,
// while the splash shows the progress; then the main window hands the data
// object to the forms and the user-interface loop runs until it closes.

#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class QTextStream;
class QTranslator;
class TFAcercaDe;
class TFMiembros;
class TFPrincipal;
class TFQRMiembros;
class TFQRSolicitante;
class TFQRSolicitud;
class TFSolicitante;
class TFSolicitud;
class TFSolicitudes;
class TFTipoSolicitud;
class TPrompts;

// The program's windows and printed forms. The main window owns the other
// windows (as Qt children); the printed forms go before it.
struct TVentanasPrograma
{
    std::unique_ptr<TFPrincipal> FPrincipal;
    std::unique_ptr<TFQRSolicitud> FQRSolicitud;
    std::unique_ptr<TFQRSolicitante> FQRSolicitante;
    std::unique_ptr<TFQRMiembros> FQRMiembros;
    TFAcercaDe *FAcercaDe = nullptr;
    TFTipoSolicitud *FTipoSolicitud = nullptr;
    TFSolicitud *FSolicitud = nullptr;
    TFSolicitante *FSolicitante = nullptr;
    TFMiembros *FMiembros = nullptr;
    TFSolicitudes *FSolicitudes = nullptr;

    TVentanasPrograma();
    TVentanasPrograma(TVentanasPrograma &&) noexcept;
    TVentanasPrograma &operator=(TVentanasPrograma &&) noexcept;
    ~TVentanasPrograma();
};

// Creates the windows in their order and ends with SetFormData, then clears
// the data folder of what interrupted saves left (QuitarRestosDeGuardados).
// `progreso` is told 4, 6, 8 and 10 as the groups of windows exist.
TVentanasPrograma CrearVentanas(TPrompts &prompts, const std::function<void(int)> &progreso);

// Removes from the data folder, and from its hidden folders of recovery files
// and versions, the temporary files that saves killed in the middle left
// (RemoveAbandonedTemporaryFiles), and says in the status bar how many, when
// there were any.
void QuitarRestosDeGuardados();

// Qt's Spanish translation of its own texts (file dialogs, standard buttons,
// context menus), or nullptr when the translations are not installed.
std::unique_ptr<QTranslator> TraduccionQt();

// The settings of the whole program, made once before any window: Qt's own
// texts in Spanish where installed, Spanish forms of dates and numbers in Qt's
// widgets, and window titles exactly as each window sets them.
void PrepararAplicacion(QApplication &app);

// The command line's part in the start-up (the arguments after the program's
// name): one line on `avisos` for each argument ignored; the file it names is
// handed to the main window's AbrirFichero once the user-interface loop runs.
void AbrirDeLineaDeOrdenes(TFPrincipal &principal, const QStringList &argumentos, QTextStream &avisos);

// Runs the program; the exit code of the user-interface loop.
int RegZOV(QApplication &app);
