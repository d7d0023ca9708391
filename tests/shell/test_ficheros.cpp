// SPDX-License-Identifier: EUPL-1.2
// The commands that bring an application in from a file or take it out: the
// imports, the XML export and the web form.
#include "ShellFixture.h"

#include "AlignEdit.h"
#include "FileTesting.h"
#include "FormularioWeb.h"
#include "TestFiles.h"
#include "UAuxiliar.h"
#include "UParticipantes.h"
#include "UPrincipal.h"
#include "USolicitud.h"

#include <QFile>
#include <QLocale>
#include <QToolButton>

namespace {

// File dialog filters are written as "description|pattern"; the ZOV filter goes with the data-file
// and member imports, and the XML filter with the XML import and the XML export's save dialog.
const QString kFiltroZOV = QStringLiteral("Datos ZOV (*.ZOV)|*.ZOV");
const QString kFiltroXML = QStringLiteral("Datos XML (*.XML)|*.XML");
// A failed read: the first line every failed read gives, then its cause as the parser words it.
QString Error5001(const char *causa)
{
    // The two parts are joined by "\r\n" and the parser's cause is appended word for word, so an
    // expected message only matches if the cause is copied exactly as the parser words it.
    return QStringLiteral("Error: 5001. No es un fichero de datos válido.\r\nError interno(EXMLDocError): ") +
           QString::fromUtf8(causa);
}
// This is the text of the Ok/Cancel confirmation that the XML export shows when the chosen file
// already exists.
const QString kSobreescribir = QStringLiteral("Ya existe una solicitud con ese nombre. ¿Sobreescribir?");

// Builds the exact request that an import's open dialog is expected to make: an Open kind, the
// shared title, the given filter, no suggested name, and the trailing "ZOV" that the export's save
// request also carries. Tests compare whole requests, so every field has to match.
TFileRequest Abrir(const QString &filter)
{
    return {TFileDialogKind::Open, QStringLiteral("Abrir datos de solicitud de registro"), filter, QString(),
            QStringLiteral("ZOV")};
}

// Member lists are compared by business name, in their original order; no members gives an empty
// list.
QStringList Nombres(const TDatosMiembros &miembros)
{
    QStringList nombres;
    for (const TDatosMiembro &m : miembros)
        nombres.append(m.Miembro.RazonSocial);
    return nombres;
}

} // namespace

// --- Import of a data file --------------------------------------------------------

TEST_F(ShellTest, ImportingADataFileShowsIt)
{
    // The source file is made with Temporal, so the final FicherosEnCarpeta check only sees what
    // the import itself writes.
    const QString fichero = Temporal(QStringLiteral("otra.ZOV"));
    EscribirFichero(fichero, {QStringLiteral("OTRA"), kCIF, {}, {QStringLiteral("SOCIO")}});

    // The dialogs are scripted, so the answer has to be queued before the click that opens the
    // dialog.
    _prompts.AnswerFile(fichero);
    Click("tbImport");
    EXPECT_EQ(_prompts.TakeFileRequests(), QList{Abrir(kFiltroZOV)});
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("OTRA"));
    EXPECT_EQ(Campo(V().FSolicitud, "txtRazonSocial")->text(), QStringLiteral("OTRA"));
    EXPECT_EQ(PaginaVisible(), V().FSolicitud);
    // The request page itself is not marked modified, yet the import as a whole still counts as
    // unsaved; AnImportCountsAsUnsavedUntilTheNextSave checks that second part.
    EXPECT_FALSE(V().FSolicitud->Modified());
    EXPECT_TRUE(Tb("tbMemberImport")->isEnabled());
    // The three status messages must come in this order: the import starts, the data is loaded,
    // then the import reports success.
    EXPECT_TRUE(
        InOrder(TakeStatus(), {QStringLiteral("Importando datos..."), QStringLiteral("Datos cargados correctamente."),
                               QStringLiteral("Datos importados correctamente.")}));
    EXPECT_TRUE(FicherosEnCarpeta().isEmpty()) << "an import writes nothing";
}

// One parametrised import case. The test runs it by clicking the button named in boton.
struct TCasoImportacion
{
    // Also used as the temporary file's name, so each case writes a file of its own.
    const char *caso;
    const char *boton;
    bool reemplaza; // the import replaces the application (not only adds members)
};

// The shared fixture for all three imports. ReemplazoTest and AnadidoTest reuse it under their own
// names, each with its own subset of cases.
class ImportacionTest : public ShellTest, public ::testing::WithParamInterface<TCasoImportacion>
{
protected:
    // Answers the file dialog with a file for the import, and returns its name.
    QString ResponderFichero()
    {
        const TCasoImportacion &c = GetParam();
        const QString fichero = Temporal(QString::fromLatin1(c.caso));
        // Fields are business name, tax number, applicant and member names. That this file has
        // member TRES is what lets the member import add exactly one member.
        const TEjemplo otra{QStringLiteral("OTRA"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("TRES")}};
        // The XML import reads plain XML, so its file is written without kDataFilePassPhrase; the
        // two data-file imports read files encrypted under it.
        EscribirFichero(fichero, otra, QByteArray(c.boton) == "tbImportXML" ? QString() : kDataFilePassPhrase);
        _prompts.AnswerFile(fichero);
        // Only the member import opens the member chooser, so only that case queues an answer that
        // imports every member.
        if (!c.reemplaza)
            ImportarTodosLosMiembros();
        return fichero;
    }
    // Drains the file requests and dialogs so that later checks start empty. The ASSERT only
    // leaves this helper on failure, not the calling test.
    void Importar()
    {
        Click(GetParam().boton);
        _prompts.TakeFileRequests();
        _prompts.TakeDialogs();
        ASSERT_TRUE(TakeStatus().contains(QStringLiteral("Datos importados correctamente.")));
    }
};

TEST_P(ImportacionTest, AnImportCountsAsUnsavedUntilTheNextSave)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {QStringLiteral("UNO")}});
    ResponderFichero();
    Importar();

    // Closing and loading ask, Cancel keeps everything.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    EXPECT_FALSE(Principal().close());
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Click("tbLoad");
    EXPECT_EQ(_prompts.TakeMessages(), (QList{PreguntaGuardar(), PreguntaGuardar()}));
    // A cancelled load never gets as far as its dialog.
    EXPECT_TRUE(_prompts.TakeDialogs().isEmpty());

    // Once saved, nothing is pending.
    Click("tbSave");
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
    EXPECT_TRUE(Principal().close());
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
}

// The imports that replace the application.
using ReemplazoTest = ImportacionTest;

TEST_P(ReemplazoTest, FirstAsksAboutUnsavedEditsAsLoadingDoes)
{
    const TCasoImportacion &c = GetParam();
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    // Changing the tax number leaves an unsaved edit behind for the replacing import to ask about.
    Escribir(V().FSolicitud, "txtCIF", QStringLiteral("A58818501"));

    // Cancel: nothing is asked for, nothing imported.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Click(c.boton);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_TRUE(_prompts.TakeFileRequests().isEmpty());
    // Cancelling at the save question gives only the refusal status. Cancelling at the file
    // dialog, as in CancellingAnImportImportsNothing, also shows "Importando datos..." first.
    EXPECT_EQ(TakeStatus(), QStringList{QStringLiteral("No se importaron datos.")});
    EXPECT_EQ(Campo(V().FSolicitud, "txtCIF")->text(), QStringLiteral("A58818501"));

    // Yes: the edits are saved, then the file comes in.
    _prompts.AnswerMessage(TMsgResult::Yes);
    ResponderFichero();
    Click(c.boton);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    // With Yes, ACME's own data file gets the edited tax number before OTRA replaces the
    // application.
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("ACME"))).Solicitud.Entidad.CIF, QStringLiteral("A58818501"));
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("OTRA"));
    // The pending file request is dropped so that the next step starts with an empty queue.
    _prompts.TakeFileRequests();

    // No: the edits go, the file comes in.
    Escribir(V().FSolicitud, "txtCIF", QStringLiteral("A58818501"));
    _prompts.AnswerMessage(TMsgResult::No);
    ResponderFichero();
    Click(c.boton);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    // With No the edit is lost: the tax number is kCIF again, as written in the file.
    EXPECT_EQ(Zov().Solicitud.Entidad.CIF, kCIF);
    _prompts.TakeFileRequests();
}

// The imports that only add members.
using AnadidoTest = ImportacionTest;

TEST_P(AnadidoTest, KeepsUnsavedEditsWithoutAsking)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    Escribir(V().FSolicitud, "txtCIF", QStringLiteral("A58818501"));
    ResponderFichero();
    Importar();
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
    EXPECT_EQ(Campo(V().FSolicitud, "txtCIF")->text(), QStringLiteral("A58818501"));
    // The one member TRES comes in, and the unsaved tax number is kept.
    EXPECT_EQ(Zov().Miembros.size(), 1);
}

const TCasoImportacion kReemplazan[] = {{"datos", "tbImport", true}, {"xml", "tbImportXML", true}};
const TCasoImportacion kAnaden[] = {{"miembros", "tbMemberImport", false}};
// ImportacionTest runs all three cases, ReemplazoTest only the two replacing ones, and AnadidoTest
// only the member import.
INSTANTIATE_TEST_SUITE_P(ShellTest, ImportacionTest, ::testing::Values(kReemplazan[0], kReemplazan[1], kAnaden[0]),
                         NombreDelCaso);
INSTANTIATE_TEST_SUITE_P(ShellTest, ReemplazoTest, ::testing::ValuesIn(kReemplazan), NombreDelCaso);
INSTANTIATE_TEST_SUITE_P(ShellTest, AnadidoTest, ::testing::ValuesIn(kAnaden), NombreDelCaso);

TEST_F(ShellTest, SavingAnImportedApplicationOverOneOfTheDataFolderAsksFirst)
{
    // The data folder already holds an OTRA whose applicant is PROPIA, while the imported OTRA has
    // IMPORTADA, so saving under the same name would overwrite it.
    EscribirFichero(DataFile(QStringLiteral("OTRA")), {QStringLiteral("OTRA"), kCIF, QStringLiteral("PROPIA"), {}});
    const QString fichero = Temporal(QStringLiteral("otra.ZOV"));
    EscribirFichero(fichero, {QStringLiteral("OTRA"), kCIF, QStringLiteral("IMPORTADA"), {}});
    _prompts.AnswerFile(fichero);
    Click("tbImport");
    _prompts.TakeFileRequests();

    _prompts.AnswerMessage(TMsgResult::No);
    Click("tbSave");
    EXPECT_EQ(_prompts.TakeMessages(), QList{Reemplazar(QStringLiteral("OTRA"))});
    // Answering No leaves the data folder's copy as it was.
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("OTRA"))).Solicitante.Entidad.RazonSocial, QStringLiteral("PROPIA"));
}

TEST_F(ShellTest, CancellingAnImportImportsNothing)
{
    // No application is open, so neither import asks about saving; the only thing each click asks
    // for is the file.
    for (const char *boton : {"tbImport", "tbImportXML"}) {
        _prompts.AnswerFile(std::nullopt);
        Click(boton);
        EXPECT_EQ(TakeStatus(),
                  (QStringList{QStringLiteral("Importando datos..."), QStringLiteral("No se importaron datos.")}))
            << boton;
    }
    // The requests from both rounds are collected, in the order they were clicked.
    EXPECT_EQ(_prompts.TakeFileRequests(), (QList{Abrir(kFiltroZOV), Abrir(kFiltroXML)}));
    EXPECT_FALSE(Tb("tbSave")->isEnabled());
}

TEST_F(ShellTest, ADataFileUnderAnotherPassPhraseIsRefused)
{
    const QString fichero = Temporal(QStringLiteral("ajena.ZOV"));
    EscribirFichero(fichero, kValida, QStringLiteral("otra clave"));
    _prompts.AnswerFile(fichero);
    Click("tbImport");
    _prompts.TakeFileRequests();
    EXPECT_EQ(_prompts.TakeMessages(), QList{ErrorBox(Error5001("Línea 1: Start tag expected, '<' not found"))});
    EXPECT_FALSE(Tb("tbSave")->isEnabled());
    // After the refusal nothing is open, so saving stays off, while importing is still offered.
    EXPECT_TRUE(Tb("tbImport")->isEnabled());
}

// --- XML ----------------------------------------------------------------------------

TEST_F(ShellTest, ExportedXmlImportsBackAsTheSameApplication)
{
    CargarEjemplo(kValida);
    const QString xml = Temporal(QStringLiteral("acme.xml"));
    _prompts.AnswerFile(xml);
    Click("tbExportToXML");
    // The save dialog suggests "Solicitud_" followed by the tax number and ".xml", and uses the
    // XML filter.
    const TFileRequest guardar{TFileDialogKind::Save, QStringLiteral("Guardar datos de solicitud de registro"),
                               kFiltroXML, QStringLiteral("Solicitud_") + kCIF + QStringLiteral(".xml"),
                               QStringLiteral("ZOV")};
    EXPECT_EQ(_prompts.TakeFileRequests(), QList{guardar});
    EXPECT_TRUE(InOrder(TakeStatus(), {QStringLiteral("Exportando datos a XML..."),
                                       QStringLiteral("Datos exportados correctamente.")}));
    EXPECT_TRUE(FileBytes(xml).startsWith("<?xml"));

    // Another application in between, then the export comes back whole.
    CrearYCargar(QStringLiteral("OTRA"));
    _prompts.AnswerFile(xml);
    Click("tbImportXML");
    EXPECT_EQ(_prompts.TakeFileRequests(), QList{Abrir(kFiltroXML)});
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME"));
    EXPECT_EQ(Zov().Solicitante.Entidad.RazonSocial, QStringLiteral("GESTORA"));
    // The one member SOCIO survives the round trip.
    EXPECT_EQ(Nombres(Zov().Miembros), QStringList{QStringLiteral("SOCIO")});
    EXPECT_EQ(PaginaVisible(), V().FSolicitud);
    EXPECT_EQ(Campo(V().FSolicitud, "txtRazonSocial")->text(), QStringLiteral("ACME"));
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Datos importados correctamente."));
}

TEST_F(ShellTest, ExportingOverAnExistingFileAsksFirst)
{
    CargarEjemplo(kValida);
    const QString xml = Temporal(QStringLiteral("existe.xml"));
    QFile previo(xml);
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    // The file is given known contents so the test can tell whether it was overwritten.
    previo.write("anterior");
    previo.close();

    _prompts.AnswerFile(xml);
    // Two answers are queued because the file dialog comes first and the overwrite question comes
    // after it.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Click("tbExportToXML");
    EXPECT_EQ(_prompts.TakeMessages(), QList{Box(TMsgKind::Confirmation, TMsgButtons::OkCancel, kSobreescribir)});
    EXPECT_EQ(FileBytes(xml), QByteArray("anterior"));
    EXPECT_FALSE(TakeStatus().contains(QStringLiteral("Datos exportados correctamente.")));

    // Each answer is used up once shown, so the second round has to queue both again.
    _prompts.AnswerFile(xml);
    _prompts.AnswerMessage(TMsgResult::Ok);
    Click("tbExportToXML");
    EXPECT_EQ(_prompts.TakeMessages(), QList{Box(TMsgKind::Confirmation, TMsgButtons::OkCancel, kSobreescribir)});
    EXPECT_TRUE(FileBytes(xml).startsWith("<?xml"));
    _prompts.TakeFileRequests();
}

TEST_F(ShellTest, ExportingAnIncompleteApplicationShowsTheCheckThenTheRefusal)
{
    // This application has no members, so the export's check fails before any file is asked for.
    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {}});
    Click("tbExportToXML");
    EXPECT_EQ(_prompts.TakeMessages(),
              (QList{Warning(QStringLiteral("Debe rellenar los cuestionarios de datos de los miembros de la ZOV")),
                     Box(TMsgKind::Error, TMsgButtons::Ok,
                         QStringLiteral("La solicitud no se ha cumplimentado correctamente."))}));
    EXPECT_TRUE(_prompts.TakeFileRequests().isEmpty());
}

TEST_F(ShellTest, CancellingTheExportDialogExportsNothing)
{
    CargarEjemplo(kValida);
    _prompts.AnswerFile(std::nullopt);
    Click("tbExportToXML");
    _prompts.TakeFileRequests();
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("No se exportaron datos."));
}

TEST_F(ShellTest, ImportingAFileThatIsNotXmlIsRefused)
{
    const QString fichero = Temporal(QStringLiteral("roto.xml"));
    QFile roto(fichero);
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("<ZOV><sin cerrar>");
    roto.close();
    _prompts.AnswerFile(fichero);
    Click("tbImportXML");
    _prompts.TakeFileRequests();
    EXPECT_EQ(_prompts.TakeMessages(), QList{ErrorBox(Error5001("Línea 1: Premature end of data in tag sin line 1"))});
}

// --- Members --------------------------------------------------------------------------

TEST_F(ShellTest, ImportsSayHowManyCharactersBecameQuestionMarks)
{
    const QByteArray xml = Fixture(QStringLiteral("fuera-de-windows-1252.xml"));
    const QString comoXml = Temporal(QStringLiteral("lodz.xml"));
    const QString comoDatos = Temporal(QStringLiteral("lodz.ZOV"));
    ASSERT_TRUE(WriteFileBytes(comoXml, xml));
    // The same bytes are used twice: once as plain XML and once as an encrypted data file, so all
    // three imports read the same content.
    ASSERT_TRUE(WriteFileBytes(comoDatos, DataCipher(xml, kDataFilePassPhrase, true)));
    // The member import reports 2 characters where the two whole-file imports report 4 for the
    // same file.
    const struct
    {
        const char *boton;
        QString fichero;
        bool reemplaza;        // asks first about the unsaved import before it
        const char16_t *aviso; // after the import's own last message
    } casos[] = {
        {"tbImportXML", comoXml, false,
         u"4 caracteres del fichero no caben en Windows-1252 y se han sustituido por «?»."},
        {"tbImport", comoDatos, true,
         u"4 caracteres del fichero no caben en Windows-1252 y se han sustituido por «?»."},
        {"tbMemberImport", comoDatos, false,
         u"2 caracteres del fichero no caben en Windows-1252 y se han sustituido por «?»."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.boton);
        TakeStatus();
        // tbImport replaces the application that the earlier XML case loaded and left unsaved, so
        // it is asked the save question first, and No discards that application.
        if (caso.reemplaza)
            _prompts.AnswerMessage(TMsgResult::No);
        _prompts.AnswerFile(caso.fichero);
        if (QByteArray(caso.boton) == "tbMemberImport")
            ImportarTodosLosMiembros();
        Click(caso.boton);
        _prompts.TakeFileRequests();
        EXPECT_EQ(_prompts.TakeMessages(),
                  caso.reemplaza ? QList{PreguntaGuardar()} : QList<TScriptedPrompts::TShownMessage>());
        const QStringList estado = TakeStatus();
        // The warning about replaced characters comes right after the success message, as the last
        // of at least two.
        ASSERT_GE(estado.size(), 2);
        EXPECT_EQ(estado.mid(estado.size() - 2),
                  (QStringList{QStringLiteral("Datos importados correctamente."), QString::fromUtf16(caso.aviso)}));
    }
    // The member import leaves the rest of the application alone, so the name still comes from
    // tbImport, with each character outside the code page shown as «?».
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("?ÓD? S.A."));

    // A file the code page holds whole says nothing more.
    EscribirFichero(comoDatos, kValida);
    _prompts.AnswerMessage(TMsgResult::No);
    _prompts.AnswerFile(comoDatos);
    Click("tbImport");
    _prompts.TakeFileRequests();
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Datos importados correctamente."));
}

TEST_F(ShellTest, ImportedMembersFollowTheApplicationsOwnAndKeepItsEdits)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {QStringLiteral("UNO"), QStringLiteral("DOS")}});
    Click("tbMiembros");
    Escribir(V().FMiembros, "txtRazonSocial", QStringLiteral("UNO EDITADO"));
    const QString fichero = Temporal(QStringLiteral("socios.ZOV"));
    EscribirFichero(fichero, {QStringLiteral("OTRA"), {}, {}, {QStringLiteral("TRES")}});

    _prompts.AnswerFile(fichero);
    ImportarTodosLosMiembros();
    Click("tbMemberImport");
    EXPECT_EQ(_prompts.TakeFileRequests(), QList{Abrir(kFiltroZOV)});
    EXPECT_EQ(Nombres(Zov().Miembros),
              (QStringList{QStringLiteral("UNO EDITADO"), QStringLiteral("DOS"), QStringLiteral("TRES")}));
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME")) << "the rest stays";
    EXPECT_TRUE(V().FMiembros->Modified());
    // The page keeps its position over the longer list.
    EXPECT_EQ(V().FMiembros->Count(), 3);
    // GetIndex gives 1 while the first member, UNO EDITADO, is still the one shown; the longer
    // list does not move the page.
    EXPECT_EQ(V().FMiembros->GetIndex(), 1);
    EXPECT_EQ(Campo(V().FMiembros, "txtRazonSocial")->text(), QStringLiteral("UNO EDITADO"));
    // Next is on because there are now members after the one shown.
    EXPECT_TRUE(V().FMiembros->findChild<QWidget *>(QStringLiteral("sbNext"))->isEnabled());
    EXPECT_TRUE(InOrder(TakeStatus(), {QStringLiteral("Importando datos de entidades miembros..."),
                                       QStringLiteral("Datos importados correctamente.")}));

    // The members now count as unsaved edits.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    // Closing is refused because the Cancel answer keeps the unsaved members.
    EXPECT_FALSE(Principal().close());
    _prompts.TakeMessages();
}

TEST_F(ShellTest, ImportingNoMembersIntoAnApplicationWithoutMembersDoesNothing)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    const QString fichero = Temporal(QStringLiteral("vacia.ZOV"));
    // The file has no members, and neither does ACME.
    EscribirFichero(fichero, {QStringLiteral("VACIA"), {}, {}, {}});
    TakeStatus();
    _prompts.AnswerFile(fichero);
    Click("tbMemberImport");
    _prompts.TakeFileRequests();
    EXPECT_TRUE(Zov().Miembros.isEmpty());
    // Unlike an application that already has members, nothing here is marked as edited, and no
    // success status is given.
    EXPECT_FALSE(V().FMiembros->Modified());
    const QStringList estado = TakeStatus();
    EXPECT_EQ(estado.value(0), QStringLiteral("Importando datos de entidades miembros..."));
    EXPECT_FALSE(estado.contains(QStringLiteral("Datos importados correctamente.")));
}

// --- Web form ---------------------------------------------------------------------------

TEST_F(ShellTest, TheWebFormButtonOpensTheRegistrysFormAndSaysNothing)
{
    Click("tbBrowser");
    // The address is opened exactly once, and no status message goes with it.
    EXPECT_EQ(_prompts.TakeOpenedUrls(), QList{QUrl(QString::fromLatin1(kUrlFormularioWeb))});
    EXPECT_TRUE(TakeStatus().isEmpty());
}

TEST_F(ShellTest, WithoutABrowserTheWebFormsAddressIsShownToCopy)
{
    // This makes the scripted URL opener report failure, as if no browser were available.
    _prompts.OpenUrlResult = false;
    Click("tbBrowser");
    EXPECT_EQ(_prompts.TakeOpenedUrls(), QList{QUrl(QString::fromLatin1(kUrlFormularioWeb))});
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Information(QStringLiteral("No se ha podido abrir el navegador. Para presentar la documentación, "
                                               "abra esta dirección en su navegador:\n\n") +
                                QString::fromLatin1(kUrlFormularioWeb))});
}

TEST_F(ShellTest, ImportedNumbersAreExportedWithTheDecimalCommaWhateverTheLocale)
{
    // The tests run under the C locale, which writes numbers the English way.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
    _prompts.AnswerFile(QStringLiteral(TELVO_EXAMPLE_XML));
    Click("tbImportXML");
    ASSERT_TRUE(_prompts.TakeMessages().isEmpty());
    const QString xml = Temporal(QStringLiteral("exportada.xml"));
    _prompts.AnswerFile(xml);
    Click("tbExportToXML");
    ASSERT_TRUE(_prompts.TakeMessages().isEmpty());
    _prompts.TakeFileRequests();
    // The example file itself uses the comma, so the exported value proves the comma survived the
    // round trip rather than being made up by the export.
    EXPECT_TRUE(FileBytes(QStringLiteral(TELVO_EXAMPLE_XML)).contains("<FacturacionPIB>0,35</FacturacionPIB>"));
    EXPECT_TRUE(FileBytes(xml).contains("<FacturacionPIB>0,35</FacturacionPIB>"));
}
