// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The submission package read back from the bytes of its file and held to
// the records it was written from (the PDF entry's own check needs Qt PDF and
// lives with the printed forms).

#include "ZovRecords.h"

#include <QByteArray>

struct TPaqueteLeido
{
    TDatosZOV registros; // what the XML entry reads back into
    QByteArray pdf;      // the PDF entry, inflated
};

// Reads the package `zip` written from the records `escritos` and checks
// that it holds exactly the XML entry and the PDF entry, named as the package
// names them, each inflating to its size with its CRC-32, and that the XML
// entry reads back into a fresh data object whose records equal, part by
// part, what the written records read back as. Reading writes no status
// message. Any failure is an EPaqueteError (or EZipError) naming what failed.
TPaqueteLeido LeerPaquete(const QByteArray &zip, const TDatosZOV &escritos);
