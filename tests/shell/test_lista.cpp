// SPDX-License-Identifier: EUPL-1.2
// The application list: what it lists, the name a new application gets, the
// duplicate warning, opening and deleting.
#include "ShellFixture.h"

#include "CarpetaProtegida.h"

#include "Recuperacion.h"
#include "UAuxiliar.h"
#include "UGestionSolicitudes.h"
#include "UPrincipal.h"
#include "Versiones.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// One row of the name table: what is typed, what the filter makes of it, and the name finally
// created.
struct TCasoNombre
{
    const char *tecleado;
    const char *filtrado; // what the create filter makes of it
    const char *creado;   // the name the new application gets: no blanks at either end
};

// Capitals of a-z and of the accented letters a name may hold; what is not a
// blank, "&", a digit, A-Z or one of the accented capitals becomes a blank.
const TCasoNombre kNombres[] = {
    {"Compañía Ñandú, S.L.", "COMPAÑÍA ÑANDÚ  S L ", "COMPAÑÍA ÑANDÚ  S L"},
    {"acme & hijos 2024", "ACME & HIJOS 2024", "ACME & HIJOS 2024"},
    {"ÁÇÉÍÑÓÚÜ", "ÁÇÉÍÑÓÚÜ", "ÁÇÉÍÑÓÚÜ"},
    {"áçéíñóúü", "ÁÇÉÍÑÓÚÜ", "ÁÇÉÍÑÓÚÜ"},
    {"Vía-Láctea/3", "VÍA LÁCTEA 3", "VÍA LÁCTEA 3"},
    {"tab\there", "TAB HERE", "TAB HERE"},
    {"  pingüino  ", "  PINGÜINO  ", "PINGÜINO"},
    // Letters whose capitals a name does not hold stay blanks.
    {"àèâß€ÿ", "      ", ""},
    {"...", "   ", ""},
    {"", "", ""},
};

} // namespace

// Drives the application list dialog directly, finding its widgets by object name.
class ListaTest : public ShellTest
{
protected:
    TFSolicitudes &Lista() const { return *V().FSolicitudes; }
    QListWidget *Nombres() const { return Lista().findChild<QListWidget *>(QStringLiteral("sgSolicitudes")); }
    QToolButton *Boton(const char *name) const { return Lista().findChild<QToolButton *>(QString::fromLatin1(name)); }
    // The item texts, in the order they are shown.
    QStringList Listados() const
    {
        QStringList nombres;
        for (int i = 0; i < Nombres()->count(); ++i)
            nombres.append(Nombres()->item(i)->text());
        return nombres;
    }
    // show() returns at once, unlike exec(), so the test keeps control while the list is open.
    void Mostrar() { Lista().show(); }
    // Hiding the list here keeps a list left open by one test from carrying over into the next.
    void TearDown() override
    {
        Lista().hide();
        ShellTest::TearDown();
    }
};

// NombreNormalizado is the filter alone, and NombreNuevo also trims both ends; for example, "
// pingüino  " filters to "  PINGÜINO  " and is created as "PINGÜINO".
TEST_F(ListaTest, CreatingUpperCasesAndBlanksEveryOtherCharacter)
{
    for (const TCasoNombre &c : kNombres) {
        SCOPED_TRACE(c.tecleado);
        EXPECT_EQ(TFSolicitudes::NombreNormalizado(QString::fromUtf8(c.tecleado)), QString::fromUtf8(c.filtrado));
        EXPECT_EQ(TFSolicitudes::NombreNuevo(QString::fromUtf8(c.tecleado)), QString::fromUtf8(c.creado));
    }
}

TEST_F(ListaTest, CreatingRefusesAnEmptyNameAndOneTooLongForAFileName)
{
    const QString vacio =
        QStringLiteral("Debe introducir la razón social del solicitante: letras, cifras, espacios o «&».");
    const QString largo = QStringLiteral(
        "La razón social es demasiado larga para dar nombre al fichero de la solicitud. Escriba un nombre más corto.");
    struct Caso
    {
        QString tecleado;
        QString aviso;  // empty: created
        QString creado; // the name created
    };
    // The data file's name, ".ZOV" included, holds at most 248 bytes (a
    // replacing save writes it under the name plus ".XXXXXX" first).
    const Caso casos[] = {
        {QString(), vacio, {}},
        {QStringLiteral("   "), vacio, {}},
        {QStringLiteral(".,-/"), vacio, {}},
        {QString(245, u'A'), largo, {}},
        {QString(123, u'Ñ'), largo, {}}, // two bytes each in UTF-8
        {QString(300, u'x'), largo, {}},
        {QString(244, u'a'), {}, QString(244, u'A')},
        {QString(122, u'ñ'), {}, QString(122, u'Ñ')},
    };
    // Worked limits in bytes: 244 'A' plus ".ZOV" makes 248 and is accepted, while 245 makes 249
    // and is refused. Likewise 122 'Ñ' is 244 bytes plus 4, making 248 and accepted, while 123
    // makes 250 and is refused.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado.toStdString());
        // Each case shows the list again, because an accepted name closes it and a refused case is
        // hidden below.
        Mostrar();
        _prompts.AnswerInput(c.tecleado);
        Boton("sbCrear")->click();
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
            EXPECT_FALSE(Lista().isVisible());
            // The list's Solicitante holds the name that was created.
            EXPECT_EQ(Lista().Solicitante(), c.creado);
            continue;
        }
        EXPECT_EQ(_prompts.TakeMessages(), QList{Warning(c.aviso)});
        EXPECT_TRUE(Lista().isVisible()) << "the list stays open";
        EXPECT_TRUE(Listados().isEmpty());
        Lista().hide();
    }
    // The input prompts are drained without being checked.
    _prompts.TakeInputPrompts();
}

TEST_F(ListaTest, TheCreatedNameSavesAndReplacesItsFile)
{
    // The longest name the list takes is saved, and saved again over itself.
    const QString nombre(122, u'Ñ');
    CrearYCargar(nombre);
    ASSERT_EQ(Zov().Solicitud.Entidad.RazonSocial, nombre);
    for (int vez = 0; vez < 2; ++vez) {
        // Marking the application as modified forces a real save each time. The second save
        // replaces the file written by the first.
        V().FSolicitud->SetModified(true);
        Click("tbSave");
        EXPECT_EQ(TakeStatus().last(), QStringLiteral("Datos guardados correctamente.")) << vez;
    }
    // Exactly one file is left in the folder, under the created name.
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{nombre + QStringLiteral(".ZOV")});
}

TEST_F(ListaTest, ListsTheDataFilesByNameWhateverTheCaseOfTheirExtension)
{
    // One extension in capitals and one in lowercase are both listed, without the extension, while
    // notas.txt is left out.
    EscribirFichero(GetDataPath() + QStringLiteral("Ana.ZOV"), {QStringLiteral("Ana"), {}, {}, {}});
    EscribirFichero(GetDataPath() + QStringLiteral("beta.zov"), {QStringLiteral("beta"), {}, {}, {}});
    QFile notas(GetDataPath() + QStringLiteral("notas.txt"));
    ASSERT_TRUE(notas.open(QIODevice::WriteOnly));
    notas.close();

    Mostrar();
    EXPECT_EQ(Listados(), (QStringList{QStringLiteral("Ana"), QStringLiteral("beta")}));
    // The first name is selected, so opening and deleting are enabled.
    EXPECT_EQ(Lista().Solicitante(), QStringLiteral("Ana"));
    EXPECT_TRUE(Boton("sbAbrir")->isEnabled());
    EXPECT_TRUE(Boton("sbBorrar")->isEnabled());
}

TEST_F(ListaTest, AnEmptyFolderGivesAnEmptyListWhereOnlyCreatingWorks)
{
    Mostrar();
    EXPECT_TRUE(Listados().isEmpty());
    EXPECT_TRUE(Lista().Solicitante().isEmpty());
    EXPECT_TRUE(Boton("sbCrear")->isEnabled());
    EXPECT_FALSE(Boton("sbAbrir")->isEnabled());
    EXPECT_FALSE(Boton("sbBorrar")->isEnabled());
}

TEST_F(ListaTest, EveryShowingReadsTheFolderAgain)
{
    Mostrar();
    EXPECT_TRUE(Listados().isEmpty());
    Lista().hide();
    // A file written while the list is hidden appears the next time the list is shown.
    EscribirFichero(DataFile(QStringLiteral("NUEVA")), {QStringLiteral("NUEVA"), {}, {}, {}});
    Mostrar();
    EXPECT_EQ(Listados(), QStringList{QStringLiteral("NUEVA")});
}

TEST_F(ListaTest, CreatingANameThatIsListedInAnotherCaseWarnsAndKeepsTheListOpen)
{
    EscribirFichero(DataFile(QStringLiteral("ACME")), {QStringLiteral("ACME"), {}, {}, {}});
    Mostrar();
    // "acme" normalises to the listed "ACME", so the list warns and stays open.
    _prompts.AnswerInput(QStringLiteral("acme"));
    Boton("sbCrear")->click();
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Warning(QStringLiteral("Ya existe una solicitud de inscripción para esa ZOV."))});
    EXPECT_TRUE(Lista().isVisible());
    EXPECT_EQ(Listados(), QStringList{QStringLiteral("ACME")});
    _prompts.TakeInputPrompts();
}

TEST_F(ListaTest, CancellingTheInputBoxLeavesTheListAsItWas)
{
    EscribirFichero(DataFile(QStringLiteral("ACME")), {QStringLiteral("ACME"), {}, {}, {}});
    Mostrar();
    // Cancelling the input box changes neither the items nor the selected name.
    _prompts.AnswerInput(std::nullopt);
    Boton("sbCrear")->click();
    EXPECT_TRUE(Lista().isVisible());
    EXPECT_EQ(Listados(), QStringList{QStringLiteral("ACME")});
    EXPECT_EQ(Lista().Solicitante(), QStringLiteral("ACME"));
    // The prompt is recorded as "title|label".
    EXPECT_EQ(_prompts.TakeInputPrompts(), QStringList{QStringLiteral("Nueva solicitud|Razón Social del solicitante")});
}

TEST_F(ListaTest, CreatingANewNameClosesTheListWithIt)
{
    Mostrar();
    _prompts.AnswerInput(QStringLiteral("Compañía Ñandú, S.L."));
    Boton("sbCrear")->click();
    EXPECT_FALSE(Lista().isVisible());
    EXPECT_EQ(Lista().result(), QDialog::Accepted);
    EXPECT_EQ(Lista().Solicitante(), QStringLiteral("COMPAÑÍA ÑANDÚ  S L"));
    // Creating only chooses the name; no file is written before the first save.
    EXPECT_TRUE(FicherosEnCarpeta().isEmpty()) << "no file before the first save";
    _prompts.TakeInputPrompts();
}

TEST_F(ListaTest, DoubleClickingANameClosesTheListWithThatName)
{
    EscribirFichero(DataFile(QStringLiteral("ANA")), {QStringLiteral("ANA"), {}, {}, {}});
    EscribirFichero(DataFile(QStringLiteral("BETA")), {QStringLiteral("BETA"), {}, {}, {}});
    Mostrar();
    // The window must be exposed before visualItemRect gives a position that can be clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Lista()));
    const QRect celda = Nombres()->visualItemRect(Nombres()->item(1));
    // The single click selects the second row, and the double click then accepts it; QTRY_VERIFY
    // waits for the list to close.
    QTest::mouseClick(Nombres()->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(Nombres()->viewport(), Qt::LeftButton, {}, celda.center());
    QTRY_VERIFY(!Lista().isVisible());
    EXPECT_EQ(Lista().result(), QDialog::Accepted);
    EXPECT_EQ(Lista().Solicitante(), QStringLiteral("BETA"));
}

TEST_F(ListaTest, TheCloseButtonCancels)
{
    Mostrar();
    Boton("sbSalir")->click();
    EXPECT_FALSE(Lista().isVisible());
    EXPECT_EQ(Lista().result(), QDialog::Rejected);
}

TEST_F(ListaTest, DeletingAsksAndRemovesTheFileWhateverItsCase)
{
    // A lowercase extension is also deleted.
    EscribirFichero(GetDataPath() + QStringLiteral("Ana.zov"), {QStringLiteral("Ana"), {}, {}, {}});
    Mostrar();
    const QString pregunta = QStringLiteral(
        "Esta acción borrará definitivamente todos los datos de la solicitud de inscripción. ¿Desea continuar? Podrá "
        "recuperarla desde «Versiones anteriores».");

    // Cancel keeps the file, Ok removes it, and the same question is asked both times.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Boton("sbBorrar")->click();
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{QStringLiteral("Ana.zov")});

    _prompts.AnswerMessage(TMsgResult::Ok);
    Boton("sbBorrar")->click();
    EXPECT_TRUE(FicherosEnCarpeta().isEmpty());
    EXPECT_EQ(_prompts.TakeMessages(),
              QList<TScriptedPrompts::TShownMessage>(2, Box(TMsgKind::Confirmation, TMsgButtons::OkCancel, pregunta)));
    // The list stays open, empty, with nothing to open or delete.
    EXPECT_TRUE(Lista().isVisible());
    EXPECT_TRUE(Listados().isEmpty());
    EXPECT_FALSE(Boton("sbAbrir")->isEnabled());
    EXPECT_FALSE(Boton("sbBorrar")->isEnabled());
}

TEST_F(ListaTest, ListsNoLockRecoveryFileVersionOrDeletedApplication)
{
    EscribirFichero(DataFile(QStringLiteral("ANA")), {QStringLiteral("ANA"), {}, {}, {}});
    // ANA open here, with unsaved edits in a recovery file; BEA deleted.
    AbrirEnLista(QStringLiteral("ANA"));
    Click("tbLoad");
    _prompts.TakeDialogs();
    Escribir(V().FSolicitud, "txtLocalidad", QStringLiteral("SORIA"));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    Principal().Recuperacion().Esperar();
    EscribirFichero(DataFile(QStringLiteral("BEA")), {QStringLiteral("BEA"), {}, {}, {}});
    Mostrar();
    // Row 1 is BEA, and deleting it gives one entry among the deleted applications.
    Nombres()->setCurrentRow(1);
    _prompts.AnswerMessage(TMsgResult::Ok);
    Boton("sbBorrar")->click();
    _prompts.TakeMessages();
    ASSERT_EQ(SolicitudesEliminadas().size(), 1);
    ASSERT_FALSE(Principal().Recuperacion().Fichero().isEmpty());

    // On rereading, only ANA is listed, even though the recovery file exists and BEA has been
    // deleted.
    Lista().RefreshView();
    EXPECT_EQ(Listados(), QStringList{QStringLiteral("ANA")});
}

TEST_F(ListaTest, AFileThatCannotBeDeletedIsReportedWithItsReasonAndStaysListed)
{
    EscribirFichero(DataFile(QStringLiteral("ANA")), {QStringLiteral("ANA"), {}, {}, {}});
    Mostrar();
    {
        // The protection lasts only within the braces. When the folder cannot be made read-only
        // the test skips, and otherwise the error quotes protegida.Causa() after the question.
        const TCarpetaProtegida protegida(GetDataPath());
        if (!protegida.Activa())
            GTEST_SKIP() << "the data folder cannot be made read-only here";
        _prompts.AnswerMessage(TMsgResult::Ok);
        Boton("sbBorrar")->click();
        const QList<TScriptedPrompts::TShownMessage> cajas = _prompts.TakeMessages();
        ASSERT_EQ(cajas.size(), 2);
        EXPECT_EQ(cajas[1], ErrorBox(QStringLiteral("No se puede borrar el fichero «%1»: %2.")
                                         .arg(DataFile(QStringLiteral("ANA")), protegida.Causa())));
    }
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{QStringLiteral("ANA.ZOV")});
    EXPECT_EQ(Listados(), QStringList{QStringLiteral("ANA")});
    EXPECT_TRUE(Lista().isVisible());
}

TEST_F(ListaTest, AFileGoneSinceTheListWasReadLeavesTheList)
{
    EscribirFichero(DataFile(QStringLiteral("ANA")), {QStringLiteral("ANA"), {}, {}, {}});
    Mostrar();
    // The file is removed after the list was read. Deleting it then shows only the question, with
    // no error, and the list comes back empty.
    QFile::remove(DataFile(QStringLiteral("ANA")));
    _prompts.AnswerMessage(TMsgResult::Ok);
    Boton("sbBorrar")->click();
    EXPECT_EQ(_prompts.TakeMessages().size(), 1) << "only the question";
    EXPECT_TRUE(Listados().isEmpty());
}

TEST_F(ListaTest, TheKeyboardCreatesOpensAndDeletes)
{
    EscribirFichero(DataFile(QStringLiteral("ANA")), {QStringLiteral("ANA"), {}, {}, {}});
    Mostrar();
    // The window is activated and given focus so that the key clicks reach the name list.
    Lista().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Lista()));
    QTRY_VERIFY(Nombres()->hasFocus());

    // Delete asks before it deletes the selected name.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    // Delete asks first; Cancel keeps the file.
    QTest::keyClick(Nombres(), Qt::Key_Delete);
    EXPECT_EQ(_prompts.TakeMessages().size(), 1);
    EXPECT_EQ(FicherosEnCarpeta(), QStringList{QStringLiteral("ANA.ZOV")});

    // Ctrl+N asks for a new name; Escape leaves the list.
    _prompts.AnswerInput(std::nullopt);
    // Ctrl+N opens the name prompt, answered here with a cancel; Escape then closes the list as
    // rejected.
    QTest::keyClick(Nombres(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(_prompts.TakeInputPrompts().size(), 1);
    QTest::keyClick(Nombres(), Qt::Key_Escape);
    EXPECT_FALSE(Lista().isVisible());
    EXPECT_EQ(Lista().result(), QDialog::Rejected);

    // Enter opens the selected name.
    Mostrar();
    Lista().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Lista()));
    QTRY_VERIFY(Nombres()->hasFocus());
    // Return accepts the list with the selected name, ANA.
    QTest::keyClick(Nombres(), Qt::Key_Return);
    EXPECT_FALSE(Lista().isVisible());
    EXPECT_EQ(Lista().result(), QDialog::Accepted);
    EXPECT_EQ(Lista().Solicitante(), QStringLiteral("ANA"));
}
