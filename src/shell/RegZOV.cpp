// SPDX-License-Identifier: EUPL-1.2
#include "RegZOV.h"

#include "Apertura.h"
#include "DiskFile.h"
#include "PromptsQt.h"
#include "Recuperacion.h"
#include "Splash.h"
#include "UAcercaDe.h"
#include "UAuxiliar.h"
#include "UGestionSolicitudes.h"
#include "UParticipantes.h"
#include "UPrincipal.h"
#include "UQRParticipantes.h"
#include "UQRSolicitante.h"
#include "UQRSolicitud.h"
#include "USolicitante.h"
#include "USolicitud.h"
#include "UTipoSolicitud.h"
#include "Versiones.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

TVentanasPrograma::TVentanasPrograma() = default;
TVentanasPrograma::TVentanasPrograma(TVentanasPrograma &&) noexcept = default;
TVentanasPrograma &TVentanasPrograma::operator=(TVentanasPrograma &&) noexcept = default;
TVentanasPrograma::~TVentanasPrograma() = default;

TVentanasPrograma CrearVentanas(TPrompts &prompts, const std::function<void(int)> &progreso)
{
    const auto avanzar = [&](int posicion) {
        if (progreso)
            progreso(posicion);
    };
    TVentanasPrograma v;
    // First the main window: it creates the data object and the status bar
    // that every later window writes to.
    v.FPrincipal = std::make_unique<TFPrincipal>(prompts);
    TFPrincipal *principal = v.FPrincipal.get();
    v.FAcercaDe = new TFAcercaDe(principal);
    v.FTipoSolicitud = new TFTipoSolicitud(principal);
    avanzar(4);
    // The printed form of each page is created after it.
    v.FSolicitud = new TFSolicitud(prompts, principal->PanelPaginas());
    v.FQRSolicitud = std::make_unique<TFQRSolicitud>();
    avanzar(6);
    v.FSolicitante = new TFSolicitante(prompts, principal->PanelPaginas());
    v.FQRSolicitante = std::make_unique<TFQRSolicitante>();
    avanzar(8);
    v.FMiembros = new TFMiembros(prompts, principal->PanelPaginas());
    v.FQRMiembros = std::make_unique<TFQRMiembros>();
    avanzar(10);
    v.FSolicitudes = new TFSolicitudes(prompts, principal);
    principal->SetVentanas({v.FSolicitud, v.FSolicitante, v.FMiembros, v.FSolicitudes, v.FAcercaDe,
                            v.FQRSolicitud.get(), v.FQRSolicitante.get(), v.FQRMiembros.get()});
    principal->SetFormData();
    // The pages wrote their loading messages when they took the empty data
    // object; nothing has been loaded yet.
    MsgBar(QStringLiteral("Aplicación iniciada."));
    QuitarRestosDeGuardados();
    return v;
}

void QuitarRestosDeGuardados()
{
    // The data folder, and the hidden ones of the recovery files and the versions.
    int restos = 0;
    for (const QString &carpeta : QStringList{LocalAppDataPath(), TRecuperacion::Carpeta()} + CarpetasDeVersiones())
        restos += RemoveAbandonedTemporaryFiles(carpeta);
    if (restos == 1)
        MsgBar(QStringLiteral("Se ha borrado 1 copia temporal que dejó un guardado interrumpido."));
    else if (restos > 1)
        MsgBar(QStringLiteral("Se han borrado %1 copias temporales que dejaron guardados interrumpidos.").arg(restos));
}

std::unique_ptr<QTranslator> TraduccionQt()
{
    auto traductor = std::make_unique<QTranslator>();
    if (!traductor->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return traductor;
}

void PrepararAplicacion(QApplication &app)
{
    if (std::unique_ptr<QTranslator> traductor = TraduccionQt()) {
        traductor->setParent(&app);
        QApplication::installTranslator(traductor.release());
    }
    // Dates and numbers in Qt's own widgets and dialogs are Spanish too.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // No application display name: the window manager would append it to
    // every title ("... - TELVO").
}

void AbrirDeLineaDeOrdenes(TFPrincipal &principal, const QStringList &argumentos, QTextStream &avisos)
{
    const TArgumentos leidos = LeerArgumentos(argumentos);
    for (const QString &aviso : leidos.avisos)
        avisos << aviso << Qt::endl;
    if (leidos.fichero)
        QMetaObject::invokeMethod(
            &principal, [&principal, fichero = *leidos.fichero] { principal.AbrirFichero(fichero); },
            Qt::QueuedConnection);
}

int RegZOV(QApplication &app)
{
    PrepararAplicacion(app);
    TQtPrompts prompts;
    TFSplash splash;
    splash.show();
    QApplication::processEvents();
    splash.repaint();
    splash.Timer()->start();
    splash.SetProgreso(2);

    TVentanasPrograma ventanas = CrearVentanas(prompts, [&](int p) { splash.SetProgreso(p); });
    prompts.SetVentanaPrincipal(ventanas.FPrincipal.get());
    ventanas.FPrincipal->show();
    // Once the window shows: the unsaved changes a program that did not close
    // normally left, then the file named on the command line.
    QMetaObject::invokeMethod(
        ventanas.FPrincipal.get(), [principal = ventanas.FPrincipal.get()] { principal->OfrecerRecuperacion(); },
        Qt::QueuedConnection);
    QTextStream errores(stderr);
    AbrirDeLineaDeOrdenes(*ventanas.FPrincipal, QApplication::arguments().mid(1), errores);
    // The splash stays on top until its timer's first tick closes it.
    splash.raise();
    return app.exec();
}
