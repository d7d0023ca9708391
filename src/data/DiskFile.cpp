// SPDX-License-Identifier: EUPL-1.2
#include "DiskFile.h"

#include "FileErrors.h"
#include "UAuxiliar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most asked of one read call; ReadWholeFile asks for less when fewer bytes are left before
// its limit.
constexpr qint64 kReadChunk = qint64(1) << 20;

// Opens a regular file to read it. Opening does not wait: a named pipe planted
// at the name would otherwise keep the program waiting for a writer. A folder,
// a pipe or a device is refused with its cause.
void OpenRegularFile(QFile &file, const QString &fileName)
{
    // O_NONBLOCK lets the open return at once even on a named pipe, and O_CLOEXEC keeps the
    // descriptor out of started processes. FailOnFile never returns, so the code below always has
    // a valid descriptor.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        FailOnFile(TFileStep::Read, fileName, CauseOfError(errno));
    struct stat st = {};
    const bool stated = ::fstat(fd, &st) == 0;
    // errno is saved at once because the ::close on the failure path may overwrite it before the
    // message is built.
    const int error = errno;
    // A folder is reported with the EISDIR text, and a pipe, a device or a socket with the fixed
    // message.
    if (!stated || !S_ISREG(st.st_mode)) {
        ::close(fd);
        FailOnFile(TFileStep::Read, fileName,
                   !stated               ? CauseOfError(error)
                   : S_ISDIR(st.st_mode) ? CauseOfError(EISDIR)
                                         : QStringLiteral("no es un fichero normal"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor was set back to blocking just before, so reads wait for data. With
    // AutoCloseHandle the QFile owns the descriptor only once open succeeds; on failure it is
    // closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        FailOnFile(TFileStep::Read, fileName, SpanishCause(file.errorString()));
    }
}

} // namespace

// If Write or Commit throws, the destructor of file runs as the exception leaves, and the previous
// file stays as it was.
void SaveBytes(const QString &fileName, const QByteArray &bytes, TFileAccess access, TReplaces replaces)
{
    TAtomicFile file(fileName, access, replaces);
    file.Write(bytes);
    file.Commit();
}

void WriteAll(QIODevice &device, const QByteArray &bytes, const QString &fileName)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was written. A
        // result of 0 also fails, or the loop would never end.
        const qint64 written = device.write(data, left);
        if (written <= 0)
            FailOnFile(TFileStep::Write, fileName, SpanishCause(device.errorString()));
        data += written;
        left -= written;
    }
}

QByteArray ReadWholeFile(const QString &fileName, qint64 maxSize)
{
    QFile file;
    OpenRegularFile(file, fileName);
    // Built once for both checks: the size before reading and the bytes actually read.
    const QString tooLarge = QStringLiteral("es mayor de %1 bytes").arg(maxSize);
    if (file.size() > maxSize)
        FailOnFile(TFileStep::Read, fileName, tooLarge);
    // In chunks, so that a file that grows while it is read is cut at the limit.
    QByteArray bytes;
    // At most maxSize + 1 bytes are ever read, and that extra byte shows that the file grew. With
    // maxSize 10 and a file that grew to 15, the first read asks for min(1 MiB, 11) = 11 bytes,
    // the loop stops, and the check below fails.
    while (bytes.size() <= maxSize) {
        const QByteArray chunk = file.read(std::min(kReadChunk, maxSize + 1 - bytes.size()));
        if (file.error() != QFileDevice::NoError)
            FailOnFile(TFileStep::Read, fileName, SpanishCause(file.errorString()));
        // An empty chunk with no error is the end of the file.
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > maxSize)
        FailOnFile(TFileStep::Read, fileName, tooLarge);
    return bytes;
}

void RemoveFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.remove())
        FailOnFile(TFileStep::Remove, fileName, SpanishCause(file.errorString()));
}

void CheckRemovable(const QString &fileName)
{
    // Deleting an entry needs write and search permission on its folder, not on the file;
    // AT_EACCESS checks them with the effective user and group.
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    if (faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        FailOnFile(TFileStep::Remove, fileName, CauseOfError(errno));
}

void MakePrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // The result is not checked: a parent that could not be made shows up as the mkdir error
    // below.
    QDir().mkpath(info.absolutePath());
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    constexpr mode_t kOwnerOnly = S_IRWXU;
    // A new folder gets 0700, and the umask can only take bits away from it.
    if (mkdir(path.constData(), kOwnerOnly) == 0)
        return;
    // EEXIST means something already stands at the name; the steps below check what it is.
    if (errno != EEXIST)
        FailOnFile(TFileStep::Folder, folder, CauseOfError(errno));
    struct stat st = {};
    // lstat does not follow a symbolic link, so a link is seen as one and refused as no folder.
    if (lstat(path.constData(), &st) != 0)
        FailOnFile(TFileStep::Folder, folder, CauseOfError(errno));
    if (!S_ISDIR(st.st_mode))
        FailOnFile(TFileStep::Folder, folder, QStringLiteral("ya existe algo con ese nombre que no es una carpeta"));
    if (st.st_uid != geteuid())
        FailOnFile(TFileStep::Folder, folder, QStringLiteral("la carpeta existente es de otro usuario"));
    // Others lose their access; what the user took from themselves stays taken.
    constexpr mode_t kOthers = S_IRWXG | S_IRWXO;
    // Only group and other bits are cleared; special bits and the owner's own bits stay. 0755
    // becomes 0700, 0751 becomes 0700, and 0500 is left alone without a chmod call.
    if ((st.st_mode & kOthers) != 0 && chmod(path.constData(), st.st_mode & 07777 & ~kOthers) != 0)
        FailOnFile(TFileStep::Folder, folder, CauseOfError(errno));
}

TFileAccess AccessFor(const QString &fileName, bool privateContent)
{
    if (privateContent)
        return TFileAccess::OwnerOnly;
    // canonicalPath resolves links and is empty for a folder that does not exist, so a missing
    // data folder matches no file.
    const QString dataFolder = QDir(GetDataPath()).canonicalPath();
    const QString folder = QFileInfo(fileName).absoluteDir().canonicalPath();
    return !dataFolder.isEmpty() && folder == dataFolder ? TFileAccess::OwnerOnly : TFileAccess::Default;
}
