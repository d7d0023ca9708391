// SPDX-License-Identifier: EUPL-1.2
// The save helper and the bounded reader every file of the data layer goes through.
#include "DiskFile.h"
#include "FileTesting.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A device that accepts capacity bytes and then fails as a full disk does.
class TFailDevice : public QIODevice
{
public:
    // The device is opened for writing at construction, so WriteAll can be handed it directly.
    // written ends up holding exactly the bytes that were accepted.
    explicit TFailDevice(qint64 capacity) : _capacity(capacity) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        // Each write takes at most the room left, so with capacity 1023 a 5000-byte write stores
        // 1023 bytes. The next write finds no room and fails with the system's no-space error.
        const qint64 n = std::min(len, _capacity - written.size());
        if (n <= 0) {
            setErrorString(qt_error_string(ENOSPC));
            return -1;
        }
        written.append(data, n);
        return n;
    }

private:
    qint64 _capacity;
};

// What stands at a file's name before a save.
enum class Planted
{
    Nothing,
    OwnFile,
    // A file owned by another user, which only a process running as root can plant.
    OthersFile,
    // A link to ../fuera/nuevo, a name the fixture never creates.
    DanglingLink,
    LinkToFile,
    LinkToFolder,
    Folder,
    Fifo,
};

// A folder written into, beside one whose entries its links point to: a save
// must change nothing in the second.
class TPlantedFolder
{
public:
    // Saves go into dentro, and fuera holds objetivo ("no tocar") and the empty folder carpeta.
    // Planted links use relative paths such as ../fuera/objetivo, so they resolve into fuera.
    TPlantedFolder()
    {
        QDir(_root.path()).mkpath(QStringLiteral("dentro"));
        QDir(_root.path()).mkpath(QStringLiteral("fuera/carpeta"));
        WriteFileBytes(Outside(QStringLiteral("objetivo")), "no tocar");
    }
    QString Inside(const QString &name) const { return _root.filePath(QStringLiteral("dentro/") + name); }
    QString Outside(const QString &name) const { return _root.filePath(QStringLiteral("fuera/") + name); }
    // Lists fuera and fuera/carpeta together. A test takes this list before a save and compares it
    // after, so anything created through a link shows up.
    QStringList OutsideEntries() const
    {
        return FolderEntries(Outside(QString())) + FolderEntries(Outside(QStringLiteral("carpeta")));
    }
    // Puts what at name; false when this system or user cannot.
    bool Plant(Planted what, const QString &name) const
    {
        const QString path = Inside(name);
        const QByteArray native = QFile::encodeName(path);
        switch (what) {
        case Planted::Nothing:
            return true;
        case Planted::OwnFile:
            return WriteFileBytes(path, "anterior");
        case Planted::OthersFile:
            // The chown is tried only when the effective user is root. Otherwise the case reports
            // false, and the test skips it.
            return geteuid() == 0 && WriteFileBytes(path, "anterior") && chown(native.constData(), 65534, 65534) == 0;
        case Planted::DanglingLink:
            return QFile::link(QStringLiteral("../fuera/nuevo"), path);
        case Planted::LinkToFile:
            return QFile::link(QStringLiteral("../fuera/objetivo"), path);
        case Planted::LinkToFolder:
            return QFile::link(QStringLiteral("../fuera/carpeta"), path);
        case Planted::Folder:
            return QDir().mkpath(path);
        case Planted::Fifo:
            // A named pipe at the name: a save must refuse it instead of opening it, which could
            // block.
            return mkfifo(native.constData(), 0600) == 0;
        }
        // Reached only for a value outside the enumerators.
        return false;
    }

private:
    QTemporaryDir _root;
};

// Builds "0 1 2 3 …" and cuts it to exactly size bytes, so size 5 gives "0 1 2" and size 0 gives
// an empty array. Each prefix is distinct, so a short or shifted write shows in the comparison.
QByteArray Numbered(int size)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes += QByteArray::number(i) + ' ';
    bytes.truncate(size);
    return bytes;
}

} // namespace

TEST(SaveHelper, DeviceThatFailsAfterSomeBytesIsReported)
{
    const QByteArray bytes = Numbered(5000);
    // Every capacity is below the 5000 bytes written. For each, the error must be the Spanish
    // no-space message naming the file, and the device must hold exactly the prefix it accepted.
    for (const qint64 capacity : {0, 1, 1023, 1024, 4999}) {
        SCOPED_TRACE(capacity);
        TFailDevice device(capacity);
        EXPECT_EQ(ErrorOf([&] { WriteAll(device, bytes, QStringLiteral("destino.ZOV")); }),
                  QStringLiteral("No se puede escribir el fichero «destino.ZOV»: no queda espacio en el disco."));
        EXPECT_EQ(device.written, bytes.left(capacity));
    }
    // With room for exactly the data, the same call succeeds without an error.
    TFailDevice roomy(bytes.size());
    WriteAll(roomy, bytes, QStringLiteral("destino.ZOV"));
    EXPECT_EQ(roomy.written, bytes);
}

TEST(SaveHelper, FileIsReplacedWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fichero"));
    SaveBytes(file, Numbered(3000), TFileAccess::Default);
    // Replacing 3000 bytes with five must leave exactly "corto", with no tail of the longer
    // content behind it.
    SaveBytes(file, "corto", TFileAccess::Default);
    EXPECT_EQ(FileBytes(file), QByteArray("corto"));

    {
        // Written but never committed: the file stays as it was.
        TAtomicFile abandoned(file, TFileAccess::Default);
        abandoned.Write("a medias");
    }
    EXPECT_EQ(FileBytes(file), QByteArray("corto"));
    // The abandoned write left no temporary file beside the original.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("fichero")});
}

TEST(SaveHelper, ReaderRefusesFilesAboveTheLimitAndWhatIsNoFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fichero"));
    struct Case
    {
        int size;
        bool read;
    };
    // With the limit at 10, a file of exactly 10 bytes is read and 11 is refused; an empty file
    // reads back as empty. ErrorOf gives an empty string when the call completes, as the readable
    // cases expect.
    for (const Case &c : {Case{0, true}, Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(WriteFileBytes(file, Numbered(c.size)));
        const QString error = ErrorOf([&] { EXPECT_EQ(ReadWholeFile(file, 10), Numbered(c.size)); });
        EXPECT_EQ(error, c.read ? QString()
                                : QStringLiteral("No se puede leer el fichero «%1»: es mayor de 10 bytes.").arg(file));
    }
    // What is no regular file is not read at all: a device would give bytes
    // without end, and a named pipe would keep the reader waiting for a writer.
    const QString tuberia = dir.filePath(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    for (const QString &especial : {QStringLiteral("/dev/zero"), tuberia})
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(especial, 10); }),
                  QStringLiteral("No se puede leer el fichero «%1»: no es un fichero normal.").arg(especial));
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(dir.path(), 10); }),
              QStringLiteral("No se puede leer el fichero «%1»: es una carpeta.").arg(dir.path()));
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(dir.filePath(QStringLiteral("no")), 10); }),
              QStringLiteral("No se puede leer el fichero «%1»: no existe el fichero o la carpeta.")
                  .arg(dir.filePath(QStringLiteral("no"))));
}

TEST(SaveHelper, CausesTheUserCanActOnAreSaidInSpanish)
{
    QTemporaryDir dir;
    // 256 characters is one past the 255-byte file-name limit of common Linux file systems.
    const QString largo = dir.filePath(QString(256, u'a'));
    // The name is refused before anything is written.
    EXPECT_EQ(ErrorOf([&] { SaveBytes(largo, "datos", TFileAccess::Default); }),
              QStringLiteral("No se puede crear el fichero «%1»: el nombre es demasiado largo.").arg(largo));
    // The refusal comes before any file, even a temporary one, is created in the folder.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList());

    // Deleting: the file and the reason when it cannot be done.
    const QString carpeta = dir.filePath(QStringLiteral("carpeta"));
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/dentro")));
    // The folder has an entry inside, so the removal fails. Only the start of the message is
    // checked, since the cause that follows comes from the system.
    const QString error = ErrorOf([&] { RemoveFile(carpeta); });
    EXPECT_TRUE(error.startsWith(QStringLiteral("No se puede borrar el fichero «%1»: ").arg(carpeta)))
        << error.toStdString();
    const QString fichero = dir.filePath(QStringLiteral("fichero"));
    ASSERT_TRUE(WriteFileBytes(fichero, "datos"));
    EXPECT_EQ(ErrorOf([&] { RemoveFile(fichero); }), QString());
    EXPECT_FALSE(QFile::exists(fichero));
}

TEST(SaveHelper, ASaveNeverWritesThroughALink)
{
    struct Case
    {
        const char *label;
        Planted planted;
        TReplaces replaces;
        // nullptr means the save must succeed and leave a regular file at the name; otherwise this
        // is the cause expected after the Spanish prefix.
        const char16_t *refused; // the cause, or nullptr when the save takes the name
    };
    const Case cases[] = {
        // A save: what stands at the name is replaced, a link included.
        {"nada", Planted::Nothing, TReplaces::FileOrLink, nullptr},
        {"fichero propio", Planted::OwnFile, TReplaces::FileOrLink, nullptr},
        {"fichero ajeno", Planted::OthersFile, TReplaces::FileOrLink, nullptr},
        {"enlace roto", Planted::DanglingLink, TReplaces::FileOrLink, nullptr},
        {"enlace a un fichero", Planted::LinkToFile, TReplaces::FileOrLink, nullptr},
        {"enlace a una carpeta", Planted::LinkToFolder, TReplaces::FileOrLink, nullptr},
        {"carpeta", Planted::Folder, TReplaces::FileOrLink, u"es una carpeta"},
        {"tubería", Planted::Fifo, TReplaces::FileOrLink, u"no es un fichero normal"},
        // A diagnostic copy: only a regular file of the user's own, or none.
        {"copia sobre nada", Planted::Nothing, TReplaces::OwnRegularFile, nullptr},
        {"copia sobre fichero propio", Planted::OwnFile, TReplaces::OwnRegularFile, nullptr},
        {"copia sobre fichero ajeno", Planted::OthersFile, TReplaces::OwnRegularFile,
         u"el fichero existente es de otro usuario"},
        {"copia sobre enlace roto", Planted::DanglingLink, TReplaces::OwnRegularFile, u"es un enlace simbólico"},
        {"copia sobre enlace a un fichero", Planted::LinkToFile, TReplaces::OwnRegularFile, u"es un enlace simbólico"},
        {"copia sobre enlace a una carpeta", Planted::LinkToFolder, TReplaces::OwnRegularFile,
         u"es un enlace simbólico"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a fresh pair of folders, so what one case plants or writes cannot affect
        // the next.
        const TPlantedFolder folder;
        const QString file = folder.Inside(QStringLiteral("X.ZOV"));
        // Only the other-user case may fail to plant, when the test is not running as root; the
        // case is then skipped.
        if (!folder.Plant(c.planted, QStringLiteral("X.ZOV"))) {
            ASSERT_EQ(c.planted, Planted::OthersFile) << "only root gives a file to another user";
            continue;
        }
        const QStringList outside = folder.OutsideEntries();
        // OwnerOnly is the access under test; the result is checked against the case's replace
        // rule.
        const QString error = ErrorOf([&] { SaveBytes(file, "nuevo", TFileAccess::OwnerOnly, c.replaces); });

        if (c.refused) {
            EXPECT_EQ(error, QStringLiteral("No se puede crear el fichero «%1»: %2.").arg(file, c.refused));
        } else {
            EXPECT_EQ(error, QString());
            const QFileInfo written(file);
            EXPECT_TRUE(written.isFile() && !written.isSymLink());
            EXPECT_EQ(FileBytes(file), QByteArray("nuevo"));
            // 0x0077 covers the group and other bits of QFileDevice::Permissions, so the new file
            // must grant nothing beyond its owner.
            EXPECT_EQ(written.permissions() & 0x0077, QFileDevice::Permissions()) << "the user's only";
        }
        // After a refusal the planted entry remains, and after a success the new file replaces it.
        // Either way nothing else, such as a temporary, is left in dentro.
        EXPECT_EQ(FolderEntries(folder.Inside(QString())), QStringList{QStringLiteral("X.ZOV")}) << "no leftover";
        // Nothing may appear or change in fuera, which is where every planted link points.
        EXPECT_EQ(folder.OutsideEntries(), outside);
        EXPECT_EQ(FileBytes(folder.Outside(QStringLiteral("objetivo"))), QByteArray("no tocar"));
    }
}

TEST(SaveHelper, AReadOnlyFileOrFolderIsSaidInSpanishWithThePathOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("X.ZOV"));
    ASSERT_TRUE(WriteFileBytes(file, "anterior"));
    struct Case
    {
        const char *label;
        QFileDevice::Permissions file;
        QFileDevice::Permissions folder;
        QString expected;
    };
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser;
    const auto readWrite = readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser;
    const auto traverse = QFileDevice::ExeOwner | QFileDevice::ExeUser;
    const Case cases[] = {
        {"fichero de solo lectura", readOnly, readWrite | traverse,
         QStringLiteral("No se puede guardar el fichero «%1»: no se puede escribir en el fichero existente (permiso "
                        "denegado).")
             .arg(file)},
        {"carpeta de solo lectura", readWrite, readOnly | traverse,
         QStringLiteral("No se puede crear el fichero «%1»: no se puede escribir en su carpeta (permiso denegado).")
             .arg(file)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(QFile::setPermissions(file, c.file));
        // The file and the folder permissions are set anew for each case, so the second case
        // starts from a writable file in a read-only folder.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.folder));
        QString error;
        {
            const TWithoutOverrides asAUser;
            error = ErrorOf([&] { SaveBytes(file, "nuevo", TFileAccess::Default); });
        }
        // The folder is made writable again before any expectation runs. A failing check then
        // still leaves the next case and the temporary folder's removal able to work.
        QFile::setPermissions(dir.path(), readWrite | traverse);
        EXPECT_EQ(error, c.expected);
        // The path must appear exactly once in the message, so no layer repeats it.
        EXPECT_EQ(error.count(file), 1);
        EXPECT_EQ(FileBytes(file), QByteArray("anterior"));
        EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("X.ZOV")});
    }
}

TEST(PrivateFolder, OnlyTheUserMayEnterItAndNothingElseTakesItsPlace)
{
    QTemporaryDir dir;
    // The parent datos does not exist at first, so the first case also checks that missing folders
    // above are made.
    const QString folder = dir.filePath(QStringLiteral("datos/.oculta"));
    constexpr QFile::Permissions kOwner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr QFile::Permissions kOwnerReadOnly = QFile::ReadOwner | QFile::ExeOwner;
    // The folder's own permissions (what the running user may do aside).
    const auto permissions = [&] {
        // The User bits follow the running user's access, not the folder's own mode, so they are
        // masked out before comparing.
        return QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    const QString notAFolder =
        QStringLiteral("No se puede crear la carpeta «%1»: ya existe algo con ese nombre que no es una carpeta.")
            .arg(folder);
    struct Case
    {
        const char *label;
        std::function<bool()> before; // what stands at the name
        QString error;
        QFile::Permissions permissions; // the folder's afterwards
    };
    // A folder open to others is narrowed to the owner, and a folder the owner made read-only
    // keeps that read-only state while losing its group bit. A file, or a link even to a real
    // folder, at the name is refused and gets no permission check.
    const Case cases[] = {
        {"nada, ni la carpeta de arriba", [] { return true; }, QString(), kOwner},
        {"una carpeta que todos pueden leer",
         [&] { return QDir().mkpath(folder) && QFile::setPermissions(folder, kOwner | QFile::ReadOther); }, QString(),
         kOwner},
        {"una carpeta que el usuario dejó de solo lectura",
         [&] { return QDir().mkpath(folder) && QFile::setPermissions(folder, kOwnerReadOnly | QFile::ReadGroup); },
         QString(), kOwnerReadOnly},
        {"un fichero",
         [&] { return QDir().mkpath(dir.filePath("datos")) && WriteFileBytes(folder, "x"); },
         notAFolder,
         {}},
        {"un enlace a una carpeta",
         [&] { return QDir().mkpath(dir.filePath("datos")) && QFile::link(dir.path(), folder); },
         notAFolder,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A link goes first: removing the folder never follows it.
        QFile::remove(folder);
        QDir(dir.filePath(QStringLiteral("datos"))).removeRecursively();
        ASSERT_TRUE(c.before());
        EXPECT_EQ(ErrorOf([&] { MakePrivateFolder(folder); }), c.error);
        if (c.error.isEmpty()) {
            EXPECT_EQ(permissions(), c.permissions);
        }
        // Resets the owner bits so that a folder left read-only does not hamper the next case's
        // cleanup.
        QFile::setPermissions(folder, kOwner);
    }
}
