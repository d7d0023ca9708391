// SPDX-License-Identifier: EUPL-1.2
// The atomic write of a whole file, and the removal of the temporary files a
// killed program leaves. Everything happens relative to one open folder and
// without following a symbolic link at the file's name: a name checked is the
// name written, and a link planted there is replaced, never written through.
#include "DiskFile.h"

#include "FileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSuffixLetters = 6;

const QString kFolderNotWritable = QStringLiteral("no se puede escribir en su carpeta (%1)");
const QString kFileNotWritable = QStringLiteral("no se puede escribir en el fichero existente (%1)");

// Errors that say the folder refuses new entries.
bool RefusesWrites(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters of both cases: a leftover never reads as a word a user would give a
// copy ("backup", "PREVIO").
bool HasBothCases(QByteArrayView letters)
{
    const QByteArray bytes = letters.toByteArray();
    return bytes.toLower() != bytes && bytes.toUpper() != bytes;
}

// ".AbCdEf": a full stop and six random letters of both cases.
QByteArray TemporarySuffix()
{
    QByteArray letters(kSuffixLetters, ' ');
    do {
        for (char &c : letters) {
            const int n = int(QRandomGenerator::global()->bounded(52));
            c = char(n < 26 ? 'A' + n : 'a' + n - 26);
        }
    } while (!HasBothCases(letters));
    return '.' + letters;
}

bool IsTemporarySuffix(QByteArrayView suffix)
{
    if (suffix.size() != kSuffixLetters + 1 || suffix.front() != '.')
        return false;
    const QByteArrayView letters = suffix.sliced(1);
    return std::all_of(letters.begin(), letters.end(), IsAsciiLetter) && HasBothCases(letters);
}

// The names whose saves leave the temporary files removed at start-up.
bool IsDataFileName(QByteArrayView name)
{
    const QByteArray lower = name.toByteArray().toLower();
    for (const char *extension : {".zov", ".zov.err"})
        if (lower.endsWith(extension) && lower.size() > qsizetype(qstrlen(extension)))
            return true;
    return false;
}

// A regular file of the user's own, named as the temporary file of a data
// file's save, and untouched for long enough that no save is still at work.
bool IsAbandonedTemporary(int folder, const char *entry)
{
    const QByteArrayView name(entry);
    const qsizetype stem = name.size() - (kSuffixLetters + 1);
    if (stem <= 0 || !IsTemporarySuffix(name.sliced(stem)) || !IsDataFileName(name.first(stem)))
        return false;
    struct stat st = {};
    if (fstatat(folder, entry, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
        return false;
    return std::chrono::system_clock::from_time_t(st.st_mtime) <= std::chrono::system_clock::now() - kAbandonedAfter;
}

int OpenFolder(const QString &folder)
{
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

TAtomicFile::TAtomicFile(const QString &fileName, TFileAccess access, TReplaces replaces)
    : _fileName(fileName), _access(access)
{
    const QFileInfo info(fileName);
    _name = QFile::encodeName(info.fileName());
    if (_name.isEmpty() || _name == "." || _name == "..")
        FailOnFile(TFileStep::Create, fileName, CauseOfError(EISDIR));
    _folder = OpenFolder(info.absolutePath());
    if (_folder < 0)
        FailOnFile(TFileStep::Create, fileName, CauseOfError(errno));
    try {
        CheckReplaceable(replaces);
        CreateTemporary();
    } catch (...) {
        Release();
        throw;
    }
}

TAtomicFile::~TAtomicFile()
{
    Release();
}

void TAtomicFile::Release()
{
    if (_file >= 0) {
        ::close(std::exchange(_file, -1));
        unlinkat(_folder, _temporary.constData(), 0);
    }
    if (_folder >= 0)
        ::close(std::exchange(_folder, -1));
}

void TAtomicFile::CheckReplaceable(TReplaces replaces)
{
    struct stat present = {};
    if (fstatat(_folder, _name.constData(), &present, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            FailOnFile(TFileStep::Create, _fileName, CauseOfError(errno));
    } else if (S_ISDIR(present.st_mode)) {
        FailOnFile(TFileStep::Create, _fileName, CauseOfError(EISDIR));
    } else if (S_ISLNK(present.st_mode)) {
        if (replaces == TReplaces::OwnRegularFile)
            FailOnFile(TFileStep::Create, _fileName, QStringLiteral("es un enlace simbólico"));
    } else if (!S_ISREG(present.st_mode)) {
        FailOnFile(TFileStep::Create, _fileName, QStringLiteral("no es un fichero normal"));
    } else {
        if (replaces == TReplaces::OwnRegularFile && present.st_uid != geteuid())
            FailOnFile(TFileStep::Create, _fileName, QStringLiteral("el fichero existente es de otro usuario"));
        // A read-only file is protected, although its folder would let it be replaced.
        if (faccessat(_folder, _name.constData(), W_OK, AT_EACCESS) != 0)
            FailOnFile(TFileStep::Replace, _fileName, kFileNotWritable.arg(CauseOfError(errno)));
        _mode = int(present.st_mode & 0777);
    }
    if (_access == TFileAccess::OwnerOnly)
        _mode = S_IRUSR | S_IWUSR;
}

void TAtomicFile::CreateTemporary()
{
    // Readable by the user only until the permissions are set, before the first byte.
    const mode_t creation = _mode < 0 ? 0666 : S_IRUSR | S_IWUSR;
    do {
        _temporary = _name + TemporarySuffix();
        _file = openat(_folder, _temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creation);
    } while (_file < 0 && errno == EEXIST);
    if (_file < 0) {
        const int error = errno;
        FailOnFile(TFileStep::Create, _fileName,
                   RefusesWrites(error) ? kFolderNotWritable.arg(CauseOfError(error)) : CauseOfError(error));
    }
    if (_mode >= 0 && fchmod(_file, mode_t(_mode)) != 0)
        FailOnFile(TFileStep::Create, _fileName, CauseOfError(errno));
}

void TAtomicFile::Write(const QByteArray &bytes)
{
    QFile file;
    // Unbuffered, so that a failing write shows here and not later.
    if (!file.open(_file, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        FailOnFile(TFileStep::Write, _fileName, SpanishCause(file.errorString()));
    WriteAll(file, bytes, _fileName);
}

void TAtomicFile::Commit()
{
    if (fsync(_file) != 0)
        FailOnFile(TFileStep::Write, _fileName, CauseOfError(errno));
    const int file = std::exchange(_file, -1);
    if (::close(file) != 0) {
        const int error = errno;
        unlinkat(_folder, _temporary.constData(), 0);
        FailOnFile(TFileStep::Write, _fileName, CauseOfError(error));
    }
    // The name, not what it points to: a link at the name is replaced.
    if (renameat(_folder, _temporary.constData(), _folder, _name.constData()) != 0) {
        const int error = errno;
        unlinkat(_folder, _temporary.constData(), 0);
        FailOnFile(TFileStep::Replace, _fileName, CauseOfError(error));
    }
    // The file is in place; a folder that cannot be synced (some file systems
    // do not sync folders) leaves it there all the same.
    fsync(_folder);
}

int RemoveAbandonedTemporaryFiles(const QString &folder)
{
    const int dir = OpenFolder(folder);
    if (dir < 0)
        return 0;
    // The listing reads through a descriptor of its own; dir stays for the checks.
    const int listed = dup(dir);
    DIR *listing = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!listing && listed >= 0)
        ::close(listed);
    int removed = 0;
    while (const dirent *entry = listing ? readdir(listing) : nullptr) {
        if (IsAbandonedTemporary(dir, entry->d_name) && unlinkat(dir, entry->d_name, 0) == 0)
            ++removed;
    }
    if (listing)
        closedir(listing);
    ::close(dir);
    return removed;
}
