// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The entries of a ZIP archive read back with minizip, as a program that
// extracts it would: every entry in the order of the central directory,
// inflated whole and held to the size and the CRC-32 its headers give.
// Errors are EZipError, naming the entry and what failed.

#include <QByteArray>
#include <QList>

struct TZipEntry
{
    QByteArray storedName; // the name as the archive stores it (see StoredZipName)
    QByteArray content;    // inflated
};

QList<TZipEntry> ReadZipEntries(const QByteArray &archive);
