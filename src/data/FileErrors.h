// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The Spanish messages of the file helpers: what could not be done, to which
// file, and why. Private to the data layer's file helpers.

#include <QString>

// What was being done when a file operation failed.
enum class TFileStep
{
    Create,  // "No se puede crear el fichero «%1»: %2."
    Write,   // "No se puede escribir el fichero «%1»: %2."
    Replace, // "No se puede guardar el fichero «%1»: %2."
    Read,    // "No se puede leer el fichero «%1»: %2."
    Folder,  // "No se puede crear la carpeta «%1»: %2."
    Remove,  // "No se puede borrar el fichero «%1»: %2."
};

// The Spanish text of a system error number; the system's own text for the
// causes a user is unlikely to meet.
QString CauseOfError(int error);

// The Spanish text of a cause Qt reports as text (the system's English text of
// an error number, or one of Qt's own).
QString SpanishCause(const QString &systemText);

// Throws EFileError: the step, the file (in the system's notation) and the cause.
[[noreturn]] void FailOnFile(TFileStep step, const QString &fileName, const QString &cause);
