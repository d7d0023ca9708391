// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Whole files on disk. Every file the data layer writes (data files, XML
// exports, packages, diagnostic files) goes through TAtomicFile: the bytes go to
// a temporary file beside the target, which takes the target's place only when
// all of them were written and synced, so a failure at any point leaves the
// previous file unchanged and no partial file behind. A write never goes
// through a symbolic link: what stands at the name is replaced, and a link's
// target is never written. Every error is an EFileError whose Spanish message
// names the file and the cause.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <chrono>

// Who may read a written file.
enum class TFileAccess
{
    Default,   // the file system's default, or the permissions of the file replaced
    OwnerOnly, // readable and writable by the user only
};

// What a write may take the place of.
enum class TReplaces
{
    // A regular file that may be written, or a symbolic link (dangling, to a
    // file or to a folder): the link itself is replaced.
    FileOrLink,
    // Only a regular file of the user's own: for a file written beside another
    // without being asked for, in a folder someone else may have prepared.
    OwnRegularFile,
};

// A file being written in place of fileName. Destroyed without Commit, nothing
// changes on disk and the temporary file is removed.
class TAtomicFile
{
public:
    // Creates the temporary file; EFileError when what stands at fileName may
    // not be replaced or the folder cannot be written.
    TAtomicFile(const QString &fileName, TFileAccess access, TReplaces replaces = TReplaces::FileOrLink);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile &) = delete;
    TAtomicFile &operator=(const TAtomicFile &) = delete;

    // EFileError on a failed or short write.
    void Write(const QByteArray &bytes);
    // Syncs the file, puts it in place and syncs the folder, so that the new
    // name survives a power cut; EFileError when that fails (the previous file stays).
    void Commit();

private:
    void CheckReplaceable(TReplaces replaces);
    void CreateTemporary();
    // Closes what is open and removes the temporary file when it was not put in place.
    void Release();

    QString _fileName;
    QByteArray _name;      // the file's name in its folder
    QByteArray _temporary; // the temporary file's name in the same folder
    int _folder = -1;
    int _file = -1;
    TFileAccess _access;
    int _mode = -1; // the permissions to give the file, or -1 for the default ones
};

// Writes bytes as the whole content of fileName through a TAtomicFile.
void SaveBytes(const QString &fileName, const QByteArray &bytes, TFileAccess access,
               TReplaces replaces = TReplaces::FileOrLink);

// Writes all bytes to device; EFileError naming fileName on a failed or short write.
void WriteAll(QIODevice &device, const QByteArray &bytes, const QString &fileName);

// The whole content of fileName; EFileError when it cannot be read, is no
// regular file (a folder, a pipe, a device) or holds more than maxSize bytes
// (then nothing is read).
QByteArray ReadWholeFile(const QString &fileName, qint64 maxSize);

// Deletes fileName; EFileError naming the file and the cause when it cannot.
void RemoveFile(const QString &fileName);
// EFileError, as RemoveFile gives it, when the folder of fileName does not let
// it be deleted: for a step that must come before the deletion.
void CheckRemovable(const QString &fileName);

// Makes folder (and the folders above it that are missing) a folder that only
// the user may enter: created so, or, when it is one of the user's own
// already, with every permission of others taken away. EFileError when it
// cannot be made, or when something else stands at its name (a file, a link,
// someone else's folder).
void MakePrivateFolder(const QString &folder);

// OwnerOnly for private content (data files and their diagnostic files) and for
// every file of the data folder; Default otherwise.
TFileAccess AccessFor(const QString &fileName, bool privateContent);

// How long a temporary file must have been left untouched before it counts as
// abandoned: a save that is still running writes to it, or renames it, well before.
inline constexpr std::chrono::hours kAbandonedAfter{1};

// Removes from folder the temporary files that saves of data files and of their
// diagnostic copies leave when the program is killed in the middle: regular
// files of the user's own, untouched for kAbandonedAfter, named as a data file
// ("NAME.ZOV", any case) or its diagnostic copy ("NAME.ZOV.err") followed by a
// full stop and six letters of both cases (how TAtomicFile names them, and
// QSaveFile before it; a copy a user named "NAME.ZOV.backup" stays). Returns
// how many were removed; a folder that cannot be read counts as holding none.
int RemoveAbandonedTemporaryFiles(const QString &folder);
