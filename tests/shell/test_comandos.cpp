// SPDX-License-Identifier: EUPL-1.2
// The main window's commands on the data folder: load, save, clear, check and
// closing the window, with their questions and messages.
#include "ShellFixture.h"

#include "CarpetaProtegida.h"
#include "FileTesting.h"

#include "AlignEdit.h"
#include "PaginaCuestionario.h"
#include "UAuxiliar.h"
#include "UParticipantes.h"
#include "UPrincipal.h"
#include "USolicitante.h"
#include "USolicitud.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The warning expected whenever a save is tried with an empty name; the save, load and close tests
// all compare against this exact text.
const QString kSinNombre = QStringLiteral("De introducir al menos el nombre del solicitante.");
// The error box expected when the name cannot become a file name; the refused-names loop and the
// "siGuardadoFallido" closing case both use it.
const QString kNombreNoValido =
    QStringLiteral("Error: 4094. El nombre de la solicitud no es válido como nombre de fichero.");

} // namespace

// --- Load -------------------------------------------------------------------------

TEST_F(ShellTest, LoadingAFileShowsItOnTheApplicationPageWithItsMessages)
{
    // Writes ACME's data file with "GESTORA" as applicant and no members, then picks it in the
    // list. The list dialog "FSolicitudes" must be the only dialog shown.
    EscribirFichero(DataFile(QStringLiteral("ACME")), {QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {}});
    AbrirEnLista(QStringLiteral("ACME"));
    Click("tbLoad");
    EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FSolicitudes")});

    // The status bar must show these steps of a load in this order; the final "Solicitud en
    // pantalla." marks the end of a successful load.
    EXPECT_TRUE(
        InOrder(TakeStatus(),
                {QStringLiteral("Cargagando una solicitud (ZOV)..."), QStringLiteral("Datos cargados correctamente."),
                 QStringLiteral("Preparando interfaces..."), QStringLiteral("Actualizando controles..."),
                 QStringLiteral("Presentando solicitud..."), QStringLiteral("Solicitud en pantalla.")}));
    // After a load, the application page is on show and its toolbar button is down. The third
    // value of the example fills the applicant page, not the application page.
    EXPECT_EQ(PaginaVisible(), V().FSolicitud);
    EXPECT_TRUE(Tb("tbSolicitud")->isChecked());
    EXPECT_EQ(Campo(V().FSolicitud, "txtRazonSocial")->text(), QStringLiteral("ACME"));
    EXPECT_EQ(Campo(V().FSolicitud, "txtCIF")->text(), kCIF);
    EXPECT_EQ(Campo(V().FSolicitante, "txtRazonSocial")->text(), QStringLiteral("GESTORA"));
    // A freshly loaded application counts as unedited, so closing right after it must not ask to
    // save.
    EXPECT_FALSE(V().FSolicitud->Modified());
}

// Creating a name that is not in the list gives an empty application in memory only; its file is
// written by the first save.
TEST_F(ShellTest, ANewNameOpensAnEmptyApplicationWhoseFileAppearsAtTheFirstSave)
{
    // The data folder must not exist yet, so the check further down shows that creating and
    // loading did not write anything.
    ASSERT_FALSE(QDir(GetDataPath()).exists());
    CrearYCargar(QStringLiteral("Compañía Ñandú, S.L."));
    // The name the program keeps is the typed text in upper case, with the comma and dots turned
    // into spaces. For example, ", " gives two spaces and "S.L." ends as "S L".
    const QString nombre = QStringLiteral("COMPAÑÍA ÑANDÚ  S L");
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, nombre);
    EXPECT_EQ(Campo(V().FSolicitud, "txtRazonSocial")->text(), nombre);
    // Save is enabled even though no file stands behind the new application yet.
    EXPECT_TRUE(Tb("tbSave")->isEnabled());
    EXPECT_FALSE(QDir(GetDataPath()).exists()) << "nothing is written before the first save";

    Click("tbSave");
    EXPECT_EQ(TakeStatus(), QStringList{QStringLiteral("Datos guardados correctamente.")});
    // The first save writes exactly one file, whose name is the kept name followed by ".ZOV".
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{nombre + QStringLiteral(".ZOV")});
    EXPECT_EQ(LeerFichero(DataFile(nombre)).Solicitud.Entidad.RazonSocial, nombre);
}

TEST_F(ShellTest, CancellingTheListCancelsTheLoad)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    // Presses the list's "sbSalir" button. The cancelled load must leave the application already
    // in memory untouched.
    _prompts.AnswerDialog([](QDialog &d) { d.findChild<QToolButton *>(QStringLiteral("sbSalir"))->click(); });
    Click("tbLoad");
    _prompts.TakeDialogs();
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Carga cancelada."));
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME"));
}

// Edits on the members page alone are enough to make Load ask about saving.
TEST_F(ShellTest, LoadingAsksToSaveWhenOnlyTheMembersPageHasEdits)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {QStringLiteral("SOCIO")}});
    Click("tbMiembros");
    Escribir(V().FMiembros, "txtRazonSocial", QStringLiteral("SOCIO UNO"));
    // Only the members page is flagged as modified. The question must still come, so the check
    // covers more than the application page.
    ASSERT_TRUE(V().FMiembros->Modified());
    ASSERT_FALSE(V().FSolicitud->Modified());

    // Cancel to the save question stops the load before the list opens.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Click("tbLoad");
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_TRUE(_prompts.TakeDialogs().isEmpty()) << "Cancel stops before the list";

    // Yes saves first, then goes on to the list.
    _prompts.AnswerMessage(TMsgResult::Yes);
    // After Yes saves, the list opens and is rejected. The load is cancelled, but the save has
    // already happened.
    _prompts.AnswerDialog([](QDialog &d) { d.reject(); });
    Click("tbLoad");
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    // The saved file holds the member name typed before Load was pressed.
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("ACME"))).Miembros.value(0).Miembro.RazonSocial,
              QStringLiteral("SOCIO UNO"));
    EXPECT_TRUE(
        InOrder(TakeStatus(), {QStringLiteral("Datos guardados correctamente."), QStringLiteral("Carga cancelada.")}));
}

// When the user answers Yes to saving and that save fails, Load stops and keeps the edits on
// screen.
TEST_F(ShellTest, LoadingStopsWhenThePendingEditsCouldNotBeSaved)
{
    EscribirFichero(DataFile(QStringLiteral("OTRA")), {QStringLiteral("OTRA"), kCIF, {}, {}});
    const QByteArray otra = FileBytes(DataFile(QStringLiteral("OTRA")));
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    // Each case names the application so that the save triggered by Load fails, either by the
    // name's absence or by a refused replacement of "OTRA".
    struct Caso
    {
        const char *caso;
        QString nombre;
        QList<TScriptedPrompts::TShownMessage> cajas; // after the question about saving
        std::optional<TMsgResult> respuesta;          // to the second question
    };
    // "sin nombre" gets the missing-name warning. "no reemplazar" collides with OTRA's file and
    // answers No when asked to replace it.
    const Caso casos[] = {
        {"sin nombre", QString(), {Warning(kSinNombre)}, std::nullopt},
        {"no reemplazar", QStringLiteral("OTRA"), {Reemplazar(QStringLiteral("OTRA"))}, TMsgResult::No},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        // The text is set directly and the page is flagged by hand, so each pass starts from the
        // same pending state.
        Campo(V().FSolicitud, "txtRazonSocial")->setText(c.nombre);
        V().FSolicitud->SetModified(true);
        // Yes answers the save question. The optional second answer is for the replace question,
        // which only the "OTRA" case raises.
        _prompts.AnswerMessage(TMsgResult::Yes);
        if (c.respuesta)
            _prompts.AnswerMessage(*c.respuesta);
        Click("tbLoad");
        EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()} + c.cajas);
        EXPECT_TRUE(_prompts.TakeDialogs().isEmpty()) << "the edits are not thrown away";
        EXPECT_EQ(TakeStatus().last(), QStringLiteral("Carga cancelada."));
        EXPECT_EQ(Campo(V().FSolicitud, "txtRazonSocial")->text(), c.nombre);
    }
    // OTRA's file is byte for byte the same after both cases: the refused replacement wrote
    // nothing.
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("OTRA"))), otra);
}

// After No throws the edits away, the application loaded next must not inherit the pending flag,
// whether it was listed or newly created.
TEST_F(ShellTest, AfterNoNothingIsAskedOfTheNextApplicationUntilItIsEdited)
{
    EscribirFichero(DataFile(QStringLiteral("OTRA")), {QStringLiteral("OTRA"), kCIF, {}, {QStringLiteral("SOCIO")}});
    for (const bool nueva : {false, true}) {
        SCOPED_TRACE(nueva ? "a new name" : "a listed name");
        CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO")}});
        // Every one of the three pages is edited, so the flag of each page must have been dropped
        // for the close to go through without a question.
        for (const char *pagina : {"tbSolicitud", "tbSolicitante", "tbMiembros"}) {
            VerPagina(pagina);
            Escribir(PaginaVisible(), "txtRazonSocial", QStringLiteral("EDITADO"));
        }
        // No to the save question discards the edits on all pages before the next application
        // opens.
        _prompts.AnswerMessage(TMsgResult::No);
        if (nueva)
            CrearEnLista(QStringLiteral("NUEVA"));
        else
            AbrirEnLista(QStringLiteral("OTRA"));
        Click("tbLoad");
        EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
        _prompts.TakeDialogs();
        _prompts.TakeInputPrompts();
        // Closing succeeds with no question, because nothing was edited after the load.
        EXPECT_TRUE(Principal().close()) << "nothing was edited since";
        EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
        // Shows the window again, since the next pass works on the same window.
        Principal().show();
    }
}

// The data file is written under the lower-case name "acme.zov" and listed as "acme"; it must
// still load.
TEST_F(ShellTest, LoadingAFileOfTheListWhateverTheCaseOfItsExtension)
{
    EscribirFichero(GetDataPath() + QStringLiteral("acme.zov"), {QStringLiteral("ACME S.L."), kCIF, {}, {}});
    AbrirEnLista(QStringLiteral("acme"));
    Click("tbLoad");
    _prompts.TakeDialogs();
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME S.L."));
}

// A file that is not a data file must end in an error box, with the program still usable
// afterwards.
TEST_F(ShellTest, AFailedLoadShowsTheErrorAndKeepsTheProgramRunning)
{
    QDir().mkpath(GetDataPath());
    QFile roto(DataFile(QStringLiteral("ROTO")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    // Plain text with no markup, so reading fails at the first line of the parser.
    roto.write("no es un fichero de datos");
    roto.close();
    AbrirEnLista(QStringLiteral("ROTO"));
    Click("tbLoad");
    _prompts.TakeDialogs();
    // The box joins the program's 5001 message and the parser's own error, separated by "\r\n".
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{ErrorBox(QStringLiteral("Error: 5001. No es un fichero de datos válido.\r\n"
                                            "Error interno(EXMLDocError): Línea 1: Start tag "
                                            "expected, '<' not found"))});
    // The toolbar buttons keep the state they had before the attempt: Save stays disabled and Load
    // stays enabled.
    EXPECT_FALSE(Tb("tbSave")->isEnabled()) << "the buttons keep their state";
    EXPECT_TRUE(Tb("tbLoad")->isEnabled());
}

// --- Save -------------------------------------------------------------------------

TEST_F(ShellTest, SavingWithoutANameWarnsAndWritesNothing)
{
    // The data file is removed first, so an empty folder afterwards proves the refused save wrote
    // nothing.
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    QFile::remove(DataFile(QStringLiteral("ACME")));
    Escribir(V().FSolicitud, "txtRazonSocial", QString());
    Click("tbSave");
    EXPECT_EQ(_prompts.TakeMessages(), QList{Warning(kSinNombre)});
    EXPECT_TRUE(FicherosEnCarpeta().isEmpty());
}

TEST_F(ShellTest, SavingRefusesNamesThatCannotBeAFileName)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    QFile::remove(DataFile(QStringLiteral("ACME")));
    // Refused names: blanks only, "." and "..", path separators, a tab, and a name of 245
    // characters.
    for (const QString &nombre : {QStringLiteral("   "), QStringLiteral("."), QStringLiteral(".."),
                                  QStringLiteral("A/B"), QStringLiteral("A\\B"), QStringLiteral("A\tB"),
                                  // Too long for a data file's name (an imported file may bring it).
                                  QString(245, u'A')}) {
        SCOPED_TRACE(nombre.toStdString());
        Campo(V().FSolicitud, "txtRazonSocial")->setText(nombre);
        // The text is set directly, without typing, so the name reaches the save unchanged; the
        // page is flagged by hand as edited.
        V().FSolicitud->SetModified(true);
        Click("tbSave");
        EXPECT_EQ(_prompts.TakeMessages(), QList{ErrorBox(kNombreNoValido)});
        EXPECT_TRUE(FicherosEnCarpeta().isEmpty());
        // A name like "A/B" could point into a subfolder "A", so that folder must hold no file
        // either.
        EXPECT_TRUE(QDir(GetDataPath() + QStringLiteral("A")).entryList(QDir::Files).isEmpty());
        // A failed save leaves the edits pending: closing still asks.
        _prompts.AnswerMessage(TMsgResult::Cancel);
        // Cancel to the close question keeps the window open, which shows the edits are still
        // pending.
        EXPECT_FALSE(Principal().close());
        EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    }
}

// A save of an edited application that the file system refuses: the error
// box names the cause and the file, and the edits stay pending.
class GuardadoFallidoTest : public ShellTest
{
protected:
    // Loads ACME and keeps its bytes, then retypes the same CIF. The page counts as edited, so
    // Save has something to write.
    void SetUp() override
    {
        ShellTest::SetUp();
        CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
        _antes = FileBytes(Fichero());
        Escribir(V().FSolicitud, "txtCIF", kCIF);
    }
    QString Fichero() const { return DataFile(QStringLiteral("ACME")); }
    // Expects one single 4097 error box whose internal part ends with the given cause, then shows
    // through the close question that the edits are still pending.
    void ComprobarFallo(const QString &causa)
    {
        EXPECT_EQ(_prompts.TakeMessages(),
                  QList{ErrorBox(QStringLiteral("Error: 4097. Error al encriptar el fichero de datos.\r\n"
                                                "Error interno(EFileError): ") +
                                 causa)});
        _prompts.AnswerMessage(TMsgResult::Cancel);
        EXPECT_FALSE(Principal().close());
        EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    }

    // ACME's bytes before the failed save; the tests compare against them to show the file was
    // left alone.
    QByteArray _antes;
};

TEST_F(GuardadoFallidoTest, AReadOnlyDataFolder)
{
    // The cause is built inside the block because it needs the guard's own "Causa()"; the save
    // also runs while the guard exists.
    QString causa;
    {
        const TCarpetaProtegida protegida(GetDataPath());
        // When the guard reports it is not active, the folder could not be made read-only on this
        // system and the test is skipped.
        if (!protegida.Activa())
            GTEST_SKIP() << "the data folder cannot be made read-only here";
        causa = QStringLiteral("No se puede crear el fichero «%1»: no se puede escribir en su carpeta (%2).")
                    .arg(Fichero(), protegida.Causa());
        Click("tbSave");
    }
    ComprobarFallo(causa);
    EXPECT_EQ(FileBytes(Fichero()), _antes);
}

TEST_F(GuardadoFallidoTest, AReadOnlyDataFileIsSaidOnce)
{
    // The file is left readable only by its owner. The save then runs under "TWithoutOverrides",
    // and exactly one error box must come of it.
    ASSERT_TRUE(QFile::setPermissions(Fichero(), QFile::ReadOwner));
    {
        const TWithoutOverrides comoUnUsuario;
        Click("tbSave");
    }
    // Write permission is given back to the owner before the checks run.
    QFile::setPermissions(Fichero(), QFile::ReadOwner | QFile::WriteOwner);
    ComprobarFallo(QStringLiteral("No se puede guardar el fichero «%1»: no se puede escribir en el fichero existente "
                                  "(permiso denegado).")
                       .arg(Fichero()));
    EXPECT_EQ(FileBytes(Fichero()), _antes);
}

TEST_F(GuardadoFallidoTest, AFullDisk)
{
    {
        // The save runs while a "TFullDisk(64)" guard exists; the file system reports the file as
        // too large.
        const TFullDisk lleno(64);
        Click("tbSave");
    }
    ComprobarFallo(
        QStringLiteral("No se puede escribir el fichero «%1»: el fichero es demasiado grande.").arg(Fichero()));
    EXPECT_EQ(FileBytes(Fichero()), _antes);
}

TEST_F(GuardadoFallidoTest, ADataFolderThatIsAFile)
{
    // What was the data folder is now a file: the name leads nowhere.
    QDir(GetDataPath()).removeRecursively();
    // The data folder's path is replaced by a plain file, so any path through it fails. No bytes
    // are compared here, since the old file is gone.
    ASSERT_TRUE(WriteFileBytes(QDir::cleanPath(GetDataPath()), "fichero"));
    Click("tbSave");
    ComprobarFallo(
        QStringLiteral("No se puede crear el fichero «%1»: una parte de la ruta no es una carpeta.").arg(Fichero()));
}

// A data file that is a dangling link must be replaced by a regular file. Nothing may be created
// at the link's target.
TEST_F(ShellTest, SavingOverADanglingLinkInTheDataFolderReplacesTheLinkNotItsTarget)
{
    // Listed as an application whose file points where nothing is yet.
    ASSERT_TRUE(QDir().mkpath(GetDataPath()));
    ASSERT_TRUE(QDir().mkpath(Temporal(QStringLiteral("autostart"))));
    const QString objetivo = Temporal(QStringLiteral("autostart/telvo.desktop"));
    // "ACME.ZOV" becomes a link to a file in a temporary "autostart" folder that does not exist
    // yet.
    ASSERT_TRUE(QFile::link(objetivo, DataFile(QStringLiteral("ACME"))));
    AbrirEnLista(QStringLiteral("ACME"));
    Click("tbLoad");
    _prompts.TakeDialogs();
    Escribir(V().FSolicitud, "txtCIF", kCIF);
    TakeStatus();

    // The listed name counts as an application of that name, as any other entry.
    _prompts.AnswerMessage(TMsgResult::Yes);
    Click("tbSave");
    // The linked entry counts as an existing application of that name, so saving asks to replace
    // it. The Yes given beforehand lets the save go on.
    EXPECT_EQ(_prompts.TakeMessages(), QList{Reemplazar(QStringLiteral("ACME"))});
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Datos guardados correctamente."));
    const QFileInfo guardado(DataFile(QStringLiteral("ACME")));
    // What is left is a regular file that holds the new CIF, and the link's target folder stays
    // empty.
    EXPECT_TRUE(guardado.isFile() && !guardado.isSymLink());
    EXPECT_EQ(LeerFichero(guardado.filePath()).Solicitud.Entidad.CIF, kCIF);
    EXPECT_FALSE(QFileInfo::exists(objetivo)) << "nothing is written where the link pointed";
    EXPECT_TRUE(QDir(Temporal(QStringLiteral("autostart"))).isEmpty());
}

TEST_F(ShellTest, SavingANameThatExistsInAnotherCaseReplacesThatFile)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    // Typing only marks the page as edited, since the box turns input to upper case. The
    // mixed-case name is then set directly.
    Escribir(V().FSolicitud, "txtRazonSocial", QStringLiteral("Acme"));
    // Upper box: typing gives ACME again; set the mixed-case name as a file could bring it.
    Campo(V().FSolicitud, "txtRazonSocial")->setText(QStringLiteral("Acme"));
    Click("tbSave");
    // The save replaces "ACME.ZOV" instead of adding an "Acme" file, but the data keeps the
    // mixed-case name.
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{QStringLiteral("ACME.ZOV")});
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("ACME"))).Solicitud.Entidad.RazonSocial, QStringLiteral("Acme"));
    EXPECT_FALSE(V().FSolicitud->Modified());
}

TEST_F(ShellTest, SavingOverAnotherApplicationAsksFirst)
{
    EscribirFichero(DataFile(QStringLiteral("OTRA")), {QStringLiteral("OTRA"), kCIF, QStringLiteral("AJENA"), {}});
    const QByteArray otra = FileBytes(DataFile(QStringLiteral("OTRA")));
    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {}});
    const QByteArray acme = FileBytes(DataFile(QStringLiteral("ACME")));
    // Renaming to OTRA points the save at a file that already holds another application.
    Escribir(V().FSolicitud, "txtRazonSocial", QStringLiteral("OTRA"));

    // No saves nothing and says so; the edits stay pending.
    _prompts.AnswerMessage(TMsgResult::No);
    Click("tbSave");
    EXPECT_EQ(_prompts.TakeMessages(), QList{Reemplazar(QStringLiteral("OTRA"))});
    // After No, the status reports that nothing was saved, and OTRA's bytes stay the same.
    EXPECT_EQ(TakeStatus(), QStringList{QStringLiteral("No se guardaron los datos.")});
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("OTRA"))), otra);
    _prompts.AnswerMessage(TMsgResult::Cancel);
    EXPECT_FALSE(Principal().close());
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});

    // Yes replaces it; the file the application was loaded from stays as it was.
    _prompts.AnswerMessage(TMsgResult::Yes);
    Click("tbSave");
    EXPECT_EQ(_prompts.TakeMessages(), QList{Reemplazar(QStringLiteral("OTRA"))});
    EXPECT_EQ(TakeStatus(), QStringList{QStringLiteral("Datos guardados correctamente.")});
    // OTRA's file now holds this application: its applicant is "GESTORA", no longer "AJENA".
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("OTRA"))).Solicitante.Entidad.RazonSocial, QStringLiteral("GESTORA"));
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("ACME"))), acme);

    // Now it is the file this application was last saved to: no more questions.
    Escribir(V().FSolicitud, "txtCIF", kCIF);
    // OTRA is now this application's last saved file, so saving again asks nothing, and only two
    // files exist.
    Click("tbSave");
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
    EXPECT_EQ(FicherosEnCarpeta(), (QStringList{QStringLiteral("ACME.ZOV"), QStringLiteral("OTRA.ZOV")}));
}

// Renaming and saving keeps the old file and writes a second one; the folder listing comes back
// sorted.
TEST_F(ShellTest, RenamingAndSavingWritesASecondFile)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    Escribir(V().FSolicitud, "txtRazonSocial", QStringLiteral("OTRA"));
    Click("tbSave");
    EXPECT_EQ(FicherosEnCarpeta(), (QStringList{QStringLiteral("ACME.ZOV"), QStringLiteral("OTRA.ZOV")}));
}

// --- Clear ------------------------------------------------------------------------

TEST_F(ShellTest, ClearingAsksThenEmptiesTheScreenButKeepsTheNameAndTheFile)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO")}});
    const QByteArray antes = FileBytes(DataFile(QStringLiteral("ACME")));
    // The clear question is matched loosely: one confirmation with OK and Cancel, whose text
    // contains "¿Desea continuar?".
    const auto pregunta = [](const QList<TScriptedPrompts::TShownMessage> &m) {
        return m.size() == 1 && m[0].kind == TMsgKind::Confirmation && m[0].buttons == TMsgButtons::OkCancel &&
               m[0].text.contains(QStringLiteral("¿Desea continuar?"));
    };

    _prompts.AnswerMessage(TMsgResult::Cancel);
    Click("tbClean");
    EXPECT_TRUE(pregunta(_prompts.TakeMessages()));
    // Cancel keeps the data in memory, as the still-present CIF shows.
    EXPECT_EQ(Zov().Solicitud.Entidad.CIF, kCIF);

    // Clearing starts from the applicant page: after OK, the application page is shown again.
    Click("tbSolicitante");
    _prompts.AnswerMessage(TMsgResult::Ok);
    Click("tbClean");
    EXPECT_TRUE(pregunta(_prompts.TakeMessages()));
    // The application's name survives the clear. The CIF, the members and the applicant page are
    // emptied, but the file on disk is not touched.
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, QStringLiteral("ACME"));
    EXPECT_TRUE(Zov().Solicitud.Entidad.CIF.isEmpty());
    EXPECT_TRUE(Zov().Miembros.isEmpty());
    EXPECT_TRUE(Campo(V().FSolicitante, "txtRazonSocial")->text().isEmpty());
    EXPECT_EQ(PaginaVisible(), V().FSolicitud);
    // Clearing flags the application page as modified.
    EXPECT_TRUE(V().FSolicitud->Modified());
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("ACME"))), antes);

    // So closing right after asks to save.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    EXPECT_FALSE(Principal().close());
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
}

// --- Check ------------------------------------------------------------------------

struct TCasoCheck
{
    // Case name used by "NombreDelCaso" to name each instance.
    const char *caso;
    // The application loaded before pressing Check.
    TEjemplo aplicacion;
    // The exact message boxes Check must show, in order.
    QList<TScriptedPrompts::TShownMessage> cajas;
    const char *pagina; // the page button down afterwards
    const char *foco;   // the box that gets the focus, or nullptr
};

// Runs the same Check scenario once per case listed below.
class CheckTest : public ShellTest, public ::testing::WithParamInterface<TCasoCheck>
{
};

TEST_P(CheckTest, ShowsTheFirstFailureOnItsPageOrConfirms)
{
    const TCasoCheck &c = GetParam();
    CargarEjemplo(c.aplicacion);
    Click("tbCheck");
    EXPECT_EQ(_prompts.TakeMessages(), c.cajas);
    EXPECT_TRUE(Tb(c.pagina)->isChecked()) << c.pagina;
    if (c.foco) {
        QWidget *pagina = PaginaVisible();
        ASSERT_NE(pagina, nullptr);
        // The focus is polled with QTRY_VERIFY because it may only arrive after pending events
        // have been handled.
        QTRY_VERIFY(Campo(pagina, c.foco)->hasFocus());
    }
}

// Each case has a single fault, or faults spread so that only the first page's is reported. "X"
// serves as the invalid CIF, and "{}" as an empty applicant or member name.
INSTANTIATE_TEST_SUITE_P(
    ShellTest, CheckTest,
    ::testing::Values(
        TCasoCheck{"valida",
                   kValida,
                   {Information(QStringLiteral("Los cuestionarios han sido cumplimentados correctamente."))},
                   "tbSolicitud",
                   nullptr},
        // Both the application and the applicant are wrong: only the first is told.
        TCasoCheck{"cif",
                   {QStringLiteral("ACME"), QStringLiteral("X"), {}, {QStringLiteral("SOCIO")}},
                   {Warning(QStringLiteral("Se debe intorducir un CIF válido."))},
                   "tbSolicitud",
                   "txtCIF"},
        TCasoCheck{"solicitante",
                   {QStringLiteral("ACME"), kCIF, {}, {QStringLiteral("SOCIO")}},
                   {Warning(QStringLiteral("La razón social es obligatoria"))},
                   "tbSolicitante",
                   "txtRazonSocial"},
        TCasoCheck{"sinMiembros",
                   {QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {}},
                   {Warning(QStringLiteral("Debe rellenar los cuestionarios de datos de los miembros de la ZOV"))},
                   "tbMiembros",
                   nullptr},
        TCasoCheck{"miembro",
                   {QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO"), {}}},
                   {Warning(QStringLiteral("La razón social es obligatoria"))},
                   "tbMiembros",
                   "txtRazonSocial"},
        // A fault on every page: the first page's is told, the others wait.
        TCasoCheck{"unoEnCadaPagina",
                   {QStringLiteral("ACME"), QStringLiteral("X"), {}, {QStringLiteral("SOCIO"), {}}},
                   {Warning(QStringLiteral("Se debe intorducir un CIF válido."))},
                   "tbSolicitud",
                   "txtCIF"}),
    NombreDelCaso);

// The example XML, once imported, must pass Check with no changes.
TEST_F(ShellTest, TheExampleApplicationIsCompleteAsItStands)
{
    // The import's file question is answered with the example's path.
    _prompts.AnswerFile(QStringLiteral(TELVO_EXAMPLE_XML));
    Click("tbImportXML");
    _prompts.TakeFileRequests();
    Click("tbCheck");
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Information(QStringLiteral("Los cuestionarios han sido cumplimentados correctamente."))});
}

TEST_F(ShellTest, AMemberInErrorIsShownWithItsPositionAndTheFocusOnItsField)
{
    CargarEjemplo({QStringLiteral("ACME"),
                   kCIF,
                   QStringLiteral("GESTORA"),
                   {QStringLiteral("UNO"), QStringLiteral("DOS"), QStringLiteral("TRES")}});
    // The third member is given the first member's CIF. "ReloadZOV" then puts the changed data on
    // the members page before the check.
    Zov().Miembros[2].Miembro.CIF = Zov().Miembros[0].Miembro.CIF;
    V().FMiembros->ReloadZOV();
    Click("tbCheck");
    // The duplicate is reported on member 3, and its text names member #1 as the one already
    // holding that NIF.
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Warning(QStringLiteral("Ya existe un miembro con el mismo NIF (miembro #1)"))});
    EXPECT_EQ(PaginaVisible(), V().FMiembros);
    // The members page moves to the faulty member: index 3, also shown in "meIndex".
    EXPECT_EQ(V().FMiembros->GetIndex(), 3);
    EXPECT_EQ(Campo(V().FMiembros, "meIndex")->text(), QStringLiteral("3"));
    QTRY_VERIFY(Campo(V().FMiembros, "txtCIF")->hasFocus());
}

// The check first leaves the focused field (its warning; showing the page
// hides and so leaves it once more), then shows the failed rule's own message
// and puts the focus back there.
TEST_F(ShellTest, AnInvalidTaxNumberBeingTypedWarnsThenStopsTheCheckWithTheRulesMessage)
{
    CargarEjemplo(kValida);
    Click("tbSolicitante");
    Campo(V().FSolicitante, "txtCIF")->setFocus();
    QTRY_VERIFY(Campo(V().FSolicitante, "txtCIF")->hasFocus());
    // "X1" is typed while the focus is in the CIF box, so leaving the box raises its own warning
    // before the rule's message.
    Escribir(V().FSolicitante, "txtCIF", QStringLiteral("X1"));
    Click("tbCheck");
    // The check leaves the box as hiding the page would (one warning), then
    // stops at the rule; the page on show is not hidden again.
    EXPECT_EQ(_prompts.TakeMessages(), QList({Warning(QStringLiteral("El dato introducido no es un NIF o CIF válido.")),
                                              Warning(QStringLiteral("El CIF no tiene un formato correcto"))}));
    // The applicant page stays on show, and the focus goes back to its CIF box.
    EXPECT_TRUE(Tb("tbSolicitante")->isChecked());
    QTRY_VERIFY(Campo(V().FSolicitante, "txtCIF")->hasFocus());
}

// Applying an edited page clears the control identifier; a check with no edit keeps it.
TEST_F(ShellTest, AnEditedPageEmptiesTheControlIdentifierWhenApplied)
{
    EscribirFichero(DataFile(QStringLiteral("ACME")), kValida);
    AbrirEnLista(QStringLiteral("ACME"));
    Click("tbLoad");
    _prompts.TakeDialogs();
    // The identifier is set directly in the data, so it is present without going through any page.
    Zov().Solicitud.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    Click("tbCheck");
    _prompts.TakeMessages();
    EXPECT_FALSE(Zov().Solicitud.Control.isEmpty()) << "nothing was edited";
    // Typing the same CIF again flags the page as edited. The next check applies it and so empties
    // the identifier.
    Escribir(V().FSolicitud, "txtCIF", kCIF);
    Click("tbCheck");
    _prompts.TakeMessages();
    EXPECT_TRUE(Zov().Solicitud.Control.isEmpty());
}

// --- Closing ----------------------------------------------------------------------

struct TCasoCierre
{
    const char *caso;
    // A null value means no page is edited, as in "sinCambios".
    const char *pagina;                  // the page edited before closing
    QString nombre;                      // the application's name when the question comes
    std::optional<TMsgResult> respuesta; // nothing: no question expected
    // What "close()" must return: true when the window closes.
    bool cierra;
    QList<TScriptedPrompts::TShownMessage> despues; // boxes after the question
    // Whether a data file exists afterwards; the file is removed beforehand, so its presence means
    // the close saved.
    bool guardado;
};

class CierreTest : public ShellTest, public ::testing::WithParamInterface<TCasoCierre>
{
};

TEST_P(CierreTest, AsksWhenAnyPageHasEdits)
{
    const TCasoCierre &c = GetParam();
    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO")}});
    // Removing the loaded file means that only a save during the close can make the folder
    // non-empty.
    QFile::remove(DataFile(QStringLiteral("ACME")));
    if (c.pagina) {
        VerPagina(c.pagina);
        Escribir(PaginaVisible(), "txtRazonSocial", QStringLiteral("EDITADO"));
    }
    // Hiding the members page applies it, and so clears its flag: still pending.
    VerPagina("tbSolicitud");
    // The name is set without typing, so it alone does not flag a page as edited. "siSinNombre"
    // and "siGuardadoFallido" make the save that Yes triggers fail.
    Campo(V().FSolicitud, "txtRazonSocial")->setText(c.nombre);
    if (c.respuesta)
        _prompts.AnswerMessage(*c.respuesta);

    // When a save triggered from the close fails, the window stays open.
    EXPECT_EQ(Principal().close(), c.cierra);
    QList<TScriptedPrompts::TShownMessage> cajas;
    if (c.respuesta)
        cajas.append(PreguntaGuardar());
    cajas += c.despues;
    EXPECT_EQ(_prompts.TakeMessages(), cajas);
    EXPECT_EQ(!FicherosEnCarpeta().isEmpty(), c.guardado);
}

// A save that fails after Yes keeps the window open and leaves no file; No closes without saving.
INSTANTIATE_TEST_SUITE_P(
    ShellTest, CierreTest,
    ::testing::Values(
        TCasoCierre{"sinCambios", nullptr, QStringLiteral("ACME"), std::nullopt, true, {}, false},
        TCasoCierre{"cancelar", "tbMiembros", QStringLiteral("ACME"), TMsgResult::Cancel, false, {}, false},
        TCasoCierre{"no", "tbSolicitante", QStringLiteral("ACME"), TMsgResult::No, true, {}, false},
        TCasoCierre{"si", "tbMiembros", QStringLiteral("ACME"), TMsgResult::Yes, true, {}, true},
        TCasoCierre{"siSinNombre", "tbSolicitante", QString(), TMsgResult::Yes, false, {Warning(kSinNombre)}, false},
        TCasoCierre{"siGuardadoFallido",
                    "tbSolicitud",
                    QStringLiteral("A/B"),
                    TMsgResult::Yes,
                    false,
                    {ErrorBox(kNombreNoValido)},
                    false}),
    NombreDelCaso);

// --- Unsaved changes ------------------------------------------------------------

TEST_F(ShellTest, UnsavedChangesFollowEveryEditWhateverThePagesDoWithTheirFlags)
{
    // Spies on both signals: "Edicion" for every edit, "CambiosPendientes" for each change of the
    // pending state.
    QSignalSpy ediciones(&Principal(), &TFPrincipal::Edicion);
    QSignalSpy pendientes(&Principal(), &TFPrincipal::CambiosPendientes);
    // Two named representatives and no signature chosen: showing them opens
    // the pair (the rule chooses its first radio, the stored choice wins),
    // which is no edit of the user.
    TDatosRegistroZOV datos;
    datos.ZOV = Aplicacion({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO")}});
    // Neither signature kind is chosen, so showing the page opens the pair of radios without the
    // user editing anything.
    datos.ZOV.Solicitud.FirmaMancomunada = datos.ZOV.Solicitud.FirmaSolidaria = false;
    QDir().mkpath(GetDataPath());
    // The data is saved straight to the file with the data pass phrase, without going through the
    // window.
    datos.SaveToFile(DataFile(QStringLiteral("ACME")), kDataFilePassPhrase);
    AbrirEnLista(QStringLiteral("ACME"));
    Click("tbLoad");
    _prompts.TakeDialogs();
    // The enabled "rbMancomunada" confirms that the pair was opened on showing the page.
    ASSERT_TRUE(V().FSolicitud->findChild<QAbstractButton *>(QStringLiteral("rbMancomunada"))->isEnabled());
    EXPECT_TRUE(ediciones.isEmpty()) << "showing a loaded application is no edit";
    EXPECT_TRUE(pendientes.isEmpty());
    EXPECT_FALSE(Principal().HayCambiosPendientes());

    VerPagina("tbSolicitante");
    Escribir(V().FSolicitante, "txtLocalidad", QStringLiteral("SORIA"));
    // Typing "SORIA" is five keys, so there must be at least five "Edicion" signals.
    EXPECT_GE(ediciones.count(), 5) << "every key is told";
    EXPECT_TRUE(Principal().HayCambiosPendientes());
    // Showing another page applies the applicant page, which clears its flag.
    VerPagina("tbMiembros");
    // Applying the applicant page clears that page's flag, yet the window still reports changes
    // pending.
    ASSERT_FALSE(V().FSolicitante->Modified());
    EXPECT_TRUE(Principal().HayCambiosPendientes());
    // Told when it changes, with the new state.
    const auto estados = [&pendientes] {
        QList<bool> lista;
        for (const QList<QVariant> &senal : pendientes)
            lista.append(senal.at(0).toBool());
        return lista;
    };
    // A single true so far: the page's flag being cleared did not emit a false.
    EXPECT_EQ(estados(), QList<bool>{true});

    Click("tbSave");
    EXPECT_FALSE(Principal().HayCambiosPendientes());
    // The save is the first change back to false.
    EXPECT_EQ(estados(), (QList<bool>{true, false}));

    // The clear command is an edit too.
    ediciones.clear();
    _prompts.AnswerMessage(TMsgResult::Ok);
    Click("tbClean");
    _prompts.TakeMessages();
    EXPECT_FALSE(ediciones.isEmpty());
    EXPECT_TRUE(Principal().HayCambiosPendientes());
    // Clearing turns the pending state on again, which makes three states in all.
    EXPECT_EQ(estados(), (QList<bool>{true, false, true}));
}

TEST_F(ShellTest, ASaveTakesTheEditsOfThePageOnShowWhichStaysOnShow)
{
    // Pairs each page button with a reader for that page's "Localidad" in the saved data. The
    // members page reads the first member, or a default value if there is none.
    const struct
    {
        const char *boton;
        QString (*localidad)(const TDatosZOV &);
    } casos[] = {
        {"tbSolicitud", [](const TDatosZOV &z) { return z.Solicitud.DireccionNotificacion.Localidad; }},
        {"tbSolicitante", [](const TDatosZOV &z) { return z.Solicitante.DireccionSocial.Localidad; }},
        {"tbMiembros", [](const TDatosZOV &z) { return z.Miembros.value(0).Direccion.Localidad; }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.boton);
        CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO")}});
        VerPagina(c.boton);
        QWidget *pagina = PaginaVisible();
        Escribir(pagina, "txtLocalidad", QStringLiteral("SORIA"));
        Click("tbSave");
        // The save takes the edits of the page on show without hiding it.
        EXPECT_EQ(PaginaVisible(), pagina) << "not hidden to be copied";
        EXPECT_EQ(c.localidad(LeerFichero(DataFile(QStringLiteral("ACME")))), QStringLiteral("SORIA"));
    }
}
