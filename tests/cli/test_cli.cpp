// SPDX-License-Identifier: EUPL-1.2
// telvo-cli driven as a user runs it: the real program, its exit code and both
// of its outputs, and the files it leaves.
#include "FileTesting.h"
#include "PdfTools.h"
#include "SampleZov.h"
#include "TestFiles.h"
#include "ZipReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The outcome of one program run: its exit code and everything it wrote to standard output and
// standard error, each decoded as UTF-8 once the process has ended.
struct CliRun
{
    // Stays -1 when the run did not end normally: RunCli returns a default result on timeout, and
    // maps an abnormal exit such as a crash to -1, so neither can pass for exit 0 or 1.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs telvo-cli with its own data folder under home, without a display as on
// a server; with a size limit, every file it writes is cut there as on a full
// disk. It obeys file permissions even when the tests run as root.
CliRun RunCli(const QStringList &args, const QString &home, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_DATA_HOME is pointed at home, so the data folder the program shows and lists
    // (DataFolder, that is home plus "/telvo/") lies inside the test's temporary folder.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home);
    // All three variables are removed, so the child inherits neither a Qt platform choice nor an
    // X11 or Wayland display from the session that runs the tests.
    for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(display));
    process.setProcessEnvironment(env);
    // Qt runs this modifier in the child after fork and before exec, so the size limit and the
    // signal setting reach only the program, never the test process itself.
    process.setChildProcessModifier([fileSizeLimit] {
        // Called before the early return, so every run gets it, with or without a size limit.
        DropFileOverridesForPrograms();
        if (fileSizeLimit == RLIM_INFINITY)
            return;
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process. The program can then report "el fichero es demasiado grande" and exit with 1,
        // as the disk-full cases expect.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both set to the same value, so the child cannot raise its own
        // limit back.
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // TELVO_CLI is a string-literal macro holding the program to run.
    process.start(QStringLiteral(TELVO_CLI), args);
    // After 60 seconds the run counts as failed and a default CliRun comes back, with exit code -1
    // and empty outputs; the QProcess destructor then ends the child.
    if (!process.waitForFinished(60000))
        return {};
    // Both outputs are read only after the process has finished, so each holds everything the
    // program wrote.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Each test gets its own temporary folder, removed when the test ends; the program's home and
// every input and output path lie inside it.
class Cli : public testing::Test
{
protected:
    // Every name is resolved inside the test's temporary folder.
    QString Path(const QString &name) const { return _dir.filePath(name); }
    QString Home() const { return Path(QStringLiteral("xdg")); }
    // Ends in a slash, so callers append file and folder names to it directly.
    QString DataFolder() const { return Home() + QStringLiteral("/telvo/"); }

    // A data file written by the data layer, as the program's save command does.
    QString DataFile(const QString &name, const TDatosZOV &zov) const
    {
        TDatosRegistroZOV datos;
        datos.ZOV = zov;
        // The return value of SaveToFile is not checked here; later reads of the file show whether
        // it was written.
        const QString file = Path(name);
        datos.SaveToFile(file, kDataFilePassPhrase);
        return file;
    }

    QTemporaryDir _dir;
};

// Reads a file back through the data layer: an empty pass reads it as an XML document, any other
// pass reads it as a ciphered data file. It starts from a cleared record, so only what the file
// holds ends up in the result.
TDatosZOV Load(const QString &file, const QString &pass)
{
    TDatosRegistroZOV datos;
    datos.ClearZOV();
    pass.isEmpty() ? datos.ReadFromXMLFile(file) : datos.ReadFromFile(file, pass);
    return datos.ZOV;
}

// The bytes an XML export of zov must hold, computed in-process by the data layer; the tests
// compare the program's files with these bytes.
QByteArray ExportOf(const TDatosZOV &zov)
{
    TDatosRegistroZOV datos;
    datos.ZOV = zov;
    datos.ParserZOVToXml();
    return datos.SerializedXml();
}

// Follows each usage error on standard error; it starts with a newline so that it comes on the
// line after the message.
const QString kHint = QStringLiteral("\nEscriba «telvo-cli --help» para ver la ayuda.\n");

} // namespace

TEST_F(Cli, ConvertsADataFileToXmlAndBack)
{
    // The records are read back from the written file, so both later comparisons use what the file
    // really holds.
    const QString original = DataFile(QStringLiteral("solicitud.ZOV"), FullApplication());
    const TDatosZOV records = Load(original, kDataFilePassPhrase);
    // Extensions count without regard to case.
    const QString xml = Path(QStringLiteral("exportada.XML"));
    const QString again = Path(QStringLiteral("de-nuevo.zov"));

    // First leg: ciphered data file to XML document.
    const CliRun toXml = RunCli({QStringLiteral("convertir"), original, xml}, Home());
    EXPECT_EQ(toXml.exitCode, 0);
    EXPECT_EQ(toXml.out, QStringLiteral("Solicitud guardada en «%1».\n").arg(xml));
    EXPECT_EQ(toXml.err, QString()); // no status messages unless asked for
    // The XML written by the program is byte-for-byte the in-process export of the same records.
    EXPECT_EQ(FileBytes(xml), ExportOf(records));

    // Second leg: the XML just written back to a data file, under a lower-case extension.
    const CliRun toData = RunCli({QStringLiteral("convertir"), xml, again}, Home());
    EXPECT_EQ(toData.exitCode, 0);
    EXPECT_EQ(toData.err, QString());
    EXPECT_EQ(Load(xml, QString()), records);
    EXPECT_EQ(Load(again, kDataFilePassPhrase), records);
    // Deciphering the new data file gives exactly the XML export, so the data file is that export
    // enciphered with the data-file pass phrase.
    EXPECT_EQ(DataCipher(FileBytes(again), kDataFilePassPhrase, false), ExportOf(records));
}

TEST_F(Cli, StatusMessagesOnlyWhenAskedFor)
{
    const QString original = DataFile(QStringLiteral("solicitud.ZOV"), FullApplication());
    // The long and the short spelling of the option must act alike.
    for (const QString &option : {QStringLiteral("--detalle"), QStringLiteral("-v")}) {
        const CliRun run =
            RunCli({option, QStringLiteral("convertir"), original, Path(QStringLiteral("s.xml"))}, Home());
        EXPECT_EQ(run.exitCode, 0);
        // Only the first status line is fixed; whatever follows it may vary.
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Cargando datos de la solicitud...\n"))) << run.err.toStdString();
    }
}

TEST_F(Cli, ListsTheApplicationsOfTheDataFolder)
{
    // Before anything is created the data folder does not exist, and the listing prints nothing at
    // all.
    EXPECT_EQ(RunCli({QStringLiteral("lista")}, Home()).out, QString()); // no data folder yet

    // A folder whose name ends in .ZOV must not be listed as an application.
    ASSERT_TRUE(QDir().mkpath(DataFolder() + QStringLiteral("carpeta.ZOV")));
    // Neither the locks of open applications, nor the recovery files, nor the
    // versions and deleted applications in the hidden folders are applications.
    for (const char *folder : {".recuperacion", ".versiones/Beta.ZOV", ".versiones/Borrada.ZOV"})
        ASSERT_TRUE(QDir().mkpath(DataFolder() + QString::fromLatin1(folder)));
    // Of these files only Beta.ZOV and alfa.zov are applications: the rest have other extensions,
    // are hidden lock files, or lie in the hidden folders.
    for (const char *name :
         {"Beta.ZOV", "alfa.zov", "nota.txt", "Gamma.ZOV.err", ".Beta.ZOV.lock", ".recuperacion/Ab3dE5gH~Beta.ZOV",
          ".recuperacion/Ab3dE5gH.lock", ".versiones/Beta.ZOV/2026-12-12 10.42.05.ZOV",
          ".versiones/Borrada.ZOV/2026-12-12 10.42.05 (eliminada).ZOV"})
        ASSERT_TRUE(WriteFileBytes(DataFolder() + QString::fromLatin1(name), "x"));
    const CliRun run = RunCli({QStringLiteral("lista")}, Home());
    EXPECT_EQ(run.exitCode, 0);
    // Names are printed without their extension and sorted regardless of case, so alfa comes
    // before Beta; the extension also matches regardless of case.
    EXPECT_EQ(run.out, QStringLiteral("alfa\nBeta\n"));
    EXPECT_EQ(run.err, QString());
}

TEST_F(Cli, PackageGetsAControlIdentifierOnlyWhenItHasNone)
{
    // A generated identifier is exactly 32 upper-case hexadecimal digits.
    const QRegularExpression newIdentifier(QStringLiteral("^[0-9A-F]{32}$"));
    // Two cases: an empty identifier, which must be replaced by a new one, and an existing one,
    // which must be kept unchanged.
    for (const QString &control : {QString(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF")}) {
        SCOPED_TRACE(control.toStdString());
        TDatosZOV zov = FullApplication();
        zov.Solicitud.Control = control;
        const QString input = DataFile(QStringLiteral("solicitud.ZOV"), zov);
        const QString package = Path(QStringLiteral("Solicitud_B12345674.zip"));

        const CliRun run = RunCli({QStringLiteral("paquete"), input, package}, Home());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());

        // The package is read through its local file headers, in archive order.
        const TZipArchive zip = ReadZip(FileBytes(package));
        // The package holds exactly two entries: the XML document first, then the PDF.
        ASSERT_EQ(zip.locals.size(), 2);
        EXPECT_EQ(zip.locals[0].name, QByteArray("COMPA\xC3\x91"
                                                 "IA \xC3\x91"
                                                 "ANDU, S.L..xml"));
        EXPECT_EQ(zip.locals[1].name, QByteArray("COMPA\xC3\x91"
                                                 "IA \xC3\x91"
                                                 "ANDU, S.L..pdf"));
        TDatosRegistroZOV datos;
        datos.ClearZOV();
        // Entries are stored as raw deflate data, so each one is inflated before it is parsed.
        datos.ReadXMLBytes(RawInflate(zip.payloads[0]));
        datos.ParserXmlToZOV();
        const QString written = datos.ZOV.Solicitud.Control;
        // In the empty case any well-formed new identifier passes; in the other case the
        // identifier must be the one the input already held.
        EXPECT_TRUE(control.isEmpty() ? newIdentifier.match(written).hasMatch() : written == control)
            << written.toStdString();
        // Apart from the identifier, the entry is the application as read.
        datos.ZOV.Solicitud.Control = control;
        // The identifier is put back to the input's value first, so this compares every other
        // field with the input file.
        EXPECT_EQ(datos.ZOV, Load(input, kDataFilePassPhrase));
        // The PDF prints the identifier the XML holds.
        const PdfTools::TPdfFile pdf(RawInflate(zip.payloads[1]));
        // Five pages: one for the application, two for the applicant and one for each member, so
        // FullApplication has two members.
        EXPECT_EQ(PdfTools::PageSizes(pdf.Path()).size(), 5);
        EXPECT_TRUE(PdfTools::PageText(pdf.Path(), 1).contains(written));
    }
}

TEST_F(Cli, PackagePrintsTheSummaryOfItsCheck)
{
    TDatosZOV zov = FullApplication();
    // A copy of the first member makes three members, and so the PDF has one page more: six.
    zov.Miembros.append(zov.Miembros[0]);
    const QString input = DataFile(QStringLiteral("solicitud.ZOV"), zov);
    const QString package = Path(QStringLiteral("Solicitud_B12345674.zip"));
    const CliRun run = RunCli({QStringLiteral("paquete"), input, package}, Home());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    // The output ends in a newline, so splitting it gives seven lines plus an empty last item,
    // eight in all.
    const QStringList lines = run.out.split(u'\n');
    ASSERT_EQ(lines.size(), 8) << run.out.toStdString();
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{QStringLiteral("Paquete guardado y comprobado en «%1».").arg(package),
                           QStringLiteral("Razón social: COMPAÑÍA ÑANDÚ, S.L."), QStringLiteral("CIF: B12345674"),
                           QStringLiteral("Miembros: 3"), QStringLiteral("Páginas del PDF: 6")}));
    const QByteArray bytes = FileBytes(package);
    // The size is grouped in threes with dots, for example 1234567 bytes prints as "1.234.567".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tamaño: \\d{1,3}(\\.\\d{3})* bytes$")).match(lines[5]).hasMatch())
        << lines[5].toStdString();
    // With the dots removed, the line must state the exact byte count of the written package.
    EXPECT_EQ(QString(lines[5]).remove(u'.'), QStringLiteral("Tamaño: %1 bytes").arg(bytes.size()));
    // sha256sum prints the digest and then a space and the file name; the first field is the
    // 64-digit digest.
    const QString sha256 = PdfTools::Run(QStringLiteral("sha256sum"), {package}).section(u' ', 0, 0);
    ASSERT_EQ(sha256.size(), 64);
    EXPECT_EQ(lines[6], QStringLiteral("SHA-256: ") + sha256);
    // The empty last item is the newline that ends the output.
    EXPECT_EQ(lines[7], QString());
}

TEST_F(Cli, WritesThePrintedFormsAsPdfWithoutADisplay)
{
    TDatosZOV zov = FullApplication();
    // With the identifier cleared, the PDF must print a newly generated one.
    zov.Solicitud.Control.clear();
    const QString input = DataFile(QStringLiteral("solicitud.ZOV"), zov);
    const QString pdf = Path(QStringLiteral("Solicitud_B12345674.pdf"));
    const CliRun run = RunCli({QStringLiteral("pdf"), input, pdf}, Home());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("PDF guardado en «%1».\n").arg(pdf));
    EXPECT_EQ(run.err, QString());
    // One page of application, two of applicant, one per member.
    EXPECT_EQ(PdfTools::PageSizes(pdf), QList<QSize>(5, QSize(596, 842)));
    const QString primera = PdfTools::PageText(pdf, 1);
    EXPECT_TRUE(primera.contains(QStringLiteral("COMPAÑÍA ÑANDÚ, S.L."))) << primera.toStdString();
    // Page one shows a 32-digit identifier even though the input has none.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("[0-9A-F]{32}")).match(primera).hasMatch()) << "a new identifier";
    // The generated identifier exists only in the PDF; the input file keeps its empty identifier.
    EXPECT_EQ(Load(input, kDataFilePassPhrase).Solicitud.Control, QString()) << "the input is not written";

    // Without members: the application form and the applicant questionnaire.
    zov.Miembros.clear();
    // The same output path is reused, so the PDF from the first run is overwritten.
    const CliRun sinMiembros = RunCli({QStringLiteral("pdf"), DataFile(QStringLiteral("s.ZOV"), zov), pdf}, Home());
    EXPECT_EQ(sinMiembros.exitCode, 0);
    // Three pages: one for the application and two for the applicant.
    EXPECT_EQ(PdfTools::PageSizes(pdf).size(), 3);
}

TEST_F(Cli, HelpGoesToStandardOutput)
{
    // Each spelling must print help on standard output and exit with 0.
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("ayuda")}) {
        const CliRun run = RunCli({option}, Home());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Uso: telvo-cli [--detalle] ORDEN [ARGUMENTOS]\n")));
        // The data folder shown in the help follows XDG_DATA_HOME, as RunCli sets it.
        EXPECT_TRUE(run.out.contains(QStringLiteral("Carpeta de datos: %1\n").arg(DataFolder())));
        EXPECT_EQ(run.err, QString());
    }
}

TEST_F(Cli, FailuresExitWithOneAndAMessageAndLoseNothing)
{
    const QString input = DataFile(QStringLiteral("solicitud.ZOV"), FullApplication());
    // A regular file used as a folder in a path, so no file below it can be created.
    const QString blocker = Path(QStringLiteral("fichero"));
    ASSERT_TRUE(WriteFileBytes(blocker, "no es una carpeta"));
    // Reset to "salida anterior" before each case; every failure, the disk-full one included,
    // which writes to this very path, must leave it as it was.
    const QString output = Path(QStringLiteral("salida.xml"));
    const QString missing = Path(QStringLiteral("no-existe.ZOV"));
    const QString text = Path(QStringLiteral("notas.txt"));
    ASSERT_TRUE(WriteFileBytes(text, "notas"));
    const QString inBlocker = blocker + QStringLiteral("/salida.xml");
    const QString zipInBlocker = blocker + QStringLiteral("/paquete.zip");
    const QString pdfInBlocker = blocker + QStringLiteral("/informe.pdf");
    // %1 takes the rejected path; the same message is used whether the wrong extension is on the
    // input or on the output.
    const QString notASolicitud = QStringLiteral("«%1» no es un fichero de solicitud: se admiten las extensiones .ZOV "
                                                 "(fichero de datos) y .xml (documento XML).");
    struct Case
    {
        const char *label;
        QStringList args;
        // The whole of standard error, compared exactly, including the help hint where there is
        // one.
        QString err;
        // Bytes each file the child writes may reach; the cases that set 1024 or 4096 make the
        // write fail partway through the output.
        rlim_t fileSizeLimit = RLIM_INFINITY;
    };
    const Case cases[] = {
        {"falta el fichero",
         {"convertir", missing, output},
         QStringLiteral("No se puede leer la solicitud de «%1».\nError: 5001. No es un fichero de datos válido.\nError "
                        "interno(EFileError): No se puede leer el fichero «%1»: no existe el fichero o la carpeta.\n")
             .arg(missing)},
        {"no es una solicitud", {"convertir", text, output}, notASolicitud.arg(text) + kHint},
        {"la salida no es una solicitud", {"convertir", input, text}, notASolicitud.arg(text) + kHint},
        {"la carpeta de destino es un fichero",
         {"convertir", input, inBlocker},
         QStringLiteral("No se puede guardar la solicitud en «%1».\nNo se puede crear el fichero «%1»: una parte de la "
                        "ruta no es una carpeta.\n")
             .arg(inBlocker)},
        {"disco lleno",
         {"convertir", input, output},
         QStringLiteral("No se puede guardar la solicitud en «%1».\nError: 4093. Error al guardar el fichero de "
                        "datos.\nError interno(EFileError): No se puede escribir el fichero «%1»: el fichero es "
                        "demasiado grande.\n")
             .arg(output),
         1024},
        {"paquete sin destino",
         {"paquete", input, zipInBlocker},
         QStringLiteral("No se puede guardar el paquete en «%1».\nError: 4096. Error al guardar el fichero zip.\nError "
                        "interno(EFileError): No se puede crear el fichero «%1»: una parte de la ruta no es una "
                        "carpeta.\n")
             .arg(zipInBlocker)},
        {"PDF sin destino",
         {"pdf", input, pdfInBlocker},
         QStringLiteral("No se puede guardar el PDF en «%1».\nNo se puede crear el fichero «%1»: una parte de la ruta "
                        "no es una carpeta.\n")
             .arg(pdfInBlocker)},
        {"PDF en un disco lleno",
         {"pdf", input, output},
         QStringLiteral("No se puede guardar el PDF en «%1».\nNo se puede escribir el fichero «%1»: el fichero es "
                        "demasiado grande.\n")
             .arg(output),
         4096},
        {"sin orden", {}, QStringLiteral("Falta la orden.") + kHint},
        {"orden desconocida", {"borrar"}, QStringLiteral("Orden desconocida: «borrar».") + kHint},
        {"opción desconocida", {"--todo", "lista"}, QStringLiteral("Opción desconocida: «--todo».") + kHint},
        {"faltan argumentos", {"convertir", input}, QStringLiteral("Uso: telvo-cli convertir ENTRADA SALIDA") + kHint},
        {"sobran argumentos", {"lista", "x"}, QStringLiteral("Uso: telvo-cli lista") + kHint},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Restored every time, so each case starts from the same output content.
        ASSERT_TRUE(WriteFileBytes(output, "salida anterior"));
        // A snapshot of the folder before the run, so any file left behind, partial or temporary,
        // shows up as an extra entry.
        const QStringList entries = FolderEntries(_dir.path());
        const CliRun run = RunCli(c.args, Home(), c.fileSizeLimit);
        // Every failure here exits with 1, whether a usage error or a read or write error.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(FileBytes(output), QByteArray("salida anterior"));
        EXPECT_EQ(FileBytes(blocker), QByteArray("no es una carpeta"));
        // The failed run adds no entry and removes none.
        EXPECT_EQ(FolderEntries(_dir.path()), entries);
    }
}

TEST_F(Cli, AReadOnlyDestinationIsSaidInSpanishOnce)
{
    const QString input = DataFile(QStringLiteral("solicitud.ZOV"), FullApplication());
    const QString output = Path(QStringLiteral("salida.xml"));
    ASSERT_TRUE(WriteFileBytes(output, "salida anterior"));
    // The owner can only read the file; RunCli makes the program obey this even when the tests run
    // as root.
    ASSERT_TRUE(QFile::setPermissions(output, QFile::ReadOwner | QFile::ReadUser));
    const CliRun run = RunCli({QStringLiteral("convertir"), input, output}, Home());
    EXPECT_EQ(run.exitCode, 1);
    // The reason for the failure is given once, in Spanish, after the line that names the output.
    EXPECT_EQ(run.err,
              QStringLiteral("No se puede guardar la solicitud en «%1».\nNo se puede guardar el fichero «%1»: no "
                             "se puede escribir en el fichero existente (permiso denegado).\n")
                  .arg(output));
    EXPECT_EQ(FileBytes(output), QByteArray("salida anterior"));
}

TEST_F(Cli, AFailedConversionNeverWritesItsDiagnosticCopyThroughALink)
{
    // A shared folder: a damaged data file, and where its diagnostic copy
    // would go, a link to a file of the user's.
    const QString bashrc = Path(QStringLiteral("bashrc"));
    ASSERT_TRUE(WriteFileBytes(bashrc, "# del usuario"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("compartida"))));
    const QString input = Path(QStringLiteral("compartida/X.ZOV"));
    // The enciphered content is not an XML document, so the file deciphers but fails to parse, and
    // the program turns to its diagnostic copy.
    ASSERT_TRUE(WriteFileBytes(input, DataCipher("echo otro", kDataFilePassPhrase, true)));
    // The diagnostic copy's path, the input plus ".err", is a symbolic link to the user's file.
    ASSERT_TRUE(QFile::link(bashrc, input + QStringLiteral(".err")));

    for (const QString &option : {QString(), QStringLiteral("--detalle")}) {
        SCOPED_TRACE(option.toStdString());
        QStringList args{QStringLiteral("convertir"), input, Path(QStringLiteral("salida.xml"))};
        if (!option.isEmpty())
            args.prepend(option);
        const CliRun run = RunCli(args, Home());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Error: 5001. No es un fichero de datos válido.\nError "
                                                    "interno(EXMLDocError): Línea 1: ")))
            << run.err.toStdString();
        // With the status messages, the skipped copy is told.
        EXPECT_EQ(run.err.contains(QStringLiteral("No se ha guardado la copia de diagnóstico. No se puede crear el "
                                                  "fichero «%1.err»: es un enlace simbólico.")
                                       .arg(input)),
                  !option.isEmpty());
        // The linked file keeps its content, and the link itself is still a link and is not
        // replaced by a regular file.
        EXPECT_EQ(FileBytes(bashrc), QByteArray("# del usuario"));
        EXPECT_TRUE(QFileInfo(input + QStringLiteral(".err")).isSymLink());
        // A conversion that failed creates no output file.
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("salida.xml"))));
    }
}

TEST_F(Cli, CharactersThatBecameQuestionMarksAreToldOnStandardError)
{
    const QString input = Path(QStringLiteral("lodz.xml"));
    // The fixture holds characters outside Windows-1252, which the data file cannot store.
    ASSERT_TRUE(WriteFileBytes(input, Fixture(QStringLiteral("fuera-de-windows-1252.xml"))));
    const QString output = Path(QStringLiteral("lodz.ZOV"));
    const CliRun run = RunCli({QStringLiteral("convertir"), input, output}, Home());
    EXPECT_EQ(run.exitCode, 0);
    // The replacements are counted on standard error, yet the run still succeeds with exit code 0.
    EXPECT_EQ(run.err,
              QStringLiteral("4 caracteres del fichero no caben en Windows-1252 y se han sustituido por «?».\n"));
    EXPECT_EQ(run.out, QStringLiteral("Solicitud guardada en «%1».\n").arg(output));
    // Each character that does not fit is stored as "?", while characters that do fit, such as Ó,
    // are kept.
    EXPECT_EQ(Load(output, kDataFilePassPhrase).Solicitud.Entidad.RazonSocial, QStringLiteral("?ÓD? S.A."));

    // Read again, the file holds nothing more to replace.
    const CliRun again = RunCli({QStringLiteral("convertir"), output, Path(QStringLiteral("de-nuevo.xml"))}, Home());
    EXPECT_EQ(again.exitCode, 0);
    // The stored "?" are ordinary characters, so a second conversion has nothing to report.
    EXPECT_EQ(again.err, QString());
}

// `comprobar` lists the problems of each application as the program's problem
// list does, then their count; its exit status says whether every file was
// correct (0), some had problems (1) or some could not be read (2, its message
// on standard error, the others still checked). It writes nothing: not even
// the diagnostic copy of a data file whose document does not read.
TEST_F(Cli, ComprobarListsEveryProblemOfEachFileAndExitsWithWhatItFound)
{
    // ExampleApplication must have no problems at all, so its file prints just "correcta".
    const QString correcta = DataFile(QStringLiteral("correcta.ZOV"), ExampleApplication());
    TDatosZOV zov = ExampleWithMembers(2);
    // Three faults, one in each section, each giving one line of lineasConFallos.
    zov.Solicitud.Representantes[1].Persona.NIF = QStringLiteral("123");
    zov.Solicitante.PersonaContacto.Telefono = QStringLiteral("1234");
    zov.Miembros[1].Direccion.Telefono.clear();
    // Given as XML, so the check covers XML documents as well as data files.
    const QString conFallos = Path(QStringLiteral("con-fallos.xml"));
    ASSERT_TRUE(WriteFileBytes(conFallos, ExportOf(zov)));
    const QString danada = Path(QStringLiteral("dañada.ZOV"));
    ASSERT_TRUE(WriteFileBytes(danada, DataCipher("echo otro", kDataFilePassPhrase, true)));
    const QString falta = Path(QStringLiteral("no-existe.ZOV"));

    // Each line is the file path, then the section and field joined by "·", then the message; a
    // line with the count closes the file's block.
    const QString lineasConFallos =
        QStringLiteral("%1: Solicitud · Representante 2 · NIF: Debe introducir un NIF válido.\n"
                       "%1: Datos del Solicitante · Persona de contacto · TELÉFONO: Introduzca el teléfono de la "
                       "persona de contacto.\n"
                       "%1: Datos de los Miembros · Miembro 2 (SOCIO 2) · TELÉFONO: El teléfono de contacto es "
                       "obligatorio.\n"
                       "%1: 3 problemas\n")
            .arg(conFallos);
    const QString noExiste =
        QStringLiteral("No se puede leer la solicitud de «%1».\nError: 5001. No es un fichero de datos válido.\nError "
                       "interno(EFileError): No se puede leer el fichero «%1»: no existe el fichero o la carpeta.\n")
            .arg(falta);
    struct Case
    {
        const char *label;
        QStringList ficheros;
        QString out;
        // Only the start is compared, because the parser's own text after "Línea 1: " is not fixed
        // here.
        QString err; // its start
        int exitCode;
    };
    // The "varias" case checks that an unreadable file raises the exit code to 2 while the other
    // files are still reported in order; an empty file list is a usage error with code 2, not the
    // 1 other commands use.
    const Case cases[] = {
        {"correcta", {correcta}, QStringLiteral("%1: correcta\n").arg(correcta), {}, 0},
        {"con problemas", {conFallos}, lineasConFallos, {}, 1},
        {"ilegible",
         {danada},
         {},
         QStringLiteral("No se puede leer la solicitud de «%1».\nError: 5001. No es un fichero de datos válido.\nError "
                        "interno(EXMLDocError): Línea 1: ")
             .arg(danada),
         2},
        {"varias",
         {correcta, conFallos, falta},
         QStringLiteral("%1: correcta\n").arg(correcta) + lineasConFallos,
         noExiste,
         2},
        {"sin ficheros",
         {},
         {},
         QStringLiteral("Uso: telvo-cli comprobar FICHERO...\nEscriba «telvo-cli --help» para ver la ayuda.\n"),
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList entries = FolderEntries(_dir.path());
        const CliRun run = RunCli(QStringList{QStringLiteral("comprobar")} + c.ficheros, Home());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        // An empty expected text means nothing at all may appear on standard error.
        EXPECT_TRUE(c.err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(c.err)) << run.err.toStdString();
        // Not even the ".err" diagnostic copy of the damaged data file may appear.
        EXPECT_EQ(FolderEntries(_dir.path()), entries) << "no file written";
    }
}
