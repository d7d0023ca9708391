// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The earlier versions of the applications and the deleted applications: data
// files as they were (enciphered, byte for byte), in the hidden folder
// ".versiones" of the data folder, one folder per data file; only the user may
// enter these folders, and only the user may read the files.
//
//   .versiones/ACME.ZOV/2026-12-12 10.42.05.ZOV                 a save replaced it
//   .versiones/ACME.ZOV/2026-12-12 10.42.05 (sin guardar).ZOV   unsaved changes a
//                              program left and the user did not recover
//   .versiones/ACME.ZOV/2026-12-12 10.42.05 (eliminada).ZOV     deleted from the
//                              application list
//
// The date and time are those of the bytes (when they were written, local
// time); a second one in the same second gets "-2" after the time, a third
// "-3". Of each application the last kVersionesGuardadas versions (saved and
// unsaved together) are kept, and as many deleted files; older ones are
// removed. Files named otherwise are neither listed nor removed.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

enum class TTipoVersion
{
    Guardada,
    SinGuardar,
    Eliminada,
};

struct TVersion
{
    QString fichero;   // where it is
    QString solicitud; // the data file it is a version of: "ACME.ZOV"
    QDateTime fecha;
    int orden = 1; // 2, 3... for the second, third of the same second
    TTipoVersion tipo = TTipoVersion::Guardada;

    // The application's name: the data file's without its extension.
    QString Nombre() const;
};

inline constexpr int kVersionesGuardadas = 10;

// The folder of the versions; it may not exist yet.
QString CarpetaVersiones();
// The folders in it, one per data file.
QStringList CarpetasDeVersiones();

// The versions (saved and unsaved) of the data file named `solicitud`
// ("ACME.ZOV"), newest first.
QList<TVersion> VersionesDe(const QString &solicitud);
// The deleted applications' files, newest first.
QList<TVersion> SolicitudesEliminadas();

// Keeps `bytes` as a version of kind `tipo` of the data file named
// `solicitud`, written at `fecha`; the path of the new version. EFileError when
// it cannot be written.
QString GuardarVersion(const QString &solicitud, const QByteArray &bytes, const QDateTime &fecha, TTipoVersion tipo);
// Removes the oldest versions of `solicitud` beyond the last
// kVersionesGuardadas of each kind (saved and unsaved together; deleted).
void PodarVersiones(const QString &solicitud);

// What a save keeps of the data file it replaces: the version is made before
// the save, so that no moment passes without one, and goes again when the save
// fails or writes the very same bytes.
class TVersionAlGuardar
{
public:
    // Keeps the data file `fichero`, when there is one, as a version. Never
    // throws: Aviso says why no version could be kept.
    explicit TVersionAlGuardar(const QString &fichero);
    // Without Confirmar (the save failed) the version goes again.
    ~TVersionAlGuardar();
    TVersionAlGuardar(const TVersionAlGuardar &) = delete;
    TVersionAlGuardar &operator=(const TVersionAlGuardar &) = delete;

    // The save is done: the version stays, and the oldest beyond the last ten
    // go, unless the file holds the same bytes as before.
    void Confirmar();
    // Why the file could not be kept (the cause, as the file helpers say it),
    // or empty.
    const QString &Aviso() const { return _aviso; }

private:
    QString _fichero;
    QByteArray _anteriores;
    QString _version;
    QString _aviso;
    bool _confirmada = false;
};

// Deletes the data file `fichero` by moving it among the versions as deleted.
// EFileError when the data folder does not let it be deleted, or it cannot be
// kept; then it stays where it is.
void EliminarSolicitud(const QString &fichero);
// Puts a deleted application's file back as the data file `destino` with its
// date, replacing what is there (which a save would keep as a version, and so
// does this); the version leaves the versions. EFileError when it cannot be
// written; then nothing changed.
void RestaurarEliminada(const TVersion &version, const QString &destino);
