// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The check of a submission package once it is written: it is read back from
// the disk and held to the records it was written from, its PDF opened as a
// PDF reader opens it; then the summary the user sees before handing it in.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

struct TDatosZOV;

// What the check found in a package that passed it.
struct TResumenPaquete
{
    QString fichero;
    QString razonSocial;
    QString cif;
    qsizetype miembros = 0;
    int paginas = 0; // of the PDF
    qint64 bytes = 0;
    QString sha256;       // of the whole file, hexadecimal in lower case
    QImage primeraPagina; // the PDF's first page, when a size was asked for
};

// Reads the package `fichero` from the disk and checks it against the
// records `escritos` it was written from: the entries and the XML entry as
// LeerPaquete checks them; then the PDF entry opens (Qt PDF) and has one page
// of the application form, two of the applicant questionnaire and one per
// member, each of the size the PDF gives a page image (596 x 842 points).
// With a size for the picture, the first page is rendered to fit it. Any
// failure is an error naming what failed (EPaqueteError, or the EFileError of
// a file that cannot be read).
TResumenPaquete ComprobarPaquete(const QString &fichero, const TDatosZOV &escritos, const QSize &miniatura = {});

// ComprobarPaquete of a package just written. A package that fails its check
// must not stay where the user would hand it in: it is removed, and the
// EPaqueteError says so before what failed.
TResumenPaquete ComprobarPaqueteEscrito(const QString &fichero, const TDatosZOV &escritos, const QSize &miniatura = {});

// The summary as the program and telvo-cli show it under the package's name:
// label and value, in order.
QList<std::pair<QString, QString>> LineasResumen(const TResumenPaquete &resumen);
