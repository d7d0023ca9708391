// SPDX-License-Identifier: EUPL-1.2
#include "ZipWriter.h"

#include "Cp1252.h"
#include "ZipMemory.h"
#include "ZovError.h"

#include <zip.h>
#include <zlib.h>

#include <limits>

namespace {

// The level and memory level are used by RawDeflate and also passed to minizip, which in raw mode
// only records them.
constexpr int kLevel = 6;
constexpr int kMemLevel = 8;
constexpr uLong kVersionMadeBy = 20;
// General-purpose bit 11: the name is UTF-8.
constexpr uLong kUtf8NameFlag = 0x0800;

[[noreturn]] void Fail(const QString &what, int code)
{
    throw EZipError(QStringLiteral("%1 (código %2).").arg(what).arg(code));
}

} // namespace

QByteArray StoredZipName(const QString &name)
{
    // For a plain-ASCII name, Latin-1 bytes equal its ASCII bytes.
    return Cp1252::IsPlainAscii(name) ? name.toLatin1() : Cp1252::Restrict(name).toUtf8();
}

QByteArray RawDeflate(const QByteArray &data)
{
    z_stream z{};
    // Negative window bits: a raw deflate stream, without the zlib header and trailer.
    int rc = deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK)
        Fail(QStringLiteral("No se pudo preparar la compresión"), rc);
    // deflateBound is large enough for the whole stream, so one Z_FINISH call must reach
    // Z_STREAM_END; anything else is reported as a failure.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    // zlib only reads the input; its API predates const.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    rc = deflate(&z, Z_FINISH);
    // total_out is read before deflateEnd frees the stream.
    const uLong produced = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        Fail(QStringLiteral("No se pudo comprimir el contenido"), rc);
    out.truncate(qsizetype(produced));
    return out;
}

TZipWriter::TZipWriter() : _memory(std::make_unique<TZipMemory>())
{
    zlib_filefunc64_def io = _memory->Functions();
    // APPEND_STATUS_CREATE starts a new archive in the empty memory file.
    _zip = zipOpen2_64("zip", APPEND_STATUS_CREATE, nullptr, &io);
    if (!_zip)
        Fail(QStringLiteral("No se pudo crear el fichero zip"), ZIP_INTERNALERROR);
}

TZipWriter::~TZipWriter()
{
    // An archive never finished is closed without reporting errors. Finish clears _zip, so the
    // archive is not closed twice.
    if (_zip)
        zipClose(_zip, nullptr);
}

void TZipWriter::Add(const QString &name, const QByteArray &content)
{
    // The same test chooses both the stored bytes and whether the UTF-8 flag is set.
    const bool ascii = Cp1252::IsPlainAscii(name);
    const QByteArray stored = StoredZipName(name);
    // minizip takes the name as a C string and stores its length in 16 bits.
    if (stored.isEmpty() || stored.contains('\0') || stored.size() > 0xFFFF)
        throw EZipError(QStringLiteral("El nombre «%1» no es válido en un fichero zip.").arg(name));
    // zlib takes the input length as uInt, so larger content cannot go through RawDeflate.
    if (content.size() > qsizetype(std::numeric_limits<uInt>::max()))
        Fail(QStringLiteral("El contenido de «%1» es demasiado grande").arg(name), ZIP_PARAMERROR);

    const QByteArray deflated = RawDeflate(content);
    // The CRC-32 is that of the uncompressed content, given to minizip at the raw close together
    // with the uncompressed size.
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef *>(content.constData()), size_t(content.size()));

    zip_fileinfo info{};
    info.dosDate = kDosStamp;
    // Raw mode: minizip writes the deflated bytes as given and takes the CRC and
    // size from the close; it then marks no entry as text (internal attribute 0).
    int rc = zipOpenNewFileInZip4_64(_zip, stored.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     kLevel, 1, -MAX_WBITS, kMemLevel, Z_DEFAULT_STRATEGY, nullptr, 0, kVersionMadeBy,
                                     ascii ? 0 : kUtf8NameFlag, 0);
    if (rc == ZIP_OK && !deflated.isEmpty())
        rc = zipWriteInFileInZip(_zip, deflated.constData(), unsigned(deflated.size()));
    if (rc == ZIP_OK)
        rc = zipCloseFileInZipRaw64(_zip, ZPOS64_T(content.size()), crc);
    if (rc != ZIP_OK)
        Fail(QStringLiteral("No se pudo añadir «%1» al fichero zip").arg(name), rc);
}

QByteArray TZipWriter::Finish()
{
    // Finish is the last call: it leaves no archive handle, and the bytes are moved out of the
    // memory file.
    const int rc = zipClose(_zip, nullptr);
    _zip = nullptr;
    if (rc != ZIP_OK)
        Fail(QStringLiteral("No se pudo cerrar el fichero zip"), rc);
    return std::move(_memory->bytes);
}
