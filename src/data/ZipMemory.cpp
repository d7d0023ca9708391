// SPDX-License-Identifier: EUPL-1.2
#include "ZipMemory.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

TZipMemory &Of(voidpf stream)
{
    return *static_cast<TZipMemory *>(stream);
}

// The stream every other callback receives is the TZipMemory that Functions put in opaque; the
// name and mode are not used.
voidpf Open(voidpf opaque, const void *, int)
{
    return opaque;
}

// The write goes at pos, overwriting when minizip has sought back, and grows the bytes past their
// end. For example, 30 bytes at pos 10 of a 20-byte file give 40 bytes.
uLong Write(voidpf, voidpf stream, const void *buf, uLong size)
{
    TZipMemory &m = Of(stream);
    try {
        const qint64 end = m.pos + qint64(size);
        if (end > m.bytes.size())
            m.bytes.resize(end);
        std::memcpy(m.bytes.data() + m.pos, buf, size);
        m.pos = end;
        return size;
    } catch (...) {
        return 0; // out of memory: minizip sees a short write and fails
    }
}

// Near the end, a read is short; at or past the end it reads 0.
uLong Read(voidpf, voidpf stream, void *buf, uLong size)
{
    TZipMemory &m = Of(stream);
    const qint64 available = std::max<qint64>(0, m.bytes.size() - m.pos);
    const qint64 n = std::min<qint64>(available, qint64(size));
    std::memcpy(buf, m.bytes.constData() + m.pos, size_t(n));
    m.pos += n;
    return uLong(n);
}

ZPOS64_T Tell(voidpf, voidpf stream)
{
    return ZPOS64_T(Of(stream).pos);
}

long Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    TZipMemory &m = Of(stream);
    // The index is the origin: 0, 1, 2. The offset cap keeps base plus offset from overflowing. A
    // target may equal the size but not exceed it.
    const qint64 bases[] = {0, m.pos, m.bytes.size()}; // SEEK_SET, SEEK_CUR, SEEK_END
    if (origin < 0 || origin > 2 || offset > ZPOS64_T(std::numeric_limits<qint64>::max() / 2))
        return -1;
    const qint64 target = bases[origin] + qint64(offset);
    if (target < 0 || target > m.bytes.size())
        return -1;
    m.pos = target;
    return 0;
}

// There is nothing to release and no error state to report.
int Close(voidpf, voidpf)
{
    return 0;
}

int Error(voidpf, voidpf)
{
    return 0;
}

} // namespace

zlib_filefunc64_def TZipMemory::Functions()
{
    zlib_filefunc64_def io{};
    io.zopen64_file = &Open;
    io.zread_file = &Read;
    io.zwrite_file = &Write;
    io.ztell64_file = &Tell;
    io.zseek64_file = &Seek;
    io.zclose_file = &Close;
    io.zerror_file = &Error;
    io.opaque = this;
    return io;
}
