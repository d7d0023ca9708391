// SPDX-License-Identifier: EUPL-1.2
#include "ShellFixture.h"

#include "AlignEdit.h"
#include "PaginaCuestionario.h"
#include "SampleZov.h"
#include "UAuxiliar.h"
#include "UGestionSolicitudes.h"
#include "UParticipantes.h"
#include "UPrincipal.h"
#include "USolicitante.h"
#include "USolicitud.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The message expected before unsaved edits are lost. Tests compare it against what
// TScriptedPrompts recorded.
TScriptedPrompts::TShownMessage PreguntaGuardar()
{
    return Box(TMsgKind::Confirmation, TMsgButtons::YesNoCancel,
               QStringLiteral("¿Desea guardar los cambios pendientes?"));
}

// The replace confirmation for an application name, with the name put into the text.
TScriptedPrompts::TShownMessage Reemplazar(const QString &nombre)
{
    return Box(TMsgKind::Confirmation, TMsgButtons::YesNo,
               QStringLiteral("Ya existe una solicitud con el nombre «%1». ¿Desea reemplazarla?").arg(nombre));
}

// Lets gtest print a TFileRequest in failure messages as its fields, not as raw bytes.
void PrintTo(const TFileRequest &r, std::ostream *os)
{
    *os << "{" << int(r.kind) << ", \"" << r.title.toStdString() << "\", \"" << r.filter.toStdString() << "\", \""
        << r.proposedName.toStdString() << "\", \"" << r.defaultSuffix.toStdString() << "\"}";
}

TDatosZOV Aplicacion(const TEjemplo &e)
{
    // The example application passes every questionnaire check: the cases
    // change only what they are about.
    TDatosZOV zov = ExampleApplication();
    // Only the identity and member names change. Everything else stays as in the example
    // application.
    zov.Solicitud.Entidad = {e.razonSocial, e.cif};
    zov.Solicitante.Entidad.RazonSocial = e.solicitante;
    // The example's members are copied before the list is cleared, so they can serve as templates.
    const TDatosMiembros ejemplos = zov.Miembros;
    zov.Miembros.clear();
    for (const QString &nombre : e.miembros) {
        // Templates are taken in turn by position modulo their count. For three names and two
        // example members, the members are built from examples 0, 1 and 0.
        TDatosMiembro m = ejemplos.at(zov.Miembros.size() % ejemplos.size());
        m.Miembro.RazonSocial = nombre;
        zov.Miembros.append(m);
    }
    return zov;
}

void EscribirFichero(const QString &path, const TEjemplo &e, const QString &pass)
{
    // Creates the folder first, because the data folder does not exist when a test starts.
    QDir().mkpath(QFileInfo(path).absolutePath());
    TDatosRegistroZOV datos;
    datos.ZOV = Aplicacion(e);
    datos.SaveToFile(path, pass);
}

TDatosZOV LeerFichero(const QString &path)
{
    TDatosRegistroZOV datos;
    // Reads with the program's pass phrase, so files written under any other phrase are not read
    // this way.
    datos.ReadFromFile(path, kDataFilePassPhrase);
    return datos.ZOV;
}

QStringList FicherosEnCarpeta()
{
    return QDir(GetDataPath()).entryList(QDir::Files, QDir::Name);
}

::testing::AssertionResult InOrder(const QStringList &actual, const QStringList &expected)
{
    // Each search starts just past the previous match. For actual [a, b, a, c] and expected [a,
    // c], a is found at 0, the search goes on from 1, and c is found at 3. A name repeated in
    // expected needs as many occurrences in actual.
    qsizetype desde = 0;
    for (const QString &e : expected) {
        desde = actual.indexOf(e, desde);
        if (desde < 0)
            return ::testing::AssertionFailure()
                   << "missing \"" << e.toStdString() << "\" in order in: " << actual.join(" | ").toStdString();
        ++desde;
    }
    return ::testing::AssertionSuccess();
}

void ShellTest::SetUp()
{
    ASSERT_TRUE(_temp.isValid());
    // A data folder of its own for every test: ctest runs them side by side.
    qputenv("XDG_DATA_HOME", _temp.filePath(QStringLiteral("xdg")).toLocal8Bit());
    ASSERT_FALSE(QDir(GetDataPath()).exists());
    // Any prompt that the test has not scripted fails the test, with the question as the message.
    _prompts.OnUnexpected = [](const QString &question) { ADD_FAILURE() << question.toStdString(); };
    Empezar();
}

void ShellTest::Empezar()
{
    _v = CrearVentanas(_prompts, {});
    RegistrarEstado();
    Principal().show();
    Principal().activateWindow();
    // Tests click and type only after the main window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Principal()));
}

void ShellTest::RegistrarEstado()
{
    // Status messages are recorded and still reach the window's status bar.
    SetMsgBarSink([this](const QString &text) {
        _status.append(text);
        // Reads _v.FPrincipal each time a message arrives, so after Reiniciar messages reach the
        // new window.
        _v.FPrincipal->MostrarMensaje(text);
    });
}

void ShellTest::Reiniciar()
{
    // Dialogs of the ended program are taken, so they are not left for TearDown.
    _prompts.TakeDialogs();
    // The old windows are destroyed before the new ones are created.
    _v = TVentanasPrograma();
    Empezar();
}

TVentanasPrograma ShellTest::OtroPrograma(TScriptedPrompts &prompts)
{
    // The second program fails on the same unscripted prompts as the first.
    prompts.OnUnexpected = _prompts.OnUnexpected;
    TVentanasPrograma otro = CrearVentanas(prompts, {});
    // The sink is installed again after the second program's windows are made, so the status of
    // both keeps going to _status.
    RegistrarEstado();
    return otro;
}

void ShellTest::Terminar(TVentanasPrograma &programa)
{
    programa = TVentanasPrograma();
    RegistrarEstado();
}

void ShellTest::TearDown()
{
    // The dialogs a test opened need no check of their own.
    _prompts.TakeDialogs();
    // Fails the test if any queued answer or shown message was left untaken.
    ExpectEveryPromptTaken(_prompts);
    _v = TVentanasPrograma();
}

TDatosZOV &ShellTest::Zov() const
{
    return Principal().CurrentZOV().ZOV;
}

QToolButton *ShellTest::Tb(const char *name) const
{
    auto *b = Principal().findChild<QToolButton *>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

void ShellTest::Click(const char *name)
{
    QToolButton *b = Tb(name);
    // A fatal assertion, so a disabled button ends the test instead of being clicked.
    ASSERT_TRUE(b->isEnabled()) << name << " is disabled";
    b->click();
}

void ShellTest::VerPagina(const char *boton)
{
    // Clicks only a button that is up, leaving a page that is already shown as it is.
    if (!Tb(boton)->isChecked())
        Click(boton);
}

TAlignEdit *ShellTest::Campo(QWidget *page, const char *name) const
{
    auto *box = page->findChild<TAlignEdit *>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
}

void ShellTest::Escribir(QWidget *page, const char *name, const QString &text)
{
    TAlignEdit *box = Campo(page, name);
    // Selecting everything first makes typing replace the old text. An empty text sends Delete,
    // because typing nothing would leave the old text in place.
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

QWidget *ShellTest::PaginaVisible() const
{
    for (QWidget *p : {static_cast<QWidget *>(_v.FSolicitud), static_cast<QWidget *>(_v.FSolicitante),
                       static_cast<QWidget *>(_v.FMiembros)}) {
        // Returns the first visible page of the three, checked in this order.
        if (p->isVisible())
            return p;
    }
    return nullptr;
}

void ShellTest::CrearEnLista(const QString &typed)
{
    // Queued answers are used in order: the list dialog clicks sbCrear, then the input box gets
    // the typed name.
    _prompts.AnswerDialog([](QDialog &d) { d.findChild<QToolButton *>(QStringLiteral("sbCrear"))->click(); });
    _prompts.AnswerInput(typed);
}

void ShellTest::AbrirEnLista(const QString &name)
{
    _prompts.AnswerDialog([name](QDialog &d) {
        auto *lista = d.findChild<QListWidget *>(QStringLiteral("sgSolicitudes"));
        const QList<QListWidgetItem *> items = lista->findItems(name, Qt::MatchExactly);
        // Exactly one item must match the name exactly, or the answer fails.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        lista->setCurrentItem(items.constFirst());
        d.findChild<QToolButton *>(QStringLiteral("sbAbrir"))->click();
    });
}

void ShellTest::CrearYCargar(const QString &typed)
{
    CrearEnLista(typed);
    Click("tbLoad");
    EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FSolicitudes")});
    // Input prompts are recorded as the title and the label joined by "|".
    EXPECT_EQ(_prompts.TakeInputPrompts(), QStringList{QStringLiteral("Nueva solicitud|Razón Social del solicitante")});
    TakeStatus();
}

void ShellTest::CargarEjemplo(const TEjemplo &e)
{
    // The file name is the company name, so AbrirEnLista can find the application by that name.
    EscribirFichero(DataFile(e.razonSocial), e);
    AbrirEnLista(e.razonSocial);
    Click("tbLoad");
    _prompts.TakeDialogs();
    ASSERT_EQ(Zov().Solicitud.Entidad.RazonSocial, e.razonSocial);
    TakeStatus();
}

void ShellTest::ImportarTodosLosMiembros()
{
    _prompts.AnswerDialog([](QDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("btnTodos"))->click();
        d.findChild<QPushButton *>(QStringLiteral("btnImportar"))->click();
    });
}

QStringList ShellTest::TakeStatus()
{
    // Returns the messages and leaves _status empty for the next take.
    return std::exchange(_status, {});
}

QString ShellTest::DataFile(const QString &name) const
{
    // The name is appended directly to GetDataPath() and given the .ZOV suffix.
    return GetDataPath() + name + QStringLiteral(".ZOV");
}
