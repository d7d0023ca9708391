// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The data files of the data folder, one per application, named after the
// applicant with the extension ".ZOV". Names match whatever their case on
// disk: an application saved as "ACME.ZOV" is found, loaded, replaced and
// deleted as "Acme" or "acme.zov", and no second file appears.

#include <QString>

#include <optional>

// The existing data file of the application named `nombre`, or nothing. An
// exact match is preferred to one that differs only in case.
std::optional<QString> FicheroDatosExistente(const QString &nombre);

// Where the application named `nombre` is read and written: its existing data
// file, else the data folder + `nombre` + ".ZOV".
QString RutaFicheroDatos(const QString &nombre);

// Whether the data file of the application named `nombre` has a name the file
// system takes, with room for the temporary name a save gives it while it
// replaces the file: 248 bytes in UTF-8, ".ZOV" included.
bool CabeEnNombreFichero(const QString &nombre);

// False for a name that cannot be a plain file name in the data folder: empty
// after trimming, "." or "..", holding "/", "\" or a control character, or too
// long (CabeEnNombreFichero).
bool EsNombreFicheroValido(const QString &nombre);
// "Error: 4094. ..." (ETextError) for a name EsNombreFicheroValido refuses.
void ComprobarNombreFichero(const QString &nombre);

// Whether `fichero` lies directly in the data folder (links to the folder resolved).
bool EnCarpetaDatos(const QString &fichero);

// The question before a stored application called `nombre` is replaced by
// another one (a save under its name, a deleted one put back).
QString PreguntaReemplazar(const QString &nombre);
