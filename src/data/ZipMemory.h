// SPDX-License-Identifier: EUPL-1.2
#pragma once

// A file in memory for minizip: the bytes of an archive, written and read
// through minizip's I/O callbacks. minizip seeks back to fill in each local
// header as it writes, and about the archive as it reads, so this is a file,
// not an append-only buffer. Internal to the ZIP writer and reader.

#include <QByteArray>

#include <ioapi.h>

struct TZipMemory
{
    QByteArray bytes;
    qint64 pos = 0;

    // The callbacks over this object, for zipOpen2_64 and unzOpen2_64.
    zlib_filefunc64_def Functions();
};
