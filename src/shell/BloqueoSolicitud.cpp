// SPDX-License-Identifier: EUPL-1.2
#include "BloqueoSolicitud.h"

#include "ZovError.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

TBloqueoSolicitud::TBloqueoSolicitud() = default;
TBloqueoSolicitud::~TBloqueoSolicitud() = default;
TBloqueoSolicitud::TBloqueoSolicitud(const TBloqueoSolicitud &) = default;
TBloqueoSolicitud &TBloqueoSolicitud::operator=(const TBloqueoSolicitud &) = default;

QString TBloqueoSolicitud::FicheroDeBloqueo(const QString &fichero)
{
    const QFileInfo datos(fichero);
    return datos.absolutePath() + QStringLiteral("/.") + datos.fileName() + QStringLiteral(".lock");
}

TBloqueoSolicitud TBloqueoSolicitud::Tomar(const QString &fichero, const QString &nombre)
{
    const QString bloqueo = FicheroDeBloqueo(fichero);
    auto cerrojo = std::make_shared<QLockFile>(bloqueo);
    // No waiting: the other program may keep the application open for hours.
    if (!cerrojo->tryLock(0)) {
        if (cerrojo->error() == QLockFile::LockFailedError)
            throw ETextError(QStringLiteral("La solicitud «%1» está abierta en otro programa TELVO.").arg(nombre));
        return {};
    }
    // It says only which program holds it, but like everything beside the data
    // files it is the user's alone.
    QFile::setPermissions(bloqueo, QFile::ReadOwner | QFile::WriteOwner);
    TBloqueoSolicitud tomado;
    tomado._fichero = QFileInfo(fichero).absoluteFilePath();
    tomado._cerrojo = std::move(cerrojo);
    return tomado;
}

bool TBloqueoSolicitud::De(const QString &fichero) const
{
    return _cerrojo && QFileInfo(fichero).absoluteFilePath() == _fichero;
}
