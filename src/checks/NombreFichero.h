// SPDX-License-Identifier: EUPL-1.2
#pragma once

// File names made from what the user typed (the applicant's legal name, its
// tax identifier) that any system can create: the entries of the submission
// package and the names the save dialogs propose.

#include <QString>

// How many bytes (UTF-8) a name may hold before its extension: room for any
// extension and for a temporary name within the 255 bytes of Linux and macOS.
inline constexpr qsizetype kMaxBytesNombre = 200;

// nombre + extension as a file name that Linux, macOS and Windows all create
// as it stands. A name that is already such a name comes back byte for byte.
// Otherwise: control characters and < > : " / \ | ? * become "_"; nombre is
// cut to kMaxBytesNombre bytes (never inside a character); a name that ends
// with full stops or blanks loses them; a blank nombre becomes "Solicitud"; a
// Windows device name before the first full stop (CON, PRN, AUX, NUL, COM1 to
// COM9, LPT1 to LPT9, whatever the case) gets "_" after it.
QString NombreFicheroPortable(const QString &nombre, const QString &extension);
