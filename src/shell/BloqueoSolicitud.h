// SPDX-License-Identifier: EUPL-1.2
#pragma once

// One program per application. While a program has an application open it
// holds a QLockFile beside the data file: ".NAME.ZOV.lock" (hidden, readable by
// the user only) for "NAME.ZOV", whether the file exists yet or not. Another
// program, or another main window of the same one, that would open that
// application (load it, save under its name, delete it) is refused. A lock left
// by a program that died is taken over without a question: QLockFile finds its
// process gone, or (when the lock cannot be read or its process number was
// reused) nobody holding the file for longer than its stale time; a lock whose
// program still runs is never taken, since that program keeps it locked.

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

class TBloqueoSolicitud
{
public:
    // Holds nothing.
    TBloqueoSolicitud();
    ~TBloqueoSolicitud();
    // Copies share the one lock, which is released with the last of them.
    TBloqueoSolicitud(const TBloqueoSolicitud &);
    TBloqueoSolicitud &operator=(const TBloqueoSolicitud &);

    // Takes the lock of the data file `fichero` of the application `nombre`.
    // ETextError "La solicitud «nombre» está abierta en otro programa TELVO."
    // when someone else holds it. Where no lock can be made at all (a data
    // folder that does not exist yet, or that cannot be written), nothing is
    // held: no program can write that file there either.
    static TBloqueoSolicitud Tomar(const QString &fichero, const QString &nombre);

    // Whether this holds the lock of `fichero`.
    bool De(const QString &fichero) const;
    // The lock file of the data file `fichero`.
    static QString FicheroDeBloqueo(const QString &fichero);

private:
    QString _fichero;
    std::shared_ptr<QLockFile> _cerrojo;
};

// How a dialog takes the lock of an application it is about to change (the
// main window lends the one it holds for the application it has open).
using TBloquear = std::function<TBloqueoSolicitud(const QString &fichero, const QString &nombre)>;
