// SPDX-License-Identifier: EUPL-1.2
#include "ZovError.h"

#include "UCrypter.h"

#include <new>

namespace {

// Builds the wrapped message: an outer text "Error: 5001." around an EFileError whose text is "X"
// gives "Error: 5001.\r\nError interno(EFileError): X".
QString Wrapped(const QString &outer, const std::exception &inner)
{
    return outer + QStringLiteral("\r\nError interno(") + ErrorKind(inner) + QStringLiteral("): ") + ErrorText(inner);
}

} // namespace

// The combined text becomes this error's only message, so both Message() and what() return the
// wrapped form.
EZOVError::EZOVError(const QString &outer, const std::exception &inner) : ETextError(Wrapped(outer, inner)) {}

// The first matching cast decides the name. A plain ETextError, or any exception not listed here,
// falls through to "Exception".
QString ErrorKind(const std::exception &error)
{
    if (dynamic_cast<const EZOVError *>(&error))
        return QStringLiteral("EZOVError");
    if (dynamic_cast<const EXMLDocError *>(&error))
        return QStringLiteral("EXMLDocError");
    if (dynamic_cast<const EFileError *>(&error))
        return QStringLiteral("EFileError");
    if (dynamic_cast<const EZipError *>(&error))
        return QStringLiteral("EZipError");
    if (dynamic_cast<const EPaqueteError *>(&error))
        return QStringLiteral("EPaqueteError");
    if (dynamic_cast<const ECrypterError *>(&error))
        return QStringLiteral("ECrypterError");
    // An allocation failure is reported under the name EOutOfMemory.
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return QStringLiteral("EOutOfMemory");
    return QStringLiteral("Exception");
}

QString ErrorText(const std::exception &error)
{
    // Decodes what() as UTF-8, so an ETextError's Spanish message, which is stored as UTF-8, comes
    // back unchanged.
    return QString::fromUtf8(error.what());
}
