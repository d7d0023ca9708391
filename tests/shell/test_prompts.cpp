// SPDX-License-Identifier: EUPL-1.2
// The prompt service: the guard every command runs in, and the file filters.
#include "ShellFixture.h"

#include "PromptsQt.h"
#include "ZovError.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

TEST(Prompts, AnErrorStopsTheCommandAndIsShownInTheProgramsErrorBox)
{
    TScriptedPrompts prompts;
    bool siguio = false;
    EXPECT_FALSE(RunGuarded(prompts, [&] {
        throw ETextError(QStringLiteral("Error: 4093. Error al guardar el fichero de datos."));
        siguio = true;
    }));
    EXPECT_FALSE(siguio);
    EXPECT_EQ(prompts.TakeMessages(),
              QList{ErrorBox(QStringLiteral("Error: 4093. Error al guardar el fichero de datos."))});

    // Not even an error of another kind escapes.
    EXPECT_FALSE(RunGuarded(prompts, [] { throw 42; }));
    const QList<TScriptedPrompts::TShownMessage> cajas = prompts.TakeMessages();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_EQ(cajas[0].title, QStringLiteral("TELVO"));
    EXPECT_TRUE(RunGuarded(prompts, [] {}));
    EXPECT_TRUE(prompts.NothingUntaken());
}

TEST(Prompts, AQuestionNobodyPreparedAnAnswerForIsReportedAndRefused)
{
    TScriptedPrompts prompts;
    QStringList inesperadas;
    prompts.OnUnexpected = [&](const QString &q) { inesperadas.append(q); };
    EXPECT_FALSE(MsgConfirm(prompts, QStringLiteral("¿Seguro?")));
    prompts.AnswerMessage(TMsgResult::Ok);
    EXPECT_EQ(prompts.Message(TMsgKind::Confirmation, TMsgButtons::YesNoCancel, QStringLiteral("¿Guardar?")),
              TMsgResult::Cancel)
        << "OK is not a button of that box";
    EXPECT_EQ(inesperadas.size(), 2);
    prompts.TakeMessages();
}

TEST(Prompts, FileFiltersShowTheirDescriptionAndMatchWithoutRegardToCase)
{
    EXPECT_EQ(TQtPrompts::QtFilter(QStringLiteral("Datos ZOV (*.ZOV)|*.ZOV")),
              QStringLiteral("Datos ZOV (*.ZOV) (*.[Zz][Oo][Vv])"));
    EXPECT_EQ(TQtPrompts::QtFilter(QStringLiteral("Cuestionarios en PDF (*.pdf)|*.pdf")),
              QStringLiteral("Cuestionarios en PDF (*.pdf) (*.[Pp][Dd][Ff])"));
}

TEST(Prompts, LongWordsOfABoxMayBreakButAddressesStayWhole)
{
    const QChar corte(0x200B);
    const QString ruta = QStringLiteral("/home/usuaria/.local/share/telvo/COOPERATIVA_AGRARIA_DEL_VALLE.ZOV");
    const QString partida = TQtPrompts::TextoPartible(QStringLiteral("No se puede crear el fichero «") + ruta +
                                                      QStringLiteral("»: permiso denegado."));
    // Shown as it was written, with places to break after the separators.
    EXPECT_EQ(QString(partida).remove(corte),
              QStringLiteral("No se puede crear el fichero «") + ruta + QStringLiteral("»: permiso denegado."));
    EXPECT_TRUE(partida.contains(QStringLiteral("/") + corte + QStringLiteral("home/") + corte));
    for (const QString &palabra : partida.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]"))))
        EXPECT_LE(palabra.size(), 40) << palabra.toStdString();

    // A run without separators breaks every 40 characters.
    EXPECT_EQ(TQtPrompts::TextoPartible(QString(90, u'A')),
              QString(40, u'A') + corte + QString(40, u'A') + corte + QString(10, u'A'));
    // Short words and addresses stay as they are.
    for (const QString &texto :
         {QStringLiteral("Datos guardados correctamente."),
          QStringLiteral("Abra https://sede.registro-zov.example/presentacion/formulario/de/presentacion/telematica")})
        EXPECT_EQ(TQtPrompts::TextoPartible(texto), texto);
}

TEST(Prompts, ABoxCanBeCopiedFromAndALongPathWrapsInsideIt)
{
    const QString ruta =
        QStringLiteral("/home/usuaria/.local/share/telvo/") + QString(200, u'N') + QStringLiteral(".ZOV");
    const QString texto = QStringLiteral("Error: 4097. Error al encriptar el fichero de datos.\r\nError "
                                         "interno(EFileError): No se puede crear el fichero «") +
                          ruta + QStringLiteral("»: permiso denegado.");
    const std::unique_ptr<QMessageBox> caja =
        TQtPrompts::CrearCaja(TMsgKind::Error, TMsgButtons::Ok, QStringLiteral("TELVO"), texto);
    EXPECT_TRUE(caja->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    caja->show();
    auto *etiqueta = caja->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(etiqueta, nullptr);
    // The whole text fits in the box: no line is wider than the label.
    EXPECT_LE(caja->width(), caja->screen()->availableGeometry().width());
    const QFontMetrics metricas(etiqueta->font());
    for (const QString &linea : etiqueta->text().split(QRegularExpression(QStringLiteral("[\\r\\n\\x{200B} ]"))))
        EXPECT_LE(metricas.horizontalAdvance(linea), etiqueta->width()) << linea.toStdString();
    EXPECT_GE(etiqueta->height(), 4 * metricas.height()) << "the path wraps over several lines";
    caja->hide();
}

namespace {

// Runs `paso` on the dialog the prompt service shows, once it runs modally.
template <class TDialogo> void AlMostrarse(std::function<void(TDialogo &)> paso)
{
    QMetaObject::invokeMethod(
        qApp,
        [paso] {
            auto *dialogo = qobject_cast<TDialogo *>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr) << "no dialog is shown";
            paso(*dialogo);
        },
        Qt::QueuedConnection);
}

// The Qt prompt service of a main window, while another window has the
// activation (none of the program's has it right after a first box closes).
class PromptsQt : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _principal.resize(1000, 700);
        _principal.show();
        _prompts.SetVentanaPrincipal(&_principal);
    }
    void ActivarOtra()
    {
        _otra.show();
        _otra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&_otra));
    }

    QWidget _principal;
    QWidget _otra;
    TQtPrompts _prompts;
};

} // namespace

// After a box closes the main window is active again, whichever window was
// active when it opened (as when a refused export shows its second box), so
// that the keyboard goes on there.
TEST_F(PromptsQt, ABoxBelongsToTheMainWindowAndGivesItTheKeyboardBack)
{
    ActivarOtra();
    EXPECT_EQ(_prompts.VentanaDeDialogos(), &_principal);

    QWidget *padre = nullptr;
    AlMostrarse<QMessageBox>([&](QMessageBox &caja) {
        padre = caja.parentWidget();
        caja.button(QMessageBox::Ok)->click();
    });
    MsgError(_prompts, QStringLiteral("La solicitud no se ha cumplimentado correctamente."));
    EXPECT_EQ(padre, &_principal);
    QTRY_COMPARE(QApplication::activeWindow(), &_principal);
}

// The input box of "Nueva solicitud" opens over the application list it
// belongs to, and the list has the keyboard again when it closes.
TEST_F(PromptsQt, ADialogOfAModalWindowOfTheProgramBelongsToIt)
{
    QDialog lista(&_principal);
    lista.setWindowModality(Qt::WindowModal);
    lista.resize(520, 380);
    lista.show();
    ActivarOtra();
    EXPECT_EQ(_prompts.VentanaDeDialogos(), &lista);

    QWidget *padre = nullptr;
    QPoint centro;
    AlMostrarse<QInputDialog>([&](QInputDialog &entrada) {
        padre = entrada.parentWidget();
        centro = entrada.geometry().center();
        entrada.reject();
    });
    EXPECT_EQ(_prompts.InputText(QStringLiteral("Nueva solicitud"), QStringLiteral("Razón Social del solicitante"), {}),
              std::nullopt);
    EXPECT_EQ(padre, &lista);
    EXPECT_TRUE(lista.geometry().contains(centro)) << "over the list, not at a corner of the main window";
    QTRY_COMPARE(QApplication::activeWindow(), &lista);
}
