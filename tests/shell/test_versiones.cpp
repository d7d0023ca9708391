// SPDX-License-Identifier: EUPL-1.2
// Earlier versions and deleted applications ("Versiones anteriores"), and one
// program per application: the lock beside the data file.
#include "ShellFixture.h"

#include "CarpetaProtegida.h"
#include "FileTesting.h"

#include "AlignEdit.h"
#include "BloqueoSolicitud.h"
#include "UAuxiliar.h"
#include "UPrincipal.h"
#include "UVersiones.h"
#include "Versiones.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeView>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::PrintTo;

// The application used by most tests here; its versions are looked up by its data file's name,
// ACME.ZOV.
const QString kAcme = QStringLiteral("ACME");
// The permissions expected of version files, a recovered file and the lock: read and write for the
// owner only. The User bits repeat the Owner ones for files the test's own user owns.
const QFile::Permissions kSoloUsuario = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// The error box a program shows when another TELVO program holds the application's lock.
TScriptedPrompts::TShownMessage Abierta(const QString &nombre)
{
    return ErrorBox(QStringLiteral("La solicitud «%1» está abierta en otro programa TELVO.").arg(nombre));
}

// The text of a cell of a view of the versions dialog.
QString Celda(QTreeView *vista, int fila, TModeloVersiones::TColumna columna)
{
    // The cast assumes the view shows the versions model itself, not a proxy. Columns are found by
    // what they hold, through Columna, not by position.
    const auto *modelo = static_cast<const TModeloVersiones *>(vista->model());
    for (int c = 0; c < modelo->columnCount(); ++c) {
        if (modelo->Columna(c) == columna)
            return modelo->index(fila, c).data().toString();
    }
    // Records the failure but lets the test go on; the empty text it returns also fails whatever
    // comparison uses it.
    ADD_FAILURE() << "no such column";
    return {};
}

// Chooses a row of a view of the versions dialog and clicks its button.
void Elegir(QDialog &d, const char *vista, int fila, const char *boton)
{
    auto *v = d.findChild<QTreeView *>(QString::fromLatin1(vista));
    // Making a row current in column 0 selects that row, and the button then acts on it.
    v->setCurrentIndex(v->model()->index(fila, 0));
    d.findChild<QPushButton *>(QString::fromLatin1(boton))->click();
}

} // namespace

class VersionesTest : public ShellTest
{
protected:
    // Types a new locality on the application page and saves.
    void Guardar(const QString &localidad)
    {
        // Each call gives a new locality, so every save writes different bytes; a save of
        // identical bytes keeps no version.
        Escribir(V().FSolicitud, "txtLocalidad", localidad);
        Click("tbSave");
    }
    // "Archivo → Versiones anteriores...", with `paso` run while the dialog
    // shows; `respuesta` answers the question that comes up, if one does.
    void Versiones(const TScriptedPrompts::TDialogStep &paso, std::optional<TMsgResult> respuesta = {})
    {
        // The answers are queued before the action runs, because the dialog and any question it
        // raises are modal and consume them while the action runs.
        _prompts.AnswerDialog(paso);
        if (respuesta)
            _prompts.AnswerMessage(*respuesta);
        Principal().findChild<QAction *>(QStringLiteral("mnuVersiones"), Qt::FindDirectChildrenOnly)->trigger();
        EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FVersiones")});
    }
    // Deletes a listed application through the application list.
    void Eliminar(const QString &nombre)
    {
        // Picks the row by exact name; if no row has that name, value(0) gives a null item. The
        // list is rejected afterwards so Click returns.
        _prompts.AnswerDialog([nombre](QDialog &d) {
            auto *lista = d.findChild<QListWidget *>(QStringLiteral("sgSolicitudes"));
            lista->setCurrentItem(lista->findItems(nombre, Qt::MatchExactly).value(0));
            d.findChild<QToolButton *>(QStringLiteral("sbBorrar"))->click();
            d.reject();
        });
        // Answers the one question the deletion raises.
        _prompts.AnswerMessage(TMsgResult::Ok);
        Click("tbLoad");
        // Throws away the dialog and box just recorded, so the next expectations start from an
        // empty record.
        _prompts.TakeDialogs();
        _prompts.TakeMessages();
    }
};

// contenidos[0] is the file before any save and contenidos[i] the file after save i. A version
// keeps the file as a save found it, so save i keeps contenidos[i-1]. After 11 saves, the copy
// from save 1 has been dropped, and ten versions hold contenidos[1] to contenidos[10].
TEST_F(VersionesTest, TenSavesKeepTenVersionsAndTheEleventhRemovesTheOldest)
{
    CargarEjemplo({kAcme, kCIF, {}, {}});
    QList<QByteArray> contenidos{FileBytes(DataFile(kAcme))};
    for (int i = 1; i <= 11; ++i) {
        Guardar(QStringLiteral("LOCALIDAD %1").arg(i));
        contenidos.append(FileBytes(DataFile(kAcme)));
        // Grows by one per save up to the cap: 1, 2, ... 10, then stays at 10 on the eleventh
        // save.
        EXPECT_EQ(VersionesDe(QStringLiteral("ACME.ZOV")).size(), std::min(i, 10)) << i;
    }
    // Newest first: the file as each of the last ten saves found it.
    const QList<TVersion> versiones = VersionesDe(QStringLiteral("ACME.ZOV"));
    ASSERT_EQ(versiones.size(), 10);
    // Newest first: k = 0 is the eleventh save's copy, contenidos[10], and k = 9 is the second
    // save's copy, contenidos[1].
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(FileBytes(versiones[k].fichero), contenidos[10 - k]) << k;
    // A timestamp name with an optional numeric suffix. Saves in this loop can fall within the
    // same second, so two names may share a timestamp.
    const QRegularExpression nombre(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d(-\d+)?\.ZOV$)"));
    for (const TVersion &v : versiones) {
        EXPECT_TRUE(nombre.match(QFileInfo(v.fichero).fileName()).hasMatch()) << v.fichero.toStdString();
        EXPECT_EQ(QFileInfo(v.fichero).permissions(), kSoloUsuario);
    }
    // Neither the versions' folder nor the folder for this application may be readable by group or
    // others.
    for (const QString &carpeta : {CarpetaVersiones(), CarpetaVersiones() + QStringLiteral("/ACME.ZOV")})
        EXPECT_EQ(QFileInfo(carpeta).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    // A save that writes the very same bytes keeps no copy of them.
    Click("tbSave");
    // The newest version is still the one from before the unchanged save, and the count stays at
    // ten.
    EXPECT_EQ(VersionesDe(QStringLiteral("ACME.ZOV")).constFirst().fichero, versiones.constFirst().fichero);
    EXPECT_EQ(VersionesDe(QStringLiteral("ACME.ZOV")).size(), 10);
    // The data folder's list of files shows none of them.
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{QStringLiteral("ACME.ZOV")});
}

TEST_F(VersionesTest, AVersionOpensAsUnsavedEditsAndTheFileChangesOnlyWhenSaved)
{
    CargarEjemplo({kAcme, kCIF, {}, {QStringLiteral("SOCIO")}});
    // The locality written by the sample, which the first save below replaces and the only version
    // keeps.
    const QString original = Zov().Solicitud.DireccionNotificacion.Localidad;
    Guardar(QStringLiteral("SORIA"));
    // The file as the SORIA save left it. Opening a version must leave it alone until the next
    // save.
    const QByteArray segunda = FileBytes(DataFile(kAcme));

    // Pending edits: the question comes first, and Cancel opens nothing.
    Escribir(V().FSolicitud, "txtLocalidad", QStringLiteral("BURGOS"));
    // The only version is row 0. Cancel at the save question stops the opening, and the BURGOS
    // edit stays in the field.
    Versiones([](QDialog &d) { Elegir(d, "tvVersiones", 0, "btnAbrir"); }, TMsgResult::Cancel);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("No se abrió la versión."));
    EXPECT_EQ(Campo(V().FSolicitud, "txtLocalidad")->text(), QStringLiteral("BURGOS"));

    // No at the question throws away the BURGOS edit and opens the version. The version holds the
    // sample's locality, from before the SORIA save.
    Versiones(
        [this](QDialog &d) {
            // Reading each version leaves no load in progress on the status bar.
            EXPECT_EQ(TakeStatus().last(), QStringLiteral("Versiones anteriores: 1. Solicitudes eliminadas: 0."));
            auto *vista = d.findChild<QTreeView *>(QStringLiteral("tvVersiones"));
            ASSERT_EQ(vista->model()->rowCount(), 1);
            using C = TModeloVersiones::TColumna;
            // The date is shown as dd/MM/yyyy HH:mm:ss.
            EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)"))
                            .match(Celda(vista, 0, C::Fecha))
                            .hasMatch());
            EXPECT_EQ(Celda(vista, 0, C::Origen), QStringLiteral("Guardada"));
            // One member, the SOCIO of the sample.
            EXPECT_EQ(Celda(vista, 0, C::Miembros), QStringLiteral("1"));
            EXPECT_EQ(Celda(vista, 0, C::RazonSocial), QStringLiteral("ACME"));
            EXPECT_TRUE(Celda(vista, 0, C::Tamano).endsWith(QStringLiteral(" kB")));
            Elegir(d, "tvVersiones", 0, "btnAbrir");
        },
        TMsgResult::No);
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(Zov().Solicitud.DireccionNotificacion.Localidad, original);
    EXPECT_EQ(Campo(V().FSolicitud, "txtLocalidad")->text(), original);
    // The opened version counts as unsaved edits, which is why the file on disk is unchanged.
    EXPECT_TRUE(Principal().HayCambiosPendientes());
    EXPECT_EQ(FileBytes(DataFile(kAcme)), segunda) << "untouched until the user saves";

    // Saved: the file takes it without a question, and the file it replaces is a version.
    Click("tbSave");
    EXPECT_EQ(LeerFichero(DataFile(kAcme)).Solicitud.DireccionNotificacion.Localidad, original);
    const QList<TVersion> versiones = VersionesDe(QStringLiteral("ACME.ZOV"));
    // One version from the SORIA save and one from this save, newest first; the newest holds the
    // SORIA file it replaced.
    ASSERT_EQ(versiones.size(), 2);
    EXPECT_EQ(FileBytes(versiones[0].fichero), segunda);
}

TEST_F(VersionesTest, ADeletedApplicationComesBackWithTheSameBytes)
{
    // Writes the data file directly, without loading it into the window.
    EscribirFichero(DataFile(kAcme), {kAcme, kCIF, QStringLiteral("GESTORA"), {}});
    const QByteArray bytes = FileBytes(DataFile(kAcme));
    Eliminar(kAcme);
    EXPECT_TRUE(FicherosEnCarpeta().isEmpty());
    ASSERT_EQ(SolicitudesEliminadas().size(), 1);
    EXPECT_EQ(FileBytes(SolicitudesEliminadas()[0].fichero), bytes);
    // Deletion moves the file among the deleted applications rather than among its versions.
    EXPECT_TRUE(VersionesDe(QStringLiteral("ACME.ZOV")).isEmpty()) << "a deleted file is no version";
    // Discards the status messages from the deletion, so the recovery's message is the last one.
    TakeStatus();

    Versiones([](QDialog &d) {
        auto *vista = d.findChild<QTreeView *>(QStringLiteral("tvEliminadas"));
        ASSERT_EQ(vista->model()->rowCount(), 1);
        EXPECT_EQ(Celda(vista, 0, TModeloVersiones::TColumna::Solicitud), QStringLiteral("ACME"));
        EXPECT_EQ(Celda(vista, 0, TModeloVersiones::TColumna::RazonSocial), QStringLiteral("ACME"));
        Elegir(d, "tvEliminadas", 0, "btnRecuperar");
        // Once recovered, the application leaves the deleted list at once, while the dialog is
        // still open.
        EXPECT_EQ(vista->model()->rowCount(), 0);
        d.reject();
    });
    EXPECT_EQ(FileBytes(DataFile(kAcme)), bytes);
    EXPECT_EQ(QFileInfo(DataFile(kAcme)).permissions(), kSoloUsuario);
    EXPECT_TRUE(SolicitudesEliminadas().isEmpty());
    EXPECT_EQ(TakeStatus().last(),
              QStringLiteral("Solicitud «ACME» recuperada: está de nuevo en la lista de solicitudes."));
    // Opens the recovered file through the list to check that its contents load.
    AbrirEnLista(kAcme);
    Click("tbLoad");
    EXPECT_EQ(Zov().Solicitante.Entidad.RazonSocial, QStringLiteral("GESTORA"));
}

TEST_F(VersionesTest, RecoveringOverAnApplicationOfTheSameNameAsksAndKeepsTheOneReplaced)
{
    // The file to be deleted is marked BORRADA and its replacement NUEVA, so each file's bytes
    // show which one is which.
    EscribirFichero(DataFile(kAcme), {kAcme, kCIF, QStringLiteral("BORRADA"), {}});
    const QByteArray borrada = FileBytes(DataFile(kAcme));
    Eliminar(kAcme);
    EscribirFichero(DataFile(kAcme), {kAcme, kCIF, QStringLiteral("NUEVA"), {}});
    const QByteArray nueva = FileBytes(DataFile(kAcme));

    // No leaves NUEVA in place and the deleted entry still listed, so the second pass finds it at
    // row 0 again. Yes then puts BORRADA back.
    for (const TMsgResult respuesta : {TMsgResult::No, TMsgResult::Yes}) {
        Versiones(
            [](QDialog &d) {
                Elegir(d, "tvEliminadas", 0, "btnRecuperar");
                d.reject();
            },
            respuesta);
        EXPECT_EQ(_prompts.TakeMessages(),
                  QList{Box(TMsgKind::Confirmation, TMsgButtons::YesNo,
                            QStringLiteral("Ya existe una solicitud con el nombre «ACME». ¿Desea reemplazarla?"))});
    }
    // After the Yes, BORRADA is back, and the NUEVA file it replaced is kept as the application's
    // one version.
    EXPECT_EQ(FileBytes(DataFile(kAcme)), borrada);
    const QList<TVersion> versiones = VersionesDe(QStringLiteral("ACME.ZOV"));
    ASSERT_EQ(versiones.size(), 1);
    EXPECT_EQ(FileBytes(versiones[0].fichero), nueva);
}

// --- A failed write of a version ----------------------------------------------------------

struct TCasoVersionFallida
{
    const char *caso;
    // With true, a first save creates the application's versions folder, which is then protected.
    // With false, a plain file occupies the versions' folder path.
    bool carpetaProtegida; // else a file stands where the versions' folder goes
};

class VersionFallidaTest : public VersionesTest, public ::testing::WithParamInterface<TCasoVersionFallida>
{
};

TEST_P(VersionFallidaTest, TheSaveGoesOnAndTheStatusBarSaysWhyWithoutABox)
{
    CargarEjemplo({kAcme, kCIF, {}, {}});
    QString causa;
    std::optional<TCarpetaProtegida> protegida;
    if (GetParam().carpetaProtegida) {
        Guardar(QStringLiteral("SORIA"));
        const QString carpeta = CarpetaVersiones() + QStringLiteral("/ACME.ZOV");
        protegida.emplace(carpeta);
        // Skips where the protection cannot take effect, since the expected cause would then never
        // appear.
        if (!protegida->Activa())
            GTEST_SKIP() << "the versions' folder cannot be made read-only here";
        // Only the start of the message: the rest of the version file's path is its timestamp,
        // unknown in advance, hence startsWith below.
        causa = QStringLiteral("No se puede crear el fichero «%1/").arg(carpeta);
    } else {
        ASSERT_TRUE(WriteFileBytes(CarpetaVersiones(), "no es una carpeta"));
        causa =
            QStringLiteral("No se puede crear la carpeta «%1»: ya existe algo con ese nombre que no es una carpeta.")
                .arg(CarpetaVersiones());
    }
    // The versions folder's entries before the failing save; it must gain nothing from it.
    const QStringList antes = FolderEntries(CarpetaVersiones() + QStringLiteral("/ACME.ZOV"));
    TakeStatus();
    Guardar(QStringLiteral("BURGOS"));
    // Ends the guard right after the save, before the checks below.
    protegida.reset();

    const QString estado = TakeStatus().last();
    // The save still succeeds. The version's failure is told only on the status bar, as a suffix
    // after the usual success message.
    EXPECT_TRUE(estado.startsWith(
        QStringLiteral("Datos guardados correctamente, pero no se ha guardado la versión anterior. ") + causa))
        << estado.toStdString();
    EXPECT_EQ(LeerFichero(DataFile(kAcme)).Solicitud.DireccionNotificacion.Localidad, QStringLiteral("BURGOS"));
    // The save counts as done even though no version was kept.
    EXPECT_FALSE(Principal().HayCambiosPendientes());
    EXPECT_EQ(FolderEntries(CarpetaVersiones() + QStringLiteral("/ACME.ZOV")), antes);
}

INSTANTIATE_TEST_SUITE_P(ShellTest, VersionFallidaTest,
                         ::testing::Values(TCasoVersionFallida{"carpetaDeVersionesDeSoloLectura", true},
                                           TCasoVersionFallida{"unFicheroDondeVaLaCarpeta", false}),
                         NombreDelCaso);

TEST_F(VersionesTest, AFailedSaveLeavesNoVersionBehind)
{
    CargarEjemplo({kAcme, kCIF, {}, {}});
    Guardar(QStringLiteral("SORIA"));
    const QStringList antes = FolderEntries(CarpetaVersiones() + QStringLiteral("/ACME.ZOV"));
    const QByteArray guardado = FileBytes(DataFile(kAcme));
    Escribir(V().FSolicitud, "txtLocalidad", QStringLiteral("BURGOS"));
    // The version is written; then the save is refused.
    ASSERT_TRUE(QFile::setPermissions(DataFile(kAcme), QFile::ReadOwner));
    {
        const TWithoutOverrides comoUnUsuario;
        Click("tbSave");
    }
    QFile::setPermissions(DataFile(kAcme), QFile::ReadOwner | QFile::WriteOwner);
    // One box, reporting the failed save.
    EXPECT_EQ(_prompts.TakeMessages().size(), 1) << "the failed save's box";
    EXPECT_EQ(FileBytes(DataFile(kAcme)), guardado);
    // The version written before the refused save has been removed: the folder is as it was.
    EXPECT_EQ(FolderEntries(CarpetaVersiones() + QStringLiteral("/ACME.ZOV")), antes);
}

// --- One program per application -------------------------------------------------------

class UnProgramaTest : public VersionesTest
{
protected:
    // The second program's command, which must be enabled.
    static void Pulsar(TVentanasPrograma &programa, const char *nombre)
    {
        QToolButton *b = programa.FPrincipal->findChild<QToolButton *>(QString::fromLatin1(nombre));
        // An ASSERT in a helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(b && b->isEnabled()) << nombre;
        b->click();
    }
    // Its application list, answered: open (or delete) a listed name, or create one.
    static void EnLista(TScriptedPrompts &prompts, const QString &nombre, const char *boton)
    {
        // Buttons that close the list (such as opening) leave nothing to reject; a refused
        // deletion leaves it open, so it is rejected here.
        prompts.AnswerDialog([nombre, boton](QDialog &d) {
            auto *lista = d.findChild<QListWidget *>(QStringLiteral("sgSolicitudes"));
            lista->setCurrentItem(lista->findItems(nombre, Qt::MatchExactly).value(0));
            d.findChild<QToolButton *>(QString::fromLatin1(boton))->click();
            if (d.isVisible())
                d.reject();
        });
    }
};

TEST_F(UnProgramaTest, ASecondProgramCannotOpenOrOverwriteTheApplicationTheFirstHasOpen)
{
    CargarEjemplo({kAcme, kCIF, {}, {}});
    // The lock is a hidden file beside the data file, named after it.
    const QString bloqueo = GetDataPath() + QStringLiteral(".ACME.ZOV.lock");
    EXPECT_EQ(TBloqueoSolicitud::FicheroDeBloqueo(DataFile(kAcme)), bloqueo);
    EXPECT_EQ(QFileInfo(bloqueo).permissions(), kSoloUsuario);
    // The second program gets its own prompt record, so its boxes stay apart from the first
    // program's.
    TScriptedPrompts otros;
    TVentanasPrograma segundo = OtroPrograma(otros);
    const auto nombreEnSegundo = [&] { return segundo.FPrincipal->CurrentZOV().ZOV.Solicitud.Entidad.RazonSocial; };

    // Loading it, through the list or as a file handed to the program.
    EnLista(otros, kAcme, "sbAbrir");
    // The list refuses the opening, and so does a file handed to the program directly: two
    // identical boxes.
    Pulsar(segundo, "tbLoad");
    segundo.FPrincipal->AbrirFichero(DataFile(kAcme));
    EXPECT_EQ(otros.TakeMessages(), (QList{Abierta(kAcme), Abierta(kAcme)}));
    EXPECT_TRUE(nombreEnSegundo().isEmpty());

    // The first one saves; the second cannot write over it under that name.
    Guardar(QStringLiteral("SORIA"));
    const QByteArray primera = FileBytes(DataFile(kAcme));
    // The second program creates a new application named OTRA, then renames it to ACME to try to
    // save over the first program's file.
    otros.AnswerDialog([](QDialog &d) { d.findChild<QToolButton *>(QStringLiteral("sbCrear"))->click(); });
    otros.AnswerInput(QStringLiteral("OTRA"));
    Pulsar(segundo, "tbLoad");
    Escribir(segundo.FSolicitud, "txtRazonSocial", kAcme);
    Pulsar(segundo, "tbSave");
    EXPECT_EQ(otros.TakeMessages(), QList{Abierta(kAcme)}) << "refused before the question about replacing it";
    EXPECT_EQ(FileBytes(DataFile(kAcme)), primera);
    // Nor delete it, refused before the question (its own renamed application
    // stays unsaved meanwhile).
    otros.AnswerMessage(TMsgResult::No);
    EnLista(otros, kAcme, "sbBorrar");
    Pulsar(segundo, "tbLoad");
    EXPECT_EQ(otros.TakeMessages(), (QList{PreguntaGuardar(), Abierta(kAcme)}));
    EXPECT_EQ(FileBytes(DataFile(kAcme)), primera);

    // Once the first one has another application open, the second may open it.
    EscribirFichero(DataFile(QStringLiteral("BETA")), {QStringLiteral("BETA"), kCIF, {}, {}});
    AbrirEnLista(QStringLiteral("BETA"));
    Click("tbLoad");
    // Opening BETA releases the lock on ACME, so its lock file is removed.
    EXPECT_FALSE(QFileInfo::exists(bloqueo));
    otros.AnswerMessage(TMsgResult::No); // the unsaved renamed application
    EnLista(otros, kAcme, "sbAbrir");
    Pulsar(segundo, "tbLoad");
    // Only the save question appears this time; the open goes through, and the second program now
    // holds the lock.
    EXPECT_EQ(otros.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(nombreEnSegundo(), kAcme);
    EXPECT_TRUE(QFileInfo::exists(bloqueo));

    // Closes the second program, then discards its remaining dialog and input records so that only
    // unexpected prompts fail the check.
    Terminar(segundo);
    otros.TakeDialogs();
    otros.TakeInputPrompts();
    ExpectEveryPromptTaken(otros);
}

TEST_F(UnProgramaTest, TheApplicationOpenHereMayBeDeletedAndSavedAgain)
{
    CargarEjemplo({kAcme, kCIF, {}, {}});
    // Deleting the application this program has open is allowed; the window keeps its data.
    Eliminar(kAcme);
    EXPECT_TRUE(FicherosEnCarpeta().isEmpty());
    EXPECT_EQ(SolicitudesEliminadas().size(), 1);
    Escribir(V().FSolicitud, "txtLocalidad", QStringLiteral("SORIA"));
    Click("tbSave");
    // Saving again writes the file back under the same name.
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{QStringLiteral("ACME.ZOV")});
}

struct TCasoAbandonado
{
    const char *caso;
    bool programaMuerto; // else a lock nobody holds, unreadable and old
};

class BloqueoAbandonadoTest : public UnProgramaTest, public ::testing::WithParamInterface<TCasoAbandonado>
{
};

TEST_P(BloqueoAbandonadoTest, IsTakenOverWithoutAQuestion)
{
    EscribirFichero(DataFile(kAcme), {kAcme, kCIF, {}, {}});
    const QString bloqueo = TBloqueoSolicitud::FicheroDeBloqueo(DataFile(kAcme));
    if (GetParam().programaMuerto) {
        // A program that took the lock and died without a word.
        const pid_t hijo = fork();
        if (hijo == 0) {
            QLockFile cerrojo(bloqueo);
            // tryLock(0) does not wait; the exit code tells the parent whether the lock was taken.
            _exit(cerrojo.tryLock(0) ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        // The test goes on only if the child really took the lock before dying.
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    } else {
        // Contents that are not a valid lock, with the modification time set an hour back: the
        // unreadable, old lock of this case.
        ASSERT_TRUE(WriteFileBytes(bloqueo, "restos"));
        QFile f(bloqueo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) &&
                    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFileInfo::exists(bloqueo));
    AbrirEnLista(kAcme);
    Click("tbLoad");
    EXPECT_EQ(Zov().Solicitud.Entidad.RazonSocial, kAcme);
    // The lock file is now this program's own, written with owner-only permissions.
    EXPECT_EQ(QFileInfo(bloqueo).permissions(), kSoloUsuario) << "this program's lock now";
}

INSTANTIATE_TEST_SUITE_P(ShellTest, BloqueoAbandonadoTest,
                         ::testing::Values(TCasoAbandonado{"deUnProgramaMuerto", true},
                                           TCasoAbandonado{"ilegibleYAntiguo", false}),
                         NombreDelCaso);
