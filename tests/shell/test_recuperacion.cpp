// SPDX-License-Identifier: EUPL-1.2
// The recovery file: the edits the pages hold, written enciphered beside the
// data files while the user types; offered by the next program when the one
// that wrote them did not close normally; removed or kept by each way out.
#include "ShellFixture.h"

#include "CarpetaProtegida.h"
#include "FileTesting.h"

#include "AlignEdit.h"
#include "Recuperacion.h"
#include "UAuxiliar.h"
#include "UPrincipal.h"
#include "Versiones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using ::PrintTo;

// The status line after a successful write carries the time of day, so it is matched by pattern
// rather than compared. Contar counts matches in a batch of status lines, which tells a test
// whether no write, one write or more happened.
const QRegularExpression kCopiaGuardada(QStringLiteral(R"(^Copia de recuperación guardada a las \d\d:\d\d\.$)"));
// The status line of a failed write starts with this text. The failure test checks that prefix,
// then looks for the cause further on, after the trailing blank.
const QString kNoGuardada =
    QStringLiteral("No se ha guardado la copia de recuperación; el fichero de la solicitud no ha cambiado. ");

// The box a starting program shows for each recovery file it offers: Yes/No, with the
// application's name and the file's time to the minute. Any seconds of the modification time, as
// in the 10:42:30 set below, do not appear.
TScriptedPrompts::TShownMessage Oferta(const QString &nombre, const QDateTime &fecha)
{
    return Box(TMsgKind::Confirmation, TMsgButtons::YesNo,
               QStringLiteral("Se encontraron cambios sin guardar de «%1» (%2). ¿Desea recuperarlos?")
                   .arg(nombre, fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
}

// Every entry of the recovery folder, locks included.
QStringList EnRecuperacion()
{
    // Locks count as entries too, so a folder holding one copy and this program's lock gives two.
    return FolderEntries(TRecuperacion::Carpeta());
}

qsizetype Contar(const QStringList &mensajes, const QRegularExpression &patron)
{
    // Counts every message the pattern matches, not only the last one, so a second write in the
    // same span would show up as 2.
    return std::count_if(mensajes.begin(), mensajes.end(),
                         [&](const QString &m) { return patron.match(m).hasMatch(); });
}

} // namespace

class RecuperacionTest : public ShellTest
{
protected:
    TRecuperacion &Recuperacion() const { return Principal().Recuperacion(); }

    // An application with a member, loaded; its file as it was.
    void CargarAcme()
    {
        // One member whose name Editar changes later, so the copy can be checked for an edit that
        // was never applied to the record.
        CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO")}});
        // The file's bytes right after the load. Every test compares against them to show that
        // writing or failing to write the copy never touches the data file.
        _guardado = FileBytes(DataFile(QStringLiteral("ACME")));
    }
    // Edits on the three pages, the member's still only in its box.
    void Editar()
    {
        Escribir(V().FSolicitud, "txtDomicilio", QStringLiteral("CALLE NUEVA 1"));
        Escribir(V().FSolicitante, "txtLocalidad", QStringLiteral("SORIA"));
        VerPagina("tbMiembros");
        // Typed in the box only, not applied to the working record. The copy must still hold it;
        // see the check on SOCIO EDITADO below.
        Escribir(V().FMiembros, "txtRazonSocial", QStringLiteral("SOCIO EDITADO"));
    }
    // The program loses the focus, and the write that follows ends.
    void PerderFoco()
    {
        // Going inactive is one of the moments a pending write starts. Esperar blocks until it
        // ends, so status and file can be read right after. Going active again lets the next call
        // trigger another write.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        Recuperacion().Esperar();
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }
    // What a save of the pages would store, as a load gives it back.
    TDatosZOV ComoGuardado()
    {
        // Applies the boxes first, so the member's unapplied name is in Zov(). The record then
        // goes through the same save and load as a recovered copy, so whatever a save changes is
        // the same on both sides of the comparison.
        Principal().ApplyChanges();
        TDatosRegistroZOV datos;
        datos.ZOV = Zov();
        datos.SaveToFile(Temporal(QStringLiteral("esperado.ZOV")), kDataFilePassPhrase);
        return LeerFichero(Temporal(QStringLiteral("esperado.ZOV")));
    }

    QByteArray _guardado;
};

TEST_F(RecuperacionTest, AfterACrashTheNextWindowOffersTheEditsAndRestoresExactlyThem)
{
    CargarAcme();
    Editar();
    // An edit schedules a write; nothing has been written yet.
    EXPECT_TRUE(Recuperacion().Temporizador()->isActive());
    PerderFoco();
    const QStringList estado = TakeStatus();
    // Exactly one successful write for this loss of focus, and its line is the last status shown.
    EXPECT_EQ(Contar(estado, kCopiaGuardada), 1) << estado.join(u'|').toStdString();
    EXPECT_TRUE(kCopiaGuardada.match(estado.last()).hasMatch());

    // Enciphered like a data file, in the hidden folder, the user's alone.
    const QString copia = Recuperacion().Fichero();
    // Eight letters or digits, a tilde, then the application's name. The copy sits in the hidden
    // folder beside the data files.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(/\.recuperacion/[A-Za-z0-9]{8}~ACME\.ZOV$)")).match(copia).hasMatch())
        << copia.toStdString();
    EXPECT_EQ(QFileInfo(copia).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The folder may not be listed by group or others, whatever the owner's bits are.
    EXPECT_EQ(QFileInfo(TRecuperacion::Carpeta()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    const QByteArray cifrado = FileBytes(copia);
    // None of the edited values and no XML header may appear in plain text in the copy.
    for (const char *claro : {"<?xml", "SOCIO EDITADO", "SORIA", "CALLE NUEVA"})
        EXPECT_FALSE(cifrado.contains(claro)) << claro;
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("ACME"))), _guardado);
    const TDatosZOV esperado = ComoGuardado();
    // The expectation holds the member's name that was typed only, so restoring it proves the copy
    // included unapplied edits.
    EXPECT_EQ(esperado.Miembros.at(0).Miembro.RazonSocial, QStringLiteral("SOCIO EDITADO"));

    // A second program while the first runs on: those edits are the first one's.
    {
        TScriptedPrompts otros;
        TVentanasPrograma segundo = OtroPrograma(otros);
        // The first program still runs and holds the copy, so the second must offer nothing for
        // it.
        segundo.FPrincipal->OfrecerRecuperacion();
        EXPECT_TRUE(otros.TakeMessages().isEmpty());
        Terminar(segundo);
        ExpectEveryPromptTaken(otros);
    }
    EXPECT_TRUE(QFileInfo::exists(copia));

    // The first one ends without closing, as when it crashes.
    const QDateTime escrita = QFileInfo(copia).lastModified();
    // Ends the program without its close path, as a crash would: the copy and its lock are left
    // behind.
    Reiniciar();
    // The answer is queued before the offer, because the scripted prompts answer boxes in order.
    _prompts.AnswerMessage(TMsgResult::Yes);
    Principal().OfrecerRecuperacion();
    EXPECT_EQ(_prompts.TakeMessages(), QList{Oferta(QStringLiteral("ACME"), escrita)});
    EXPECT_EQ(Zov(), esperado);
    // Restored edits are unsaved changes, so Save is enabled and closing would ask.
    EXPECT_TRUE(Principal().HayCambiosPendientes());
    EXPECT_EQ(Campo(V().FSolicitud, "txtDomicilio")->text(), QStringLiteral("CALLE NUEVA 1"));
    EXPECT_TRUE(Tb("tbSave")->isEnabled());
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("ACME"))), _guardado) << "untouched until the user saves";
    EXPECT_EQ(Recuperacion().Fichero(), copia) << "still kept, now by this program";
    TakeStatus();

    // Saved: the file holds them, the recovery file goes, the file replaced is a version.
    Click("tbSave");
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Datos guardados correctamente."));
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("ACME"))), esperado);
    EXPECT_FALSE(QFileInfo::exists(copia));
    // The file that was replaced is kept as one version, byte for byte as it was loaded.
    const QList<TVersion> versiones = VersionesDe(QStringLiteral("ACME.ZOV"));
    ASSERT_EQ(versiones.size(), 1);
    EXPECT_EQ(FileBytes(versiones[0].fichero), _guardado);
}

TEST_F(RecuperacionTest, NothingIsWrittenWithoutAChangeAndEachWriteWaitsForTheNext)
{
    CargarAcme();
    // Loading alone is no change, so no write is scheduled.
    EXPECT_FALSE(Recuperacion().Temporizador()->isActive());
    PerderFoco();
    EXPECT_TRUE(Recuperacion().Fichero().isEmpty());
    // With no edit even the folder is never created.
    EXPECT_FALSE(QDir(TRecuperacion::Carpeta()).exists()) << "no edit, no file";

    Escribir(V().FSolicitud, "txtDomicilio", QStringLiteral("CALLE NUEVA 1"));
    QTimer *temporizador = Recuperacion().Temporizador();
    ASSERT_TRUE(temporizador->isActive());
    // The interval is 30 s. Typing again must not restart it; the remaining time can only shrink.
    EXPECT_EQ(temporizador->intervalAsDuration(), std::chrono::seconds(30));
    // More typing does not put the write off: the first change set the time.
    const int restante = temporizador->remainingTime();
    Escribir(V().FSolicitud, "txtLocalidad", QStringLiteral("SORIA"));
    EXPECT_LE(temporizador->remainingTime(), restante);

    // The timer's own tick writes, once.
    temporizador->start(0);
    QTRY_VERIFY(!Recuperacion().Fichero().isEmpty());
    // After writing, the timer stays off until the next change.
    EXPECT_FALSE(temporizador->isActive());
    EXPECT_EQ(Contar(TakeStatus(), kCopiaGuardada), 1);
    const QString copia = Recuperacion().Fichero();
    EXPECT_EQ(LeerFichero(copia).Solicitud.DireccionNotificacion.Localidad, QStringLiteral("SORIA"));

    // No change since: losing the focus writes nothing.
    PerderFoco();
    // Nothing changed since the last write, so losing focus writes nothing.
    EXPECT_EQ(Contar(TakeStatus(), kCopiaGuardada), 0);
    // A change: the same file takes it.
    Escribir(V().FSolicitud, "txtLocalidad", QStringLiteral("BURGOS"));
    PerderFoco();
    EXPECT_EQ(Contar(TakeStatus(), kCopiaGuardada), 1);
    // A later write replaces the content of the same copy rather than making a new file.
    EXPECT_EQ(Recuperacion().Fichero(), copia);
    EXPECT_EQ(LeerFichero(copia).Solicitud.DireccionNotificacion.Localidad, QStringLiteral("BURGOS"));
    EXPECT_EQ(EnRecuperacion().size(), 2) << "the file and this program's lock";
}

// --- Each way out ---------------------------------------------------------------------

class SalidaTest;

struct TCasoSalida
{
    // The case's name; NombreDelCaso uses it for the test name, and the body compares it with
    // "guardar".
    const char *caso;
    std::function<void(SalidaTest &, TScriptedPrompts &)> salida;
    bool queda; // the recovery file is still there afterwards
};

// Public forwarders, because the lambdas in the case table are not members and cannot reach the
// fixture's protected steps.
class SalidaTest : public RecuperacionTest, public ::testing::WithParamInterface<TCasoSalida>
{
public:
    // The test's own steps, for the table.
    void Clic(const char *boton) { Click(boton); }
    void Lista(const QString &nombre) { AbrirEnLista(nombre); }
    // A second data file with its own name, so the list has another application to load.
    void Fichero(const QString &nombre) { EscribirFichero(DataFile(nombre), {nombre, kCIF, {}, {}}); }
    // Closing the main window goes through its close path, with its question about unsaved
    // changes.
    void Salir() { Principal().close(); }
    void Caer() { Reiniciar(); }
};

TEST_P(SalidaTest, RemovesOrKeepsTheRecoveryFile)
{
    CargarAcme();
    Editar();
    PerderFoco();
    const QString copia = Recuperacion().Fichero();
    ASSERT_TRUE(QFileInfo::exists(copia));
    TakeStatus();

    // Each case runs with the copy written and its status taken. The boxes and dialogs it causes
    // are then dropped, since only the outcome matters here.
    GetParam().salida(*this, _prompts);
    _prompts.TakeMessages();
    _prompts.TakeDialogs();
    EXPECT_EQ(QFileInfo::exists(copia), GetParam().queda);
    // Only a save may change the data file; every other way out leaves the loaded bytes.
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("ACME"))) == _guardado, GetParam().caso != std::string("guardar"));
}

INSTANTIATE_TEST_SUITE_P(
    ShellTest, SalidaTest,
    ::testing::Values(TCasoSalida{"guardar", [](SalidaTest &t, TScriptedPrompts &) { t.Clic("tbSave"); }, false},
                      TCasoSalida{"cargarOtraSinGuardar",
                                  [](SalidaTest &t, TScriptedPrompts &p) {
                                      // Answering No to the save question drops the edits, and
                                      // loading OTRA then removes the copy.
                                      t.Fichero(QStringLiteral("OTRA"));
                                      p.AnswerMessage(TMsgResult::No);
                                      t.Lista(QStringLiteral("OTRA"));
                                      t.Clic("tbLoad");
                                  },
                                  false},
                      TCasoSalida{"cargaCanceladaEnLaLista",
                                  [](SalidaTest &t, TScriptedPrompts &p) {
                                      // No to the save question, then the list is closed without
                                      // choosing: the load is cancelled, the edits stay and so
                                      // does their copy.
                                      p.AnswerMessage(TMsgResult::No);
                                      p.AnswerDialog([](QDialog &d) { d.reject(); });
                                      t.Clic("tbLoad");
                                  },
                                  true},
                      TCasoSalida{"borrarDatos",
                                  [](SalidaTest &t, TScriptedPrompts &p) {
                                      // Ok confirms clearing, which drops the edits and the copy
                                      // with them.
                                      p.AnswerMessage(TMsgResult::Ok);
                                      t.Clic("tbClean");
                                  },
                                  false},
                      TCasoSalida{"cerrarSinGuardar",
                                  [](SalidaTest &t, TScriptedPrompts &p) {
                                      p.AnswerMessage(TMsgResult::No);
                                      t.Salir();
                                  },
                                  false},
                      TCasoSalida{"cierreCancelado",
                                  [](SalidaTest &t, TScriptedPrompts &p) {
                                      // Cancel stops the close, so the program and its edits go on
                                      // and the copy stays.
                                      p.AnswerMessage(TMsgResult::Cancel);
                                      t.Salir();
                                  },
                                  true},
                      TCasoSalida{"caidaDelPrograma", [](SalidaTest &t, TScriptedPrompts &) { t.Caer(); }, true}),
    NombreDelCaso);

TEST_F(RecuperacionTest, NoAtStartUpKeepsTheChangesAmongTheVersionsAndTheNextIsOffered)
{
    // Left by two programs that did not close normally: the newest is offered first.
    CargarAcme();
    QDir().mkpath(TRecuperacion::Carpeta());
    // Two copies left behind. The older one names its data file after the tilde; the newer one has
    // no name part, and NUEVA comes from its content.
    const QString antigua = TRecuperacion::Carpeta() + QStringLiteral("/Ab3dE5gH~ACME.ZOV");
    const QString nueva = TRecuperacion::Carpeta() + QStringLiteral("/Zx9yW8vU.ZOV");
    EscribirFichero(antigua, {QStringLiteral("ACME"), kCIF, QStringLiteral("EDITADA"), {}});
    EscribirFichero(nueva, {QStringLiteral("NUEVA"), kCIF, {}, {}});
    const QDateTime antes(QDate(2026, 12, 12), QTime(10, 42, 30));
    const QDateTime despues(QDate(2026, 12, 12), QTime(11, 5));
    // Fixed modification times make the order certain: the copy of 11:05 is offered before the one
    // of 10:42.
    for (const auto &[fichero, fecha] : {std::pair{antigua, antes}, std::pair{nueva, despues}}) {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(fecha, QFileDevice::FileModificationTime));
    }
    // The older copy's bytes, to show that taking it does not rewrite it.
    const QByteArray bytes = FileBytes(antigua);
    Reiniciar();
    TakeStatus();

    // The answers go to the offers in the order they are shown: No to NUEVA, then Yes to ACME.
    _prompts.AnswerMessage(TMsgResult::No);
    _prompts.AnswerMessage(TMsgResult::Yes);
    Principal().OfrecerRecuperacion();
    EXPECT_EQ(_prompts.TakeMessages(),
              (QList{Oferta(QStringLiteral("NUEVA"), despues), Oferta(QStringLiteral("ACME"), antes)}));
    EXPECT_EQ(Zov().Solicitante.Entidad.RazonSocial, QStringLiteral("EDITADA"));
    EXPECT_TRUE(Principal().HayCambiosPendientes());

    // "No" kept the new application's changes as unsaved ones of its name.
    const QList<TVersion> apartadas = VersionesDe(QStringLiteral("NUEVA.ZOV"));
    ASSERT_EQ(apartadas.size(), 1);
    EXPECT_EQ(apartadas[0].tipo, TTipoVersion::SinGuardar);
    EXPECT_EQ(apartadas[0].fecha, despues);
    // The set-aside copy is named from its modification time and marked as unsaved.
    EXPECT_EQ(QFileInfo(apartadas[0].fichero).fileName(), QStringLiteral("2026-12-12 11.05.00 (sin guardar).ZOV"));
    EXPECT_FALSE(QFileInfo::exists(nueva));
    // "Sí" took the other: bound to its data file, saved without a question.
    EXPECT_EQ(Recuperacion().Fichero(), antigua);
    // Accepted and now held by this program, the copy still has the bytes it was left with.
    EXPECT_EQ(FileBytes(antigua), bytes);
    Click("tbSave");
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("ACME"))).Solicitante.Entidad.RazonSocial, QStringLiteral("EDITADA"));
    EXPECT_FALSE(QFileInfo::exists(antigua));
}

TEST_F(RecuperacionTest, ADamagedRecoveryFileIsNotOfferedButKeptAmongTheVersions)
{
    ASSERT_TRUE(QDir().mkpath(TRecuperacion::Carpeta()));
    const QString danada = TRecuperacion::Carpeta() + QStringLiteral("/Ab3dE5gH~ACME.ZOV");
    const QByteArray bytes("no es un fichero de datos");
    // Bytes that cannot be read as a data file.
    ASSERT_TRUE(WriteFileBytes(danada, bytes));
    Reiniciar();
    TakeStatus();

    Principal().OfrecerRecuperacion();
    // Nothing that cannot be read is offered.
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
    EXPECT_EQ(TakeStatus().last(),
              QStringLiteral("Una copia de recuperación que no se puede leer queda entre las versiones anteriores."));
    EXPECT_EQ(EnRecuperacion(), QStringList()) << "no diagnostic copy, no lock left behind";
    const QList<TVersion> apartadas = VersionesDe(QStringLiteral("ACME.ZOV"));
    ASSERT_EQ(apartadas.size(), 1);
    EXPECT_EQ(apartadas[0].tipo, TTipoVersion::SinGuardar);
    // The damaged bytes are kept as they were, under the application's versions.
    EXPECT_EQ(FileBytes(apartadas[0].fichero), bytes);
    // Nothing was loaded, and the next start finds nothing to offer.
    EXPECT_TRUE(Zov().Solicitud.Entidad.RazonSocial.isEmpty());
    // A second start finds the folder empty, so nothing is offered again.
    Reiniciar();
    Principal().OfrecerRecuperacion();
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
}

TEST_F(RecuperacionTest, TheRecoveryOfAnApplicationAnotherProgramHasOpenWaits)
{
    CargarAcme();
    Editar();
    PerderFoco();
    const QString copia = Recuperacion().Fichero();
    Reiniciar();
    // Meanwhile another program opened that application.
    TScriptedPrompts otros;
    TVentanasPrograma segundo = OtroPrograma(otros);
    // The second program now has ACME open, so this program must not load it too.
    segundo.FPrincipal->AbrirFichero(DataFile(QStringLiteral("ACME")));
    ASSERT_EQ(segundo.FPrincipal->CurrentZOV().ZOV.Solicitud.Entidad.RazonSocial, QStringLiteral("ACME"));

    _prompts.AnswerMessage(TMsgResult::Yes);
    Principal().OfrecerRecuperacion();
    const QList<TScriptedPrompts::TShownMessage> cajas = _prompts.TakeMessages();
    // Two boxes: the offer answered Yes, then the error saying the application is open elsewhere.
    ASSERT_EQ(cajas.size(), 2);
    EXPECT_EQ(cajas[1], ErrorBox(QStringLiteral("La solicitud «ACME» está abierta en otro programa TELVO.")));
    EXPECT_TRUE(Zov().Solicitud.Entidad.RazonSocial.isEmpty()) << "nothing was loaded";
    // The copy is not removed, so it is offered again once the other program lets the application
    // go.
    EXPECT_TRUE(QFileInfo::exists(copia)) << "offered again at the next start";
    Terminar(segundo);
    ExpectEveryPromptTaken(otros);
}

// --- A write that fails ------------------------------------------------------------------

struct TCasoFalloRecuperacion
{
    const char *caso;
    // True makes the data folder read-only; false fills the disk instead.
    bool carpetaProtegida; // else a disk that fills up
};

class FalloRecuperacionTest : public RecuperacionTest, public ::testing::WithParamInterface<TCasoFalloRecuperacion>
{
};

TEST_P(FalloRecuperacionTest, LeavesTheFileAndSaysSoWithoutABox)
{
    CargarAcme();
    Editar();
    QString causa;
    {
        // Each fault lives in an optional inside this block, so leaving the block lifts it before
        // the retry below.
        std::optional<TCarpetaProtegida> protegida;
        std::optional<TFullDisk> lleno;
        if (GetParam().carpetaProtegida) {
            protegida.emplace(GetDataPath());
            // Some systems will not make the folder read-only; the test is skipped there rather
            // than failed.
            if (!protegida->Activa())
                GTEST_SKIP() << "the data folder cannot be made read-only here";
            causa = QStringLiteral("No se puede crear la carpeta «%1»: %2.")
                        .arg(TRecuperacion::Carpeta(), protegida->Causa());
        } else {
            // The folder and the lock first: the disk fills up for the copy itself.
            PerderFoco();
            Escribir(V().FSolicitud, "txtLocalidad", QStringLiteral("SORIA"));
            TakeStatus();
            lleno.emplace(64);
            causa = QStringLiteral(": el fichero es demasiado grande.");
        }
        // The write tried with the fault in place.
        PerderFoco();
    }
    const QStringList estado = TakeStatus();
    ASSERT_FALSE(estado.isEmpty());
    // A failed write is reported in the status line with its cause, and the data file keeps its
    // loaded bytes.
    EXPECT_TRUE(estado.last().startsWith(kNoGuardada)) << estado.last().toStdString();
    EXPECT_TRUE(estado.last().contains(causa)) << estado.last().toStdString();
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("ACME"))), _guardado);
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty()) << "no box";

    // The edits are still due: once the disk lets it, the next chance writes them.
    PerderFoco();
    // The failed write left the change pending, so the next loss of focus writes it once.
    EXPECT_EQ(Contar(TakeStatus(), kCopiaGuardada), 1);
    EXPECT_EQ(LeerFichero(Recuperacion().Fichero()).Miembros.at(0).Miembro.RazonSocial,
              QStringLiteral("SOCIO EDITADO"));
}

// One case per fault: a read-only data folder and a full disk.
INSTANTIATE_TEST_SUITE_P(ShellTest, FalloRecuperacionTest,
                         ::testing::Values(TCasoFalloRecuperacion{"carpetaDeDatosDeSoloLectura", true},
                                           TCasoFalloRecuperacion{"discoLleno", false}),
                         NombreDelCaso);
