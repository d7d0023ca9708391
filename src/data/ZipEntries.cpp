// SPDX-License-Identifier: EUPL-1.2
#include "ZipEntries.h"

#include "ZipMemory.h"
#include "ZovError.h"

#include <unzip.h>

#include <algorithm>
#include <memory>

namespace {

// The inflated bytes are read in pieces of this size, so that a header that
// claims a huge size allocates nothing it does not fill.
constexpr qsizetype kPieza = 1 << 16;

// The minizip or zlib code is appended to the message, as in "… (código -3).", so that a failure
// can be traced to the call that returned it.
[[noreturn]] void Fail(const QString &what, int code)
{
    throw EZipError(QStringLiteral("%1 (código %2).").arg(what, QString::number(code)));
}

// Used only for messages: the stored bytes are read as UTF-8 whether or not the entry carries the
// UTF-8 flag.
QString Nombre(const QByteArray &stored)
{
    return QString::fromUtf8(stored);
}

// Deleter that lets TZip call unzClose on every way out of ReadZipEntries, thrown errors included.
struct TCerrarZip
{
    void operator()(void *zip) const { unzClose(zip); }
};
using TZip = std::unique_ptr<void, TCerrarZip>;

// The content of the entry open in zip: exactly `size` bytes.
QByteArray Inflar(unzFile zip, const QByteArray &name, ZPOS64_T size)
{
    QByteArray content;
    // The reservation is capped at 256 pieces (16 MiB), so a header claiming 4 GiB reserves only
    // 16 MiB and the rest grows as bytes really arrive.
    content.reserve(qsizetype(std::min<ZPOS64_T>(size, ZPOS64_T(kPieza) * 256)));
    for (;;) {
        const qsizetype at = content.size();
        // The buffer grows by one piece, is read into, then shrinks to what was read (nothing on
        // an error). For example, a 100000-byte entry reads 65536, then 34464, then 0, which ends
        // the loop.
        content.resize(at + kPieza);
        const int n = unzReadCurrentFile(zip, content.data() + at, unsigned(kPieza));
        content.resize(at + std::max(n, 0));
        if (n < 0)
            Fail(QStringLiteral("La entrada «%1» del fichero zip no se puede descomprimir").arg(Nombre(name)), n);
        if (n == 0)
            break;
    }
    // The loop reads until minizip reports the end, not until `size`, so an entry that inflates to
    // more or fewer bytes than its header says is caught here.
    if (ZPOS64_T(content.size()) != size)
        throw EZipError(QStringLiteral("La entrada «%1» del fichero zip tiene %2 bytes y su cabecera dice %3.")
                            .arg(Nombre(name))
                            .arg(content.size())
                            .arg(size));
    return content;
}

TZipEntry LeerEntrada(unzFile zip)
{
    unz_file_info64 info{};
    // The first call only learns the length of the name; the second fills a buffer of exactly that
    // length.
    int rc = unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    TZipEntry entry;
    if (rc == UNZ_OK) {
        entry.storedName.resize(qsizetype(info.size_filename));
        rc = unzGetCurrentFileInfo64(zip, nullptr, entry.storedName.data(), uLong(entry.storedName.size()), nullptr, 0,
                                     nullptr, 0);
    }
    if (rc != UNZ_OK)
        Fail(QStringLiteral("El directorio del fichero zip no se puede leer"), rc);
    // Opening checks the local header against the central directory.
    rc = unzOpenCurrentFile(zip);
    if (rc != UNZ_OK)
        Fail(
            QStringLiteral("La cabecera de la entrada «%1» del fichero zip no es válida").arg(Nombre(entry.storedName)),
            rc);
    try {
        entry.content = Inflar(zip, entry.storedName, info.uncompressed_size);
    } catch (...) {
        // The entry is closed before the error leaves, so the archive has no entry open when TZip
        // closes it.
        unzCloseCurrentFile(zip);
        throw;
    }
    // Closing an entry read to its end compares the CRC-32 of what was inflated.
    rc = unzCloseCurrentFile(zip);
    if (rc == UNZ_CRCERROR)
        throw EZipError(QStringLiteral("El contenido de la entrada «%1» del fichero zip no coincide con su CRC.")
                            .arg(Nombre(entry.storedName)));
    if (rc != UNZ_OK)
        Fail(QStringLiteral("La entrada «%1» del fichero zip no se puede descomprimir").arg(Nombre(entry.storedName)),
             rc);
    return entry;
}

} // namespace

QList<TZipEntry> ReadZipEntries(const QByteArray &archive)
{
    // memory is declared before zip so that it is destroyed after it: unzClose still calls back
    // into it through io.
    TZipMemory memory{archive};
    zlib_filefunc64_def io = memory.Functions();
    // The path is ignored by the Open callback, which hands back the TZipMemory.
    const TZip zip(unzOpen2_64("zip", &io));
    if (!zip)
        throw EZipError(QStringLiteral("No es un fichero zip que se pueda leer."));
    unz_global_info64 global{};
    int rc = unzGetGlobalInfo64(zip.get(), &global);
    if (rc != UNZ_OK)
        Fail(QStringLiteral("El directorio del fichero zip no se puede leer"), rc);
    QList<TZipEntry> entries;
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        // Entries are visited in central-directory order, up to the count the end record gives.
        rc = i == 0 ? unzGoToFirstFile(zip.get()) : unzGoToNextFile(zip.get());
        if (rc != UNZ_OK)
            Fail(QStringLiteral("El directorio del fichero zip no se puede leer"), rc);
        entries.append(LeerEntrada(zip.get()));
    }
    return entries;
}
