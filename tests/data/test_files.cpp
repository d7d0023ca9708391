// SPDX-License-Identifier: EUPL-1.2
// The data files and the XML exports: one suite run against both containers,
// then what only the enciphered form has (pass phrases, the diagnostic file),
// the member import and the permissions of the files written.
#include "FileTesting.h"
#include "SampleZov.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

namespace {

// The first line of every failed read's message, whatever the cause; tests compare it whole or
// through FirstLine.
const QString kNotADataFile = QStringLiteral("Error: 5001. No es un fichero de datos válido.");
// The whole message a read gives when the other parts parse but the members part does not; the
// member import passes it on unchanged.
const QString kNoMembers = QStringLiteral("Error: 5405 Estructura de datos de los miembros.");
// The declaration a plain save starts with: the plain export is declared as ISO-8859-15.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n";

// One of the two forms an application is stored in.
struct Container
{
    // Printed by PrintTo and used by the instantiation below as the suffix of each test's name, so
    // it must be a valid gtest name part.
    const char *name;
    QString pass; // empty: the plain XML form
    // Appended by Containers::Path to every file a test makes, so each container's files carry its
    // own extension.
    QString extension;

    // The form is chosen by the pass phrase alone: kPlain's empty one routes saves and reads to
    // the XML form, kDataFile's to the enciphered one.
    bool Enciphered() const { return !pass.isEmpty(); }
    // The file this container makes of a serialised document.
    QByteArray Wrap(const QByteArray &xml) const { return Enciphered() ? DataCipher(xml, pass, true) : xml; }
    // Both forms go through SaveToFile; the empty pass phrase of kPlain gives the plain XML file,
    // as the DataFiles tests below also show.
    void Save(TDatosRegistroZOV &datos, const QString &file) const { datos.SaveToFile(file, pass); }
    void Read(TDatosRegistroZOV &datos, const QString &file) const
    {
        // Reading has two entry points, and the pass phrase is only handed to the enciphered one.
        Enciphered() ? datos.ReadFromFile(file, pass) : datos.ReadFromXMLFile(file);
    }
    // The records read from file by a new data object, as the load command does.
    TDatosZOV Load(const QString &file) const
    {
        // A fresh object, so nothing from an earlier read or save in the test can show up in the
        // result.
        TDatosRegistroZOV datos;
        // Cleared before reading, so the result is compared as a read into cleared records, not
        // into whatever a new object holds.
        datos.ClearZOV();
        Read(datos, file);
        return datos.ZOV;
    }
};

// gtest calls this to print a parameter in failure messages; without it the struct's raw bytes
// would be printed.
void PrintTo(const Container &c, std::ostream *os)
{
    *os << c.name;
}

// The plain form: no pass phrase, XML file.
const Container kPlain{"XmlPlano", QString(), QStringLiteral(".xml")};
// The enciphered form, under the pass phrase data files use.
const Container kDataFile{"FicheroDeDatos", kDataFilePassPhrase, QStringLiteral(".ZOV")};

// Each test below runs once per container; gtest builds a new fixture for each run, so every run
// gets its own temporary folder, removed with the fixture.
class Containers : public testing::TestWithParam<Container>
{
protected:
    const Container &C() const { return GetParam(); }
    // For example the base "solicitud" becomes solicitud.xml under kPlain and solicitud.ZOV under
    // kDataFile, both in this run's folder.
    QString Path(const QString &base) const { return _dir.filePath(base + C().extension); }
    QString Folder() const { return _dir.path(); }

    QTemporaryDir _dir;
};

// The bytes a save is expected to hold before any encipherment: the records put into a document
// and serialised.
QByteArray WrittenXml(const TDatosZOV &zov)
{
    TDatosRegistroZOV datos;
    datos.ZOV = zov;
    datos.ParserZOVToXml();
    return datos.SerializedXml();
}

// The first line of a message: a failed read's is kNotADataFile, whatever its cause.
QString FirstLine(const QString &message)
{
    // With the line break as separator and index 0, section gives everything before the first
    // "\r\n"; a message without one comes back whole.
    return message.section(QStringLiteral("\r\n"), 0, 0);
}

// The records of a cleared data object, used as the short application that overwrites a longer
// one.
TDatosZOV Cleared()
{
    TDatosRegistroZOV datos;
    datos.ClearZOV();
    return datos.ZOV;
}

} // namespace

// Checks the file byte for byte, the records read back, and that a good save leaves no diagnostic
// file beside it.
TEST_P(Containers, SaveThenReadGivesTheRecordsBack)
{
    TDatosRegistroZOV writer;
    writer.ZOV = FullApplication();
    const QString file = Path(QStringLiteral("solicitud"));
    C().Save(writer, file);

    // For kDataFile this also pins the cipher: the file must be exactly DataCipher of the
    // serialised document.
    EXPECT_EQ(FileBytes(file), C().Wrap(WrittenXml(writer.ZOV)));
    // AsReadBack gives the records as they are expected after a write and a read, rather than the
    // records written.
    EXPECT_EQ(C().Load(file), AsReadBack(writer.ZOV));
    // The .err file is the diagnostic copy, which only a failed read is expected to leave.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".err")));
}

TEST_P(Containers, TenThousandMembersGoAndComeBack)
{
    TDatosRegistroZOV writer;
    // Ten thousand members, far more than the sample application has, so sizes and counts are
    // exercised well beyond it.
    writer.ZOV = LargeApplication(10000);
    const QString file = Path(QStringLiteral("grande"));
    C().Save(writer, file);

    const TDatosZOV read = C().Load(file);
    const TDatosZOV expected = AsReadBack(writer.ZOV);
    EXPECT_EQ(read.Solicitud, expected.Solicitud);
    EXPECT_EQ(read.Solicitante, expected.Solicitante);
    // ASSERT, not EXPECT: the member-by-member loop below indexes both lists by the read count.
    ASSERT_EQ(read.Miembros.size(), 10000);
    // Member by member, so that a difference names its member.
    for (qsizetype i = 0; i < read.Miembros.size(); ++i)
        ASSERT_EQ(read.Miembros[i], expected.Miembros[i]) << "miembro " << i;
}

TEST_P(Containers, ASaveReplacesALongerFileAndTwoSavesAreIdentical)
{
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    const QString file = Path(QStringLiteral("solicitud"));
    const QString again = Path(QStringLiteral("otra"));
    C().Save(datos, file);
    // The cleared records serialise to a shorter document than the full ones, so this second save
    // must shrink the file.
    datos.ZOV = Cleared();
    C().Save(datos, file);
    // A second file written straight from the cleared records, to compare with the overwritten
    // one.
    C().Save(datos, again);

    // Whole, length included: a write that does not truncate leaves the old tail.
    EXPECT_EQ(FileBytes(file), C().Wrap(WrittenXml(Cleared())));
    // Equal bytes from the two files also mean a save gives the same bytes for the same records,
    // cipher included.
    EXPECT_EQ(FileBytes(file), FileBytes(again));
}

TEST_P(Containers, DeclaredEncodingsReadAlike)
{
    struct Encoding
    {
        const char *declared;
        QByteArray bom;
    };
    // Three documents: declared ISO-8859-15, declared UTF-8, and UTF-8 preceded by its byte order
    // mark.
    const Encoding encodings[] = {{"ISO-8859-15", {}}, {"UTF-8", {}}, {"UTF-8", "\xEF\xBB\xBF"}};
    TDatosRegistroZOV writer;
    writer.ZOV = FullApplication();
    QList<QByteArray> documents;
    for (const Encoding &e : encodings) {
        SCOPED_TRACE(e.declared);
        // Rebuilt each round so the encoding set in the previous round does not carry into this
        // one's document.
        writer.ParserZOVToXml();
        // The encoding is changed after the document is built, so only its declaration and the
        // bytes of the text change, not the records.
        writer.Document().SetEncoding(e.declared);
        const QByteArray xml = e.bom + writer.SerializedXml();
        // Guards the premise: had SetEncoding been ignored, the three rounds would test one and
        // the same document.
        ASSERT_TRUE(xml.contains(QByteArray("encoding=\"") + e.declared + '"'));
        documents << xml;
        const QString file = Path(QStringLiteral("codificado"));
        // Written directly rather than saved, to the same path each round, so each read sees only
        // this round's bytes.
        ASSERT_TRUE(WriteFileBytes(file, C().Wrap(xml)));
        EXPECT_EQ(C().Load(file), AsReadBack(writer.ZOV));
    }
    // The text has accented letters, so the encodings really differ.
    EXPECT_NE(documents[0], documents[1]);
}

TEST_P(Containers, FailedReadKeepsTheRecordsAndEmptiesTheDocumentAndSaysWhy)
{
    enum Kind
    {
        // Seven ways a read fails; each case sets up its own file below.
        Missing,
        Folder,
        Unreadable,
        Empty,
        NotXml,
        Unclosed,
        TooLarge
    };
    struct Case
    {
        const char *label;
        Kind kind;
        bool readable;             // the data file could be read, so its decipherment is kept
        const char16_t *causeKind; // the kind of the cause
        const char16_t *cause;     // the cause after the first line, %1 the file
    };
    // The three EFileError causes come from opening or sizing the file, the three EXMLDocError
    // ones from parsing; the limit in the last is 64 × 1024 × 1024 = 67108864 bytes.
    const Case cases[] = {
        {"no existe", Missing, false, u"EFileError",
         u"No se puede leer el fichero «%1»: no existe el fichero o la carpeta."},
        {"carpeta", Folder, false, u"EFileError", u"No se puede leer el fichero «%1»: es una carpeta."},
        {"sin permiso", Unreadable, false, u"EFileError", u"No se puede leer el fichero «%1»: permiso denegado."},
        {"vacío", Empty, true, u"EXMLDocError", u"Línea 1: Document is empty"},
        {"no es XML", NotXml, true, u"EXMLDocError", u"Línea 1: Start tag expected, '<' not found"},
        {"XML sin cerrar", Unclosed, true, u"EXMLDocError", u"Línea 2: Premature end of data in tag Solicitud line 2"},
        {"mayor de 64 MiB", TooLarge, false, u"EFileError",
         u"No se puede leer el fichero «%1»: es mayor de 67108864 bytes."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The label, accents included, is the file name, so every case has its own file.
        const QString file = Path(QString::fromUtf8(c.label));
        // Unreadable also gets content, the unclosed fixture, before its read permission is taken
        // away, so its failure comes from opening the file.
        if (c.kind == Empty || c.kind == NotXml || c.kind == Unclosed || c.kind == Unreadable) {
            // Empty writes no bytes, which under kDataFile means the cipher of an empty document;
            // Unclosed and Unreadable get the fixture.
            const QByteArray xml = c.kind == Empty    ? QByteArray()
                                   : c.kind == NotXml ? QByteArray("esto no es un documento XML")
                                                      : Fixture(QStringLiteral("sin-cerrar.xml"));
            ASSERT_TRUE(WriteFileBytes(file, C().Wrap(xml)));
        }
        if (c.kind == Unreadable) {
            // Owner write only: the file exists but cannot be opened for reading.
            ASSERT_TRUE(QFile::setPermissions(file, QFile::WriteOwner));
        }
        if (c.kind == Folder) {
            // mkpath turns the data file's path into a folder.
            ASSERT_TRUE(QDir().mkpath(file));
        }
        if (c.kind == TooLarge) {
            QFile large(file);
            // resize extends the file with zero bytes to one past the limit; the case expects the
            // read refused on size, with no diagnostic copy.
            ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(kMaxDataFileSize + 1));
        }

        TDatosRegistroZOV datos;
        datos.ZOV = FullApplication();
        // The document is built first, so the later check that it is empty shows the failed read
        // emptied it rather than finding it empty.
        datos.ParserZOVToXml();
        const TDatosZOV before = datos.ZOV;
        QString error;
        {
            // The guard lives only in this block, so it is in force for the read and not for the
            // setup or the checks.
            const TWithoutOverrides asAUser;
            error = ErrorOf([&] { C().Read(datos, file); });
        }
        // The first line is the one every failed read gives; the cause follows it.
        const QString expected = kNotADataFile + QStringLiteral("\r\nError interno(%1): ").arg(c.causeKind) +
                                 QString::fromUtf16(c.cause).arg(file);
        // Compared as std::string so gtest prints both messages readably on a mismatch.
        EXPECT_EQ(error.toStdString(), expected.toStdString());
        // The records stay as they were, even for files that opened and deciphered.
        EXPECT_EQ(datos.ZOV, before);
        EXPECT_TRUE(datos.Document().DocumentElement().IsNull());

        const QString diagnostic = file + QStringLiteral(".err");
        // A copy is expected only where the bytes were read and deciphered, that is the readable
        // cases under kDataFile.
        const bool kept = c.readable && C().Enciphered();
        EXPECT_EQ(QFile::exists(diagnostic), kept);
        if (kept) {
            // The copy is the decipherment of exactly the bytes on disk, for example of the empty
            // file in the vacío case.
            EXPECT_EQ(FileBytes(diagnostic), DataCipher(FileBytes(file), C().pass, false));
        }

        // Saving now writes the records, not what the failed file held.
        const QString saved = Path(QStringLiteral("guardada"));
        // A save after the failure must write the kept records, not anything from the document the
        // read emptied.
        C().Save(datos, saved);
        EXPECT_EQ(C().Load(saved), AsReadBack(before));
    }
}

TEST_P(Containers, DocumentWithoutMembersFailsAfterTheOtherParts)
{
    // Going by what this test expects, the fixture's other parts read and only its members part
    // fails.
    const QString file = Path(QStringLiteral("sin-miembros"));
    ASSERT_TRUE(WriteFileBytes(file, C().Wrap(Fixture(QStringLiteral("sin-miembros.xml")))));
    TDatosRegistroZOV datos;
    datos.ClearZOV();
    // Here the whole message is compared: this failure has no cause line.
    EXPECT_EQ(ErrorOf([&] { C().Read(datos, file); }), kNoMembers);
    // Parts are read in turn: the application and applicant data already read stay in the records
    // when the members fail.
    EXPECT_EQ(datos.ZOV.Solicitud.Entidad.RazonSocial, QStringLiteral("LEIDA"));
    EXPECT_EQ(datos.ZOV.Solicitante.Entidad.CIF, QStringLiteral("G87654323"));
}

TEST_P(Containers, DocumentThatDoesNotParseAgainIsNotWritten)
{
    const QString file = Path(QStringLiteral("solicitud"));
    // Earlier bytes unrelated to any application, to show the failing save leaves them alone.
    ASSERT_TRUE(WriteFileBytes(file, "anterior"));
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    // XML 1.0 has no character 1: the serialiser writes it as a reference that
    // no parser accepts.
    datos.ZOV.Solicitud.Entidad.RazonSocial = QStringLiteral("ACME") + QChar(1);
    // As the test's name says, the save parses its own output again and writes nothing when that
    // fails.
    const QString error = ErrorOf([&] { C().Save(datos, file); });
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("Error: 4099. Error al generar el documento XML.\r\nError interno(EXMLDocError): Línea ")))
        << error.toStdString();
    EXPECT_EQ(FileBytes(file), QByteArray("anterior"));
    // Only the earlier file remains: no temporary or partial file is left beside it.
    EXPECT_EQ(FolderEntries(Folder()), QStringList{QFileInfo(file).fileName()});
}

TEST_P(Containers, FailedWriteLeavesThePreviousFile)
{
    enum Kind
    {
        FolderIsAFile,
        TargetIsAFolder,
        DiskFull
    };
    struct Case
    {
        const char *label;
        Kind kind;
        const char16_t *cause; // the save helper's message, %1 the file
    };
    const Case cases[] = {
        {"la carpeta es un fichero", FolderIsAFile,
         u"No se puede crear el fichero «%1»: una parte de la ruta no es una carpeta."},
        {"el destino es una carpeta", TargetIsAFolder, u"No se puede crear el fichero «%1»: es una carpeta."},
        {"disco lleno", DiskFull, u"No se puede escribir el fichero «%1»: el fichero es demasiado grande."},
    };
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString previous = dir.filePath(QStringLiteral("previo"));
        // FolderIsAFile puts the target under previo, which is written below as a plain file, so a
        // part of the path is not a folder.
        QString file = dir.filePath(QStringLiteral("solicitud") + C().extension);
        if (c.kind == FolderIsAFile)
            file = previous + QStringLiteral("/solicitud") + C().extension;
        if (c.kind == TargetIsAFolder) {
            // TargetIsAFolder makes the target a folder with a file in it, which the save must
            // neither replace nor empty.
            ASSERT_TRUE(QDir().mkpath(file));
            ASSERT_TRUE(WriteFileBytes(file + QStringLiteral("/dentro"), "dentro"));
        }
        // In every case the earlier bytes sit at target: the save's own path under DiskFull, the
        // file blocking the path otherwise.
        const QString target = c.kind == DiskFull ? file : previous;
        ASSERT_TRUE(WriteFileBytes(target, "lo que había antes"));
        // The listing before the save, to show afterwards that no file was added or removed.
        const QStringList entries = FolderEntries(dir.path());

        QString error;
        {
            // optional so that only DiskFull creates a TFullDisk; it is destroyed at the end of
            // this block, before the files are checked.
            std::optional<TFullDisk> full;
            if (c.kind == DiskFull)
                full.emplace(512);
            error = ErrorOf([&] { C().Save(datos, file); });
        }

        const QString cause = QString::fromUtf16(c.cause).arg(file);
        // Three shapes: an enciphered save wraps any cause as 4097; a plain save wraps it as 4093
        // only when the disk is full and otherwise gives the bare cause.
        const QString expected =
            C().Enciphered() ? QStringLiteral("Error: 4097. Error al encriptar el fichero de datos.\r\n"
                                              "Error interno(EFileError): ") +
                                   cause
            : c.kind == DiskFull ? QStringLiteral("Error: 4093. Error al guardar el fichero de datos.\r\n"
                                                  "Error interno(EFileError): ") +
                                       cause
                                 : cause;
        EXPECT_EQ(error, expected);
        EXPECT_EQ(FileBytes(target), QByteArray("lo que había antes"));
        EXPECT_EQ(FolderEntries(dir.path()), entries);
        if (c.kind == TargetIsAFolder) {
            // The folder at the target still holds its one file and nothing else.
            EXPECT_EQ(FolderEntries(file), QStringList{QStringLiteral("dentro")});
        }
    }
}

// The lambda names each run after its container, e.g.
// Files/Containers.SaveThenReadGivesTheRecordsBack/XmlPlano.
INSTANTIATE_TEST_SUITE_P(Files, Containers, testing::Values(kPlain, kDataFile),
                         [](const testing::TestParamInfo<Container> &info) { return std::string(info.param.name); });

TEST(DataFiles, PlainSaveIsTheDeciphermentOfAnEncipheredOne)
{
    QTemporaryDir dir;
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    const QString plain = dir.filePath(QStringLiteral("exportada.xml"));
    // In this test SaveToFile returns false for the plain export and true, below, for an
    // enciphered file.
    EXPECT_FALSE(datos.SaveToFile(plain, QString()));
    const QByteArray xml = FileBytes(plain);
    EXPECT_TRUE(xml.startsWith(kDeclaration));
    // The plain file is the serialised document byte for byte, declaration first.
    EXPECT_EQ(xml, datos.SerializedXml());

    // The key is the pass phrase's Windows-1252 bytes, whatever its characters.
    for (const QString &pass : {kDataFilePassPhrase, QStringLiteral("Contraseña «€» de prueba")}) {
        // The second phrase has ñ, guillemets and the euro sign, so the key bytes depend on the
        // encoding taken for the phrase.
        SCOPED_TRACE(pass.toStdString());
        // Same path both rounds: the second save overwrites the first.
        const QString enciphered = dir.filePath(QStringLiteral("solicitud.ZOV"));
        EXPECT_TRUE(datos.SaveToFile(enciphered, pass));
        const QByteArray bytes = FileBytes(enciphered);
        EXPECT_NE(bytes, xml);
        // Deciphering with the same phrase gives back the plain export exactly.
        EXPECT_EQ(DataCipher(bytes, pass, false), xml);
        // What a caller writes by itself (the recovery file) is what a save writes.
        EXPECT_EQ(datos.DataFileBytes(pass), bytes);
    }
}

TEST(DataFiles, WrongPassPhraseLeavesTheDeciphermentForDiagnosis)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("solicitud.ZOV"));
    const QString diagnostic = file + QStringLiteral(".err");
    TDatosRegistroZOV writer;
    writer.ZOV = FullApplication();
    // Saved once with the right phrase; each wrong phrase below is tried on this same file.
    writer.SaveToFile(file, kDataFilePassPhrase);
    const QByteArray xml = writer.SerializedXml();

    QByteArray previous;
    for (const QString &wrong : {QStringLiteral("otra"), QStringLiteral("otra más")}) {
        SCOPED_TRACE(wrong.toStdString());
        TDatosRegistroZOV datos;
        datos.ClearZOV();
        const TDatosZOV before = datos.ZOV;
        // With a wrong phrase the decipherment does not parse, so the read fails as not being a
        // data file.
        EXPECT_EQ(FirstLine(ErrorOf([&] { datos.ReadFromFile(file, wrong); })), kNotADataFile);
        EXPECT_EQ(datos.ZOV, before);
        // Each failure replaces the diagnostic file with its own decipherment.
        const QByteArray kept = FileBytes(diagnostic);
        EXPECT_EQ(kept, DataCipher(FileBytes(file), wrong, false));
        EXPECT_NE(kept, xml);
        // The two wrong phrases give different decipherments, so a copy left unchanged from the
        // first round would fail here.
        EXPECT_NE(kept, previous);
        previous = kept;
    }
}

TEST(DataFiles, AReadThatAsksForNoDiagnosticCopyLeavesNone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("solicitud.ZOV"));
    TDatosRegistroZOV writer;
    writer.ZOV = FullApplication();
    writer.SaveToFile(file, kDataFilePassPhrase);
    TDatosRegistroZOV datos;
    datos.ClearZOV();
    // TCopiaDiagnostico::Ninguna asks for no copy: afterwards the folder must hold the data file
    // alone.
    EXPECT_EQ(FirstLine(ErrorOf([&] { datos.ReadFromFile(file, QStringLiteral("otra"), TCopiaDiagnostico::Ninguna); })),
              kNotADataFile);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("solicitud.ZOV")});
}

TEST(DataFiles, TheDiagnosticCopyNeverWritesThroughALink)
{
    struct Case
    {
        const char *label;
        const char *target; // what the planted link points to, beside the data file's folder
    };
    // A link to a path that does not exist, to an existing file and to a folder, all in fuera,
    // outside the data file's folder.
    const Case cases[] = {{"enlace roto", "../fuera/nuevo"},
                          {"enlace a un fichero", "../fuera/bashrc"},
                          {"enlace a una carpeta", "../fuera"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("compartida")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fuera")));
        const QString bashrc = dir.filePath(QStringLiteral("fuera/bashrc"));
        ASSERT_TRUE(WriteFileBytes(bashrc, "# del usuario"));
        // A damaged data file, and beside it a link where its diagnostic copy goes.
        const QString file = dir.filePath(QStringLiteral("compartida/X.ZOV"));
        // These bytes are no enciphered document, so the read fails and would otherwise write its
        // copy.
        ASSERT_TRUE(WriteFileBytes(file, "contenido elegido por otro"));
        const QString diagnostic = file + QStringLiteral(".err");
        // A relative link target is resolved from the link's own folder, compartida, so each one
        // reaches into fuera.
        ASSERT_TRUE(QFile::link(QString::fromLatin1(c.target), diagnostic));

        QStringList status;
        // Status messages are caught to check that the skipped copy is reported.
        SetMsgBarSink([&status](const QString &m) { status << m; });
        TDatosRegistroZOV datos;
        datos.ClearZOV();
        const QString error = ErrorOf([&] { datos.ReadFromFile(file, kDataFilePassPhrase); });
        // The sink is reset before any check, so a failing assertion does not leave this test's
        // lambda installed.
        SetMsgBarSink({});

        // The read's own error, as without the link; the copy is skipped and said so.
        EXPECT_EQ(FirstLine(error), kNotADataFile);
        EXPECT_TRUE(error.contains(QStringLiteral("Error interno(EXMLDocError)"))) << error.toStdString();
        EXPECT_EQ(status, QStringList{QStringLiteral("No se ha guardado la copia de diagnóstico. No se puede crear el "
                                                     "fichero «%1»: es un enlace simbólico.")
                                          .arg(diagnostic)});
        // The link is still there and still points where it did.
        EXPECT_EQ(
            QFileInfo(diagnostic).symLinkTarget(),
            QFileInfo(dir.filePath(QStringLiteral("compartida/") + QString::fromLatin1(c.target))).absoluteFilePath());
        // Nothing reached through the link changed: the file keeps its text and fuera gains no new
        // file.
        EXPECT_EQ(FileBytes(bashrc), QByteArray("# del usuario"));
        EXPECT_EQ(FolderEntries(dir.filePath(QStringLiteral("fuera"))), QStringList{QStringLiteral("bashrc")});
    }
}

TEST(DataFiles, MemberImportAppendsAndGivesTheLastIndex)
{
    QTemporaryDir dir;
    const TDatosZOV full = FullApplication();
    struct Case
    {
        const char *label;
        int before; // members of the application that imports
        int inFile; // members of the data file imported
        // Expected index of the last member after the import: before + inFile − 1, e.g. 2 + 2 − 1
        // = 3, and −1 when both are empty.
        int lastIndex;
    };
    const Case cases[] = {
        {"ninguno en ninguno", 0, 0, -1},
        {"ninguno en dos", 2, 0, 1},
        {"dos en ninguno", 0, 2, 1},
        {"dos en dos", 2, 2, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TDatosRegistroZOV other;
        other.ZOV = full;
        // resize keeps the first inFile members of the full application.
        other.ZOV.Miembros.resize(c.inFile);
        const QString file = dir.filePath(QStringLiteral("otra.ZOV"));
        // Same path in every case, overwritten each time.
        other.SaveToFile(file, kDataFilePassPhrase);

        TDatosRegistroZOV datos;
        datos.ZOV = full;
        datos.ZOV.Solicitud.Entidad.RazonSocial = QStringLiteral("LA QUE IMPORTA");
        // first(n) needs n members to exist, so FullApplication must hold at least two.
        datos.ZOV.Miembros = full.Miembros.first(c.before);
        TDatosZOV expected = datos.ZOV;
        // Imported members go after the existing ones, in the file's order.
        expected.Miembros += AsReadBack(other.ZOV).Miembros;

        // Read on their own, the same members, and nothing else touched.
        const QByteArray documento = datos.SerializedXml();
        // The static read needs no object; in these cases no member is expected to be replaced.
        const TDatosRegistroZOV::TMiembrosLeidos leidos = TDatosRegistroZOV::ReadDataMembers(file, kDataFilePassPhrase);
        EXPECT_EQ(leidos.miembros, AsReadBack(other.ZOV).Miembros);
        EXPECT_EQ(leidos.sustituidos, 0);
        // The object's document is unchanged, so the static read touched nothing of it.
        EXPECT_EQ(datos.SerializedXml(), documento);

        // Unlike the static read, LoadDataMembers appends into this object and returns the last
        // index.
        EXPECT_EQ(datos.LoadDataMembers(file, kDataFilePassPhrase), c.lastIndex);
        EXPECT_EQ(datos.ZOV, expected);
    }
}

TEST(DataFiles, MemberImportPassesTheReadErrorsOn)
{
    QTemporaryDir dir;
    // An enciphered copy of the fixture whose members part fails.
    const QString noMembers = dir.filePath(QStringLiteral("sin-miembros.ZOV"));
    ASSERT_TRUE(
        WriteFileBytes(noMembers, DataCipher(Fixture(QStringLiteral("sin-miembros.xml")), kDataFilePassPhrase, true)));
    struct Case
    {
        QString file;
        QString pass;
        QString error;
    };
    // The members-less file gives the whole kNoMembers; a wrong phrase or a missing file give
    // kNotADataFile as first line.
    const Case cases[] = {
        {noMembers, kDataFilePassPhrase, kNoMembers},
        {noMembers, QStringLiteral("otra"), kNotADataFile},
        {dir.filePath(QStringLiteral("no-existe.ZOV")), kDataFilePassPhrase, kNotADataFile},
    };
    for (const Case &c : cases) {
        TDatosRegistroZOV datos;
        datos.ZOV = FullApplication();
        const TDatosZOV before = datos.ZOV;
        EXPECT_EQ(FirstLine(ErrorOf([&] { datos.LoadDataMembers(c.file, c.pass); })), c.error);
        // On any of these failures the import adds or drops no member.
        EXPECT_EQ(datos.ZOV.Miembros, before.Miembros);
        // The static read fails with the same first line.
        EXPECT_EQ(FirstLine(ErrorOf([&] { TDatosRegistroZOV::ReadDataMembers(c.file, c.pass); })), c.error);
    }
}

TEST(DataFiles, PrivateFilesAreTheUsersOnly)
{
    TScopedDataFolder dataFolder;
    QTemporaryDir elsewhere;
    // With umask 022 a new file can still be readable by group and others, so an owner-only result
    // must come from the save; the guard restores the old mask.
    const mode_t mask = umask(022);
    const auto restore = qScopeGuard([mask] { umask(mask); });

    struct Case
    {
        const char *label;
        QString file;
        QString pass;
        // True when the saved file must keep no group or others permission.
        bool ownerOnly;
    };
    const Case cases[] = {
        {"fichero de datos en la carpeta de datos", GetDataPath() + QStringLiteral("ACME.ZOV"), kDataFilePassPhrase,
         true},
        {"XML en la carpeta de datos", GetDataPath() + QStringLiteral("ACME.xml"), QString(), true},
        {"fichero de datos en otra carpeta", elsewhere.filePath(QStringLiteral("ACME.ZOV")), kDataFilePassPhrase, true},
        {"XML en otra carpeta", elsewhere.filePath(QStringLiteral("ACME.xml")), QString(), false},
    };
    // Every group and others permission bit.
    constexpr QFile::Permissions kOthers =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A file that was readable by everyone before the save.
        ASSERT_TRUE(WriteFileBytes(c.file, "antes"));
        // Owner read and write plus others read, so a save that kept the old mode would fail the
        // owner-only cases.
        ASSERT_TRUE(QFile::setPermissions(c.file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        datos.SaveToFile(c.file, c.pass);
        const QFile::Permissions permissions = QFileInfo(c.file).permissions();
        EXPECT_TRUE(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
        // Every enciphered file and any XML in the data folder ends owner-only; an XML export
        // elsewhere keeps others' read.
        EXPECT_EQ((permissions & kOthers) == 0, c.ownerOnly);
    }

    // The diagnostic file holds the deciphered application, wherever the
    // damaged file lies (an import reads from anywhere), even where a
    // readable one was left before.
    for (const QString &file :
         {GetDataPath() + QStringLiteral("ACME.ZOV"), elsewhere.filePath(QStringLiteral("ACME.ZOV"))}) {
        SCOPED_TRACE(file.toStdString());
        const QString diagnostic = file + QStringLiteral(".err");
        // A readable diagnostic file planted first, to show the failing read replaces it and
        // removes others' access.
        ASSERT_TRUE(WriteFileBytes(diagnostic, "antes"));
        ASSERT_TRUE(QFile::setPermissions(diagnostic, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        // ACME.ZOV exists from the saves above; read with a wrong phrase it fails after
        // deciphering and so writes a new copy.
        EXPECT_EQ(FirstLine(ErrorOf([&] { datos.ReadDataFile(file, QStringLiteral("otra")); })), kNotADataFile);
        EXPECT_NE(FileBytes(diagnostic), QByteArray("antes"));
        // No group or others bit remains, though the earlier file had others' read.
        EXPECT_EQ(QFileInfo(diagnostic).permissions() & kOthers, QFile::Permissions());
    }
}
