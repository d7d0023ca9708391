// SPDX-License-Identifier: EUPL-1.2
// The submission package, read back field by field by a ZIP reader of its own.
#include "FileTesting.h"
#include "PaqueteLeido.h"
#include "SampleZov.h"
#include "ZipReader.h"
#include "ZipWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// General-purpose flag bit 11 of the ZIP format, set when an entry name is stored as UTF-8.
constexpr quint16 kUtf8Name = 0x0800;

// The local header every entry of the package must have for this content.
TZipHeader ExpectedHeader(const QByteArray &name, quint16 flags, const QByteArray &content)
{
    // Fixed fields every entry is expected to have: version needed 20, method 8 (deflate), the
    // same time, a zero date and no extra field.
    TZipHeader h;
    h.versionNeeded = 20;
    h.flags = flags;
    h.method = 8;
    h.time = 0x3C21;
    h.date = 0;
    // zlib's CRC-32 over the uncompressed content.
    h.crc = quint32(crc32_z(0, reinterpret_cast<const Bytef *>(content.constData()), size_t(content.size())));
    // The compressed size is the reference deflate's, so the package writer must compress exactly
    // as ReferenceDeflate does.
    h.compressedSize = quint32(ReferenceDeflate(content).size());
    h.size = quint32(content.size());
    h.name = name;
    h.extraLength = 0;
    return h;
}

// Checks every field of an archive that must hold exactly these entries.
void ExpectPackage(const QByteArray &archive, const QList<std::pair<QByteArray, QByteArray>> &entries, quint16 flags)
{
    // The archive is parsed by the test's own reader; the ASSERTs on the counts keep the indexing
    // below in bounds.
    const TZipArchive zip = ReadZip(archive);
    ASSERT_EQ(zip.locals.size(), entries.size());
    ASSERT_EQ(zip.centrals.size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].first.toStdString());
        const auto &[name, content] = entries[i];
        const TZipHeader expected = ExpectedHeader(name, flags, content);
        EXPECT_EQ(zip.locals[i], expected);
        // The payload is checked both ways: identical to the reference stream, and inflating back
        // to the content.
        EXPECT_EQ(zip.payloads[i], ReferenceDeflate(content));
        EXPECT_EQ(RawInflate(zip.payloads[i]), content);
        TZipCentral central;
        central.versionMadeBy = 20;
        central.header = expected;
        // The offset comes from where the reader found the local header, tying each central record
        // to its local one.
        central.offset = zip.localOffsets[i];
        EXPECT_EQ(zip.centrals[i], central);
    }
    TZipEnd end = zip.end;
    EXPECT_EQ(end.disk, 0);
    EXPECT_EQ(end.centralDisk, 0);
    // Entry counts must match, on a single disk and with no archive comment.
    EXPECT_EQ(end.entriesOnDisk, entries.size());
    EXPECT_EQ(end.entries, entries.size());
    EXPECT_EQ(end.commentLength, 0);
}

QByteArray RandomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Fixed seed: the same bytes every run, so a failure repeats.
    QRandomGenerator generator(12345);
    // Random bytes hardly compress, so deflate is exercised on content that does not shrink.
    for (char &b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

QString ZipErrorOf(TDatosRegistroZOV &datos, const QString &file, const QByteArray *pdf)
{
    return ErrorOf([&] { datos.SaveToZip(file, pdf); });
}

// The bytes of the package of zov with that PDF, as SaveToZip writes them.
QByteArray PackageOf(const TDatosZOV &zov, const QByteArray *pdf)
{
    // The folder goes on return, after the bytes have been read.
    QTemporaryDir dir;
    TDatosRegistroZOV datos;
    datos.ZOV = zov;
    const QString file = dir.filePath(QStringLiteral("paquete.zip"));
    datos.SaveToZip(file, pdf);
    return FileBytes(file);
}

// The document the records are written as.
QByteArray XmlOf(const TDatosZOV &zov)
{
    // The same build and serialise steps the plain export takes.
    TDatosRegistroZOV datos;
    datos.ZOV = zov;
    datos.ParserZOVToXml();
    return datos.SerializedXml();
}

// An archive of these entries, each with its CRC: what a package would be had
// its content changed and its headers been made to match.
QByteArray ArchiveOf(const QList<std::pair<QString, QByteArray>> &entries)
{
    TZipWriter zip;
    for (const auto &[name, content] : entries)
        zip.Add(name, content);
    return zip.Finish();
}

const QByteArray kPdf = "%PDF-1.4\n% the data layer does not open it\n%%EOF\n";

} // namespace

TEST(Package, FileNamesLoseOnlyTheFiveAccentedCapitals)
{
    struct Case
    {
        const char16_t *name;
        const char16_t *encoded;
    };
    const Case cases[] = {
        {u"ÁÉÍÓÚ", u"AEIOU"},
        {u"ACCIÓN ÁGIL, S.A.", u"ACCION AGIL, S.A."},
        {u"áéíóú ÀÈÌÒÙ ÄËÏÖÜ ÑñÇç", u"áéíóú ÀÈÌÒÙ ÄËÏÖÜ ÑñÇç"},
        {u"", u""},
    };
    // The empty name stays empty here; in the package entries it becomes Solicitud, as the next
    // test expects.
    for (const Case &c : cases)
        EXPECT_EQ(TDatosRegistroZOV::EncodingFileName(QString::fromUtf16(c.name)), QString::fromUtf16(c.encoded));
}

TEST(Package, EntriesAreTheExportAndThePdfWithEveryHeaderField)
{
    struct Case
    {
        const char16_t *razonSocial;
        QByteArray storedBase; // the entry names without extension, as stored
        quint16 flags;
    };
    // Accented capitals lose their accents, other non-ASCII letters stay and set the UTF-8 flag,
    // separators and reserved or control characters become '_', a device name gets '_' after it,
    // blanks become Solicitud, and long names stop at 200 bytes: 300 A cut to 200, 200 Ñ to 100,
    // which take 2 bytes each.
    const Case cases[] = {
        {u"ÁGIL ÉXITO ÍNDICE ÓPTIMO ÚNICO", "AGIL EXITO INDICE OPTIMO UNICO", 0},
        {u"COMPAÑÍA ÑANDÚ, S.L.",
         "COMPA\xC3\x91"
         "IA \xC3\x91"
         "ANDU, S.L.",
         kUtf8Name},
        {u"camión", "cami\xC3\xB3n", kUtf8Name},
        // Entry names are plain file names: no folder, no control character.
        {u"../..\\evil", ".._.._evil", 0},
        {u"TAB\tDEL\x7f", "TAB_DEL_", 0},
        // Names every system extracts: Windows's devices and characters, 200 bytes at most, never blank.
        {u"", "Solicitud", 0},
        {u"   ", "Solicitud", 0},
        {u"CON", "CON_", 0},
        {u"nul.S.A.", "nul_.S.A.", 0},
        {u"C:ACME *?<>|\"", "C_ACME ______", 0},
        {u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
         u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
         u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         QByteArray(200, 'A'), 0},
        {u"ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ"
         u"ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ"
         u"ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ"
         u"ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ",
         QByteArray("\xC3\x91").repeated(100), kUtf8Name},
        // The capitals lose their accents first: 150 bytes, as safe as they were.
        {u"ÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁ"
         u"ÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁ"
         u"ÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁÁ",
         QByteArray(150, 'A'), 0},
    };
    // A small PDF, an empty one and 200000 random bytes; each of the 13 cases is packaged with
    // each, 39 packages in all.
    const QByteArray pdfs[] = {"%PDF-1.4\n%fin\n", QByteArray(), RandomBytes(200000)};
    QTemporaryDir dir;
    for (const Case &c : cases)
        for (const QByteArray &pdf : pdfs) {
            SCOPED_TRACE(QString::fromUtf16(c.razonSocial).toStdString() + " / PDF of " + std::to_string(pdf.size()));
            TDatosRegistroZOV datos;
            datos.ZOV = FullApplication();
            datos.ZOV.Solicitud.Entidad.RazonSocial = QString::fromUtf16(c.razonSocial);
            const QString exported = dir.filePath(QStringLiteral("exportada.xml"));
            // The plain export of the same records is the expected content of the XML entry.
            datos.SaveToFile(exported, QString());
            // The package's own file name plays no part: entry names come from the company name.
            const QString package = dir.filePath(QStringLiteral("Solicitud_B12345674.zip"));
            datos.SaveToZip(package, &pdf);
            // Entry order is fixed: the document first, then the PDF, both with the same base
            // name.
            ExpectPackage(FileBytes(package),
                          {{c.storedBase + ".xml", FileBytes(exported)}, {c.storedBase + ".pdf", pdf}}, c.flags);
        }
}

TEST(Package, WithoutPdfTheArchiveHoldsOnlyTheDocument)
{
    QTemporaryDir dir;
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    datos.ZOV.Solicitud.Entidad.RazonSocial = QStringLiteral("ACME");
    const QString package = dir.filePath(QStringLiteral("paquete.zip"));
    // nullptr means no PDF entry at all, unlike the empty PDF above, which is still stored.
    datos.SaveToZip(package, nullptr);
    datos.SaveToFile(dir.filePath(QStringLiteral("acme.xml")), QString());
    // ACME is ASCII, so the flags stay 0.
    ExpectPackage(FileBytes(package), {{"ACME.xml", FileBytes(dir.filePath(QStringLiteral("acme.xml")))}}, 0);
}

TEST(Package, FailuresAreErrorFourThousandNinetySixAndKeepThePreviousFile)
{
    QTemporaryDir dir;
    // A plain file, used as a folder in the first case's path.
    const QString blocker = dir.filePath(QStringLiteral("fichero"));
    ASSERT_TRUE(WriteFileBytes(blocker, "no es una carpeta"));
    const QString previous = dir.filePath(QStringLiteral("anterior.zip"));
    ASSERT_TRUE(WriteFileBytes(previous, "paquete anterior"));
    const QString zipFailed = QStringLiteral("Error: 4096. Error al guardar el fichero zip.\r\nError interno(");
    struct Case
    {
        const char *label;
        QString file;
        QString razonSocial;
        QString expectedStart;
    };
    // Two failures to create the file and one to generate the document, where QChar(1) keeps the
    // document from parsing again; each is wrapped as 4096 with the inner error's kind.
    const QString inFile = blocker + QStringLiteral("/paquete.zip");
    const Case cases[] = {
        {"la carpeta es un fichero", inFile, QStringLiteral("ACME"),
         zipFailed + QStringLiteral("EFileError): No se puede crear el fichero «%1»: una parte de la ruta no es una "
                                    "carpeta.")
                         .arg(inFile)},
        {"el documento no se vuelve a leer", previous, QStringLiteral("ACME") + QChar(1),
         zipFailed + QStringLiteral("EZOVError): Error: 4099. Error al generar el fichero XML.\r\n"
                                    "Error interno(EXMLDocError): Línea ")},
        {"el destino es una carpeta", dir.path(), QStringLiteral("ACME"),
         zipFailed + QStringLiteral("EFileError): No se puede crear el fichero «%1»: es una carpeta.").arg(dir.path())},
    };
    // One listing for all cases: after each failure it must match, so no temporary file is left
    // behind.
    const QStringList entries = FolderEntries(dir.path());
    const QByteArray pdf = "%PDF";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TDatosRegistroZOV datos;
        datos.ZOV = FullApplication();
        datos.ZOV.Solicitud.Entidad.RazonSocial = c.razonSocial;
        const TDatosZOV before = datos.ZOV;
        const QString error = ZipErrorOf(datos, c.file, &pdf);
        EXPECT_TRUE(error.startsWith(c.expectedStart)) << error.toStdString();
        // A failed package save leaves the records as they were.
        EXPECT_EQ(datos.ZOV, before);
        EXPECT_EQ(FileBytes(previous), QByteArray("paquete anterior"));
        EXPECT_EQ(FileBytes(blocker), QByteArray("no es una carpeta"));
        EXPECT_EQ(FolderEntries(dir.path()), entries);
    }
}

// --- The package read back ----------------------------------------------------

TEST(PackageReadBack, AGoodPackageGivesTheRecordsTheDocumentHoldsAndThePdf)
{
    // The same application with its member list emptied.
    TDatosZOV sinMiembros = FullApplication();
    sinMiembros.Miembros.clear();
    TDatosZOV ajena = FullApplication();
    // A character Windows-1252 lacks: written, it reads back as "?".
    ajena.Miembros[1].Miembro.RazonSocial = QStringLiteral("Ā «€»");
    TDatosZOV dispositivo = FullApplication();
    // A device name, which the entry names alter; the records read back must still match the
    // document's.
    dispositivo.Solicitud.Entidad.RazonSocial = QStringLiteral("CON");
    const std::pair<const char *, TDatosZOV> cases[] = {
        // Fields the document does not carry, fields the reader derives, and
        // entry names stored as UTF-8.
        {"todos los campos", FullApplication()}, {"sin miembros", sinMiembros},        {"fuera de Windows-1252", ajena},
        {"nombre de dispositivo", dispositivo},  {"el ejemplo", ExampleApplication()},
    };
    for (const auto &[label, zov] : cases) {
        SCOPED_TRACE(label);
        // The records written go along, for the read to check that the document returns them.
        const TPaqueteLeido leido = LeerPaquete(PackageOf(zov, &kPdf), zov);
        TDatosRegistroZOV exportada;
        // Expected records are those the document holds once loaded, so derived or dropped fields
        // match on both sides; an empty string from LoadXml means it loaded.
        ASSERT_EQ(LoadXml(exportada, XmlOf(zov)), QString());
        EXPECT_EQ(leido.registros, exportada.ZOV);
        EXPECT_EQ(leido.pdf, kPdf);
    }
}

TEST(PackageReadBack, ReadingItWritesNoStatusMessage)
{
    QStringList messages;
    SetMsgBarSink([&messages](const QString &m) { messages << m; });
    // The read must send no message to the sink the caller installed.
    LeerPaquete(PackageOf(FullApplication(), &kPdf), FullApplication());
    EXPECT_EQ(messages, QStringList());
    // The sink is back once the reading is over.
    MsgBar(QStringLiteral("Listo."));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Listo.")});
    // Reset so later tests do not write into this local list.
    SetMsgBarSink({});
}

TEST(PackageReadBack, APackageThatDoesNotHoldWhatWasWrittenIsRefusedSayingWhat)
{
    const TDatosZOV zov = FullApplication();
    // The entry names the package of zov carries, derived from its company name.
    const QString xml = QStringLiteral("COMPAÑIA ÑANDU, S.L..xml");
    const QString pdf = QStringLiteral("COMPAÑIA ÑANDU, S.L..pdf");
    const QByteArray good = PackageOf(zov, &kPdf);
    // Serialises a changed copy of zov, for an archive whose document reads but differs from what
    // was written.
    auto changed = [&zov](const std::function<void(TDatosZOV &)> &change) {
        TDatosZOV other = zov;
        change(other);
        return XmlOf(other);
    };
    const TZipArchive parts = ReadZip(good);
    // The XML entry's deflate stream opened by a block of the type deflate reserves.
    QByteArray reservedBlock = good;
    // 0x07 as the first byte of a deflate stream sets the final-block bit and block type 3, which
    // the deflate format reserves, so inflation fails at once.
    reservedBlock[PayloadOffset(parts, 0)] = char(0x07);
    // Both headers claim one byte more than the XML entry holds.
    QByteArray longer = good;
    // One more than the real size, e.g. an entry of 1000 bytes would claim 1001.
    const quint32 claimed = parts.locals[0].size + 1;
    // The uncompressed size lies 22 bytes into a local header and 24 into a central one, the first
    // of which is the XML entry's; it is written lowest byte first.
    for (const qsizetype at : {qsizetype(parts.localOffsets[0]) + 22, qsizetype(parts.end.centralOffset) + 24})
        for (int i = 0; i < 4; ++i)
            longer[at + i] = char((claimed >> (8 * i)) & 0xFF);
    const QString wrongEntries =
        QStringLiteral("El paquete debe tener dos entradas, «%1» y «%2», y tiene: ").arg(xml, pdf);
    const QString notReturned = QStringLiteral("La entrada «%1» no devuelve la solicitud escrita: ").arg(xml);
    struct Case
    {
        const char *label;
        QByteArray zip;
        QString message; // the whole message, or its start when it ends with a colon and a line break
    };
    // Damage the archive reader catches, then wrong entry lists, then a document that reads but
    // differs from zov, and last documents that do not read as an application.
    const Case cases[] = {
        {"el XML dañado en el disco", WithDamagedEntry(good, 0),
         QStringLiteral("El contenido de la entrada «%1» del fichero zip no coincide con su CRC.").arg(xml)},
        {"el XML no se descomprime", reservedBlock,
         QStringLiteral("La entrada «%1» del fichero zip no se puede descomprimir (código -3).").arg(xml)},
        {"el XML más corto que su cabecera", longer,
         QStringLiteral("La entrada «%1» del fichero zip tiene %2 bytes y su cabecera dice %3.")
             .arg(xml)
             .arg(claimed - 1)
             .arg(claimed)},
        {"el PDF dañado en el disco", WithDamagedEntry(good, 1),
         QStringLiteral("El contenido de la entrada «%1» del fichero zip no coincide con su CRC.").arg(pdf)},
        {"sin el final del directorio", good.left(good.size() - 10),
         QStringLiteral("El directorio del fichero zip no se puede leer (código -103).")},
        {"a medias", good.left(good.size() / 2), QStringLiteral("No es un fichero zip que se pueda leer.")},
        {"vacío", QByteArray(), QStringLiteral("No es un fichero zip que se pueda leer.")},
        {"sin el PDF", PackageOf(zov, nullptr), wrongEntries + QStringLiteral("«%1».").arg(xml)},
        {"en otro orden", ArchiveOf({{pdf, kPdf}, {xml, XmlOf(zov)}}),
         wrongEntries + QStringLiteral("«%1», «%2».").arg(pdf, xml)},
        {"con otro nombre", ArchiveOf({{QStringLiteral("ACME.xml"), XmlOf(zov)}, {pdf, kPdf}}),
         wrongEntries + QStringLiteral("«ACME.xml», «%1».").arg(pdf)},
        {"otra solicitud",
         ArchiveOf({{xml, changed([](TDatosZOV &z) { z.Solicitud.Entidad.CIF = QStringLiteral("A58818501"); })},
                    {pdf, kPdf}}),
         notReturned + QStringLiteral("difieren los datos de la solicitud.")},
        {"otro solicitante",
         ArchiveOf(
             {{xml, changed([](TDatosZOV &z) { z.Solicitante.MasaCritica.FuenteEmpresas.clear(); })}, {pdf, kPdf}}),
         notReturned + QStringLiteral("difieren los datos del solicitante.")},
        {"un miembro menos", ArchiveOf({{xml, changed([](TDatosZOV &z) { z.Miembros.removeLast(); })}, {pdf, kPdf}}),
         notReturned + QStringLiteral("el número de miembros es 1 y debe ser 2.")},
        {"otro miembro 2",
         ArchiveOf({{xml, changed([](TDatosZOV &z) { z.Miembros[1].Personal.Otros = 7; })}, {pdf, kPdf}}),
         notReturned + QStringLiteral("difieren los datos del miembro 2.")},
        {"un XML que no es una solicitud", ArchiveOf({{xml, "<ZOV><Solicitud/></ZOV>"}, {pdf, kPdf}}),
         QStringLiteral("La entrada «%1» no es un documento de solicitud legible:\n").arg(xml)},
        {"un XML cortado", ArchiveOf({{xml, XmlOf(zov).left(100)}, {pdf, kPdf}}),
         QStringLiteral("La entrada «%1» no es un documento de solicitud legible:\n").arg(xml)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString error = ErrorOf([&] { LeerPaquete(c.zip, zov); });
        // A message ending in a line break fixes only the start: the parse error after it must add
        // some text.
        if (c.message.endsWith(u'\n'))
            EXPECT_TRUE(error.startsWith(c.message) && error.size() > c.message.size()) << error.toStdString();
        else
            EXPECT_EQ(error.toStdString(), c.message.toStdString());
    }
}
