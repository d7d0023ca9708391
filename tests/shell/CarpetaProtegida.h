// SPDX-License-Identifier: EUPL-1.2
#pragma once

// While it lives, nothing can be created in or deleted from a folder, as in a
// read-only data folder: by its permissions for a normal user, by the
// immutable attribute for root (whom permissions do not stop). Where neither
// can be set, Activa() is false and the test that needs it skips.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class TCarpetaProtegida
{
public:
    explicit TCarpetaProtegida(const QString &carpeta) : _carpeta(carpeta)
    {
        if (geteuid() == 0)
            _activa = _inmutable = Inmutable(true);
        else
            _activa = QFile::setPermissions(_carpeta, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~TCarpetaProtegida()
    {
        if (_inmutable)
            Inmutable(false);
        else if (_activa)
            QFile::setPermissions(_carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TCarpetaProtegida(const TCarpetaProtegida &) = delete;
    TCarpetaProtegida &operator=(const TCarpetaProtegida &) = delete;

    bool Activa() const { return _activa; }
    // What the file system answers, as the program words it.
    QString Causa() const
    {
        return _inmutable ? QStringLiteral("operación no permitida") : QStringLiteral("permiso denegado");
    }

private:
    bool Inmutable(bool on) const
    {
        const int fd = open(QFile::encodeName(_carpeta).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return ok;
    }

    QString _carpeta;
    bool _activa = false;
    bool _inmutable = false;
};
