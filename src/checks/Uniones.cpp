// SPDX-License-Identifier: EUPL-1.2
#include "Uniones.h"

#include <QtGlobal>

void NombreDesconocido(const char *que, const QString &nombre)
{
    qCritical("TELVO: nombre desconocido (%s): «%s»", que, qUtf8Printable(nombre));
    // In a release build Q_ASSERT_X does nothing, so only the critical log line remains.
    Q_ASSERT_X(false, que, qUtf8Printable(nombre));
}
