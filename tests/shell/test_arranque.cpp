// SPDX-License-Identifier: EUPL-1.2
// Start-up: the windows, the toolbar, the status bar, the splash and the about box.
#include "ShellFixture.h"

#include "FileTesting.h"

#include "Splash.h"
#include "UAcercaDe.h"
#include "UAuxiliar.h"
#include "UPrincipal.h"
#include "UTipoSolicitud.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <unistd.h>

namespace {

struct TBotonEsperado
{
    const char *nombre;
    const char *tooltip;
    bool alArrancar;
};

// The text of a label each time it is painted.
struct TTextosPintados : QObject
{
    // The filter is installed at construction and records from then on; the label is not owned, so
    // it must outlive this object.
    explicit TTextosPintados(QLabel *label) : _label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only paint events of the watched label count, so the list grows once per actual repaint
        // rather than once per setText.
        if (watched == _label && event->type() == QEvent::Paint)
            textos << _label->text();
        // Returning false lets the label still paint itself; the filter only observes.
        return false;
    }
    // Texts in the order they were painted; their count is the number of repaints.
    QStringList textos;

private:
    QLabel *_label;
};

// The toolbar left to right, and which buttons a new user finds enabled.
const TBotonEsperado kBarra[] = {
    {"tbLoad", "Cargar datos ZOV", true},
    {"tbSave", "Guardar Cambios", false},
    {"tbSolicitud", "Cuestionario de Solicitud", false},
    {"tbSolicitante", "Datos de la Entidad Solicitante", false},
    {"tbMiembros", "Datos de los Miembros de la ZOV", false},
    {"tbClean", "Borrar Datos de ZOV", false},
    {"tbCheck", "Comprueba el correcto cumplimentado de los cuestionarios de datos.", false},
    {"tbPreview", "Previsualización de los impresos de solicitud.", false},
    {"tbImport", "Importar datos de una solictud.", true},
    {"tbImportXML", "Importar datos desde XML", true},
    {"tbMemberImport", "Importar datos de miembros de la ZOV.", false},
    {"tbSend", "Guardar Impresos de Solicitud en formato PDF", false},
    {"tbExportToXML", "Exportar datos a XML", false},
    {"tbExport", "Exportar datos y cuestionarios en un fichero comprimido.", false},
    {"tbBrowser", "Abrir el formulario web para la presentación telemática de la documentación", true},
    {"tbAbout", "Información acerca de esta aplicación.", true},
};

// Walks the toolbar's actions in their order and keeps the widgets that are QToolButtons.
// Separators, whose widget is not a QToolButton, are skipped, so indices line up with kBarra.
QList<QToolButton *> BotonesEnOrden(QToolBar *barra)
{
    QList<QToolButton *> botones;
    for (QAction *a : barra->actions()) {
        if (auto *b = qobject_cast<QToolButton *>(barra->widgetForAction(a)))
            botones.append(b);
    }
    return botones;
}

} // namespace

TEST_F(ShellTest, ToolbarHasItsButtonsInOrderAndANewUserCanOnlyLoadImportBrowseAndAsk)
{
    EXPECT_EQ(Principal().windowTitle(), QStringLiteral("TELVO - Aplicación para el Registro de ZOV"));
    const QList<QToolButton *> botones = BotonesEnOrden(Principal().findChild<QToolBar *>(QStringLiteral("tbMain")));
    // An ASSERT rather than an EXPECT, so the loop below never indexes past the end of kBarra.
    ASSERT_EQ(botones.size(), int(std::size(kBarra)));
    for (int i = 0; i < botones.size(); ++i) {
        // Each failure in the loop then names the button it concerns.
        SCOPED_TRACE(kBarra[i].nombre);
        EXPECT_EQ(botones[i]->objectName(), QString::fromLatin1(kBarra[i].nombre));
        EXPECT_EQ(botones[i]->toolTip(), QString::fromUtf8(kBarra[i].tooltip));
        EXPECT_EQ(botones[i]->isEnabled(), kBarra[i].alArrancar);
        EXPECT_FALSE(botones[i]->icon().isNull());
    }
    // No page is shown until an application is loaded.
    EXPECT_EQ(PaginaVisible(), nullptr);
    EXPECT_EQ(Principal().findChild<QLabel *>(QStringLiteral("lblMensaje"))->text(),
              QStringLiteral("Aplicación iniciada."));
}

TEST_F(ShellTest, LoadingAnApplicationWithANameEnablesEveryButtonAndAnUnnamedOneDisablesTheXmlImport)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    for (const TBotonEsperado &b : kBarra)
        EXPECT_TRUE(Tb(b.nombre)->isEnabled()) << b.nombre;

    // An imported file without an applicant name leaves only the first state.
    EscribirFichero(Temporal(QStringLiteral("sin-nombre.ZOV")), {});
    // The answer is queued before the click so that the file dialog opened by tbImport receives
    // this path.
    _prompts.AnswerFile(Temporal(QStringLiteral("sin-nombre.ZOV")));
    Click("tbImport");
    // The recorded file request is taken and discarded; its contents are not checked here.
    _prompts.TakeFileRequests();
    for (const TBotonEsperado &b : kBarra) {
        // These are kBarra's start-up buttons except tbImportXML, so the unnamed import leaves the
        // XML import disabled even though it was enabled at start-up.
        const bool siempre = QByteArray(b.nombre) == "tbLoad" || QByteArray(b.nombre) == "tbImport" ||
                             QByteArray(b.nombre) == "tbBrowser" || QByteArray(b.nombre) == "tbAbout";
        EXPECT_EQ(Tb(b.nombre)->isEnabled(), siempre) << b.nombre;
    }
}

TEST_F(ShellTest, PageButtonsShowOnePageAtATimeAtTheFullSizeOfThePanelAndAllMayBeUp)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    EXPECT_EQ(PaginaVisible(), V().FSolicitud);
    QWidget *panel = Principal().PanelPaginas();

    Click("tbSolicitante");
    EXPECT_EQ(PaginaVisible(), V().FSolicitante);
    EXPECT_FALSE(Tb("tbSolicitud")->isChecked());
    EXPECT_TRUE(Tb("tbSolicitante")->isChecked());
    // The visible page covers the whole panel.
    EXPECT_EQ(PaginaVisible()->geometry(), panel->rect());

    // After the window grows by 80×60, the layout settles through the event loop, so QTRY_COMPARE
    // polls until the page again matches the panel.
    Principal().resize(Principal().size() + QSize(80, 60));
    QTRY_COMPARE(PaginaVisible()->geometry(), panel->rect());

    // Clicking the button that is down raises it and empties the panel.
    Click("tbSolicitante");
    // With every page button up, no page is visible.
    EXPECT_EQ(PaginaVisible(), nullptr);
    for (const char *b : {"tbSolicitud", "tbSolicitante", "tbMiembros"})
        EXPECT_FALSE(Tb(b)->isChecked()) << b;
}

TEST_F(ShellTest, LeavingAPageCopiesItIntoTheApplication)
{
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    Click("tbSolicitante");
    Escribir(V().FSolicitante, "txtRazonSocial", QStringLiteral("entidad gestora"));
    // Typed letters become capitals in the upper boxes.
    EXPECT_EQ(Campo(V().FSolicitante, "txtRazonSocial")->text(), QStringLiteral("ENTIDAD GESTORA"));
    // Typing alone does not reach the application data; only leaving the page copies the fields.
    EXPECT_TRUE(Zov().Solicitante.Entidad.RazonSocial.isEmpty());
    // Switching to another page is what triggers the copy.
    Click("tbMiembros");
    EXPECT_EQ(Zov().Solicitante.Entidad.RazonSocial, QStringLiteral("ENTIDAD GESTORA"));
}

TEST_F(ShellTest, StatusMessagesStayUntilTheTimerPutsReadyInTheirPlace)
{
    auto *mensaje = Principal().findChild<QLabel *>(QStringLiteral("lblMensaje"));
    auto *timer = Principal().findChild<QTimer *>(QStringLiteral("tmMsg"));
    MsgBar(QStringLiteral("Exportando datos..."));
    EXPECT_EQ(mensaje->text(), QStringLiteral("Exportando datos..."));
    EXPECT_TRUE(timer->isActive());
    // Messages stay for 5000 ms before the timer replaces them.
    EXPECT_EQ(timer->interval(), 5000);
    // The timer slot is called directly instead of waiting five seconds.
    Principal().tmMsgTimer();
    EXPECT_EQ(mensaje->text(), QStringLiteral("Listo."));
    EXPECT_FALSE(timer->isActive());
    // Takes the recorded status messages, which this test does not check.
    TakeStatus();
}

TEST_F(ShellTest, AFloodOfStatusMessagesRepaintsTheBarAFewTimesASecondAndEndsOnTheLast)
{
    auto *mensaje = Principal().findChild<QLabel *>(QStringLiteral("lblMensaje"));
    TTextosPintados pintados(mensaje);
    // Enough messages that painting each one would far exceed the allowed repaint budget.
    const int cuantos = 3000;
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < cuantos; ++i)
        MsgBar(QStringLiteral("Cargando datos del miembro (%1)...").arg(i));
    // The bound on repaints grows with elapsed time: for example, if the loop took 1000 ms, at
    // most 2 + 1000/200 = 7 paints are allowed.
    const qint64 ms = reloj.elapsed();
    const QString ultimo = QStringLiteral("Cargando datos del miembro (%1)...").arg(cuantos - 1);

    // One repaint at once, then at most one every 200 ms.
    EXPECT_LE(pintados.textos.size(), 2 + ms / 200) << ms << " ms";
    // The label's text is already the last message, even if it has not been painted yet.
    EXPECT_EQ(mensaje->text(), ultimo);
    // Every message reached the bar, in order.
    const QStringList escritos = TakeStatus();
    // An ASSERT so that first() and last() are never called on a short or empty list.
    ASSERT_EQ(escritos.size(), cuantos);
    EXPECT_EQ(escritos.first(), QStringLiteral("Cargando datos del miembro (0)..."));
    // The last paint may be deferred, so the check that follows polls until it shows the final
    // message.
    EXPECT_EQ(escritos.last(), ultimo);
    // Once the program is idle again, the bar shows the last one.
    QTRY_COMPARE(pintados.textos.value(pintados.textos.size() - 1), ultimo);
}

TEST_F(ShellTest, StartUpCreatesTheRequestTypeDialogButNoCommandShowsIt)
{
    ASSERT_NE(V().FTipoSolicitud, nullptr);
    EXPECT_EQ(V().FTipoSolicitud->windowTitle(), QStringLiteral("Tipo de solicitud a tramitar"));
    TDatosSolicitud solicitud;
    // Aplicar fills the request from the dialog's default choice without showing it.
    V().FTipoSolicitud->Aplicar(solicitud);
    EXPECT_EQ(solicitud.Tipo, QStringLiteral("Solicitud de Inscripción"));
    EXPECT_FALSE(V().FTipoSolicitud->isVisible());
}

TEST_F(ShellTest, AboutBoxShowsTheSameTextEveryTimeAndAceptarClosesIt)
{
    for (int vez = 0; vez < 2; ++vez) {
        // The callback is queued before each click so it runs on the dialog that click opens;
        // pressing Aceptar inside it closes the box.
        _prompts.AnswerDialog([](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Acerca de TELVO"));
            EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("TELVO Versión 1.2.12"));
            EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("Registro de ZOVs"));
            EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                      QStringLiteral("(Aplicación del Registro de ZOV)"));
            d.findChild<QPushButton *>(QStringLiteral("btnAceptar"))->click();
        });
        Click("tbAbout");
        // Exactly one dialog is shown per click, both times.
        EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FAcercaDe")});
    }
    EXPECT_FALSE(V().FAcercaDe->isVisible());
}

TEST(Arranque, TheProgramsSettingsKeepTitlesExactAndQtSpanish)
{
    // The default locale is saved first, because PrepararAplicacion changes global settings that
    // later tests would otherwise inherit.
    const QLocale previo;
    PrepararAplicacion(*qApp);
    // No display name, which the window manager would append to every title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // A decimal comma shows that a Spanish locale became the default.
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    // The Cancel translation is checked only when Qt's translation could be loaded.
    if (TraduccionQt()) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    }
    // Back to the tests' own settings.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(previo);
}

TEST(Arranque, QtsSpanishTranslationLoadsWhereItIsInstalled)
{
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without qtbase_es.qm in Qt's translations folder, the test is skipped rather than failed.
    if (!QFileInfo::exists(carpeta + QStringLiteral("/qtbase_es.qm")))
        GTEST_SKIP() << "Qt's translations (Debian package qt6-translations-l10n) are not installed in "
                     << carpeta.toStdString();
    // TraduccionQt returns an owned translator, or null when none loads.
    const std::unique_ptr<QTranslator> traductor = TraduccionQt();
    ASSERT_NE(traductor, nullptr);
    // The texts of Qt's own dialogs and buttons.
    const struct
    {
        const char *contexto;
        const char *ingles;
        const char *espanol;
    } textos[] = {
        {"QPlatformTheme", "OK", "Aceptar"},
        {"QPlatformTheme", "Cancel", "Cancelar"},
        {"QFileDialog", "Look in:", "Ver en:"},
        {"QFileDialog", "File &name:", "&Nombre de fichero:"},
    };
    // Each Qt text must come back in Spanish from that translator alone.
    for (const auto &t : textos)
        EXPECT_EQ(traductor->translate(t.contexto, t.ingles), QString::fromUtf8(t.espanol)) << t.ingles;
}

// From these cases, the client area is capped at 1240×780 and otherwise the frame fills the
// available area. For example, 1280×800 with margins 4,32,4,4 gives 1240 wide and 800−32−4 = 764
// high, while 1024×600 gives 1016×564.
TEST(Arranque, TheWindowAndItsFrameFitTheScreenCentred)
{
    const struct
    {
        QRect disponible;
        QMargins marco;
        QSize esperado;
    } casos[] = {
        {QRect(0, 0, 1280, 800), QMargins(4, 32, 4, 4), QSize(1240, 764)},
        {QRect(0, 0, 1280, 800), QMargins(1, 24, 1, 1), QSize(1240, 775)},
        // A panel at the top; a second screen to the right.
        {QRect(0, 30, 1280, 770), QMargins(4, 32, 4, 4), QSize(1240, 734)},
        {QRect(1920, 0, 1920, 1080), QMargins(4, 32, 4, 4), QSize(1240, 780)},
        {QRect(0, 0, 1024, 600), QMargins(4, 32, 4, 4), QSize(1016, 564)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.disponible.width()) + "x" +
                     ::testing::PrintToString(c.disponible.height()));
        const QRect cliente = TFPrincipal::GeometriaEnPantalla(c.disponible, c.marco);
        // The frame rectangle is the client rectangle plus the window manager's margins; this is
        // what must fit and be centred.
        const QRect conMarco = cliente.marginsAdded(c.marco);
        EXPECT_EQ(cliente.size(), c.esperado);
        EXPECT_TRUE(c.disponible.contains(conMarco));
        EXPECT_LE(std::abs((conMarco.left() - c.disponible.left()) - (c.disponible.right() - conMarco.right())), 1);
        EXPECT_LE(std::abs((conMarco.top() - c.disponible.top()) - (c.disponible.bottom() - conMarco.bottom())), 1);
    }
}

// The splash is not needed here; the callback just collects each progress value.
TEST(Arranque, WindowsAreCreatedInGroupsThatTheSplashCounts)
{
    TScriptedPrompts prompts;
    QList<int> progreso;
    TVentanasPrograma v = CrearVentanas(prompts, [&](int p) { progreso.append(p); });
    // The last value, 10, is the progress at which the splash test below sees the splash close.
    EXPECT_EQ(progreso, (QList<int>{4, 6, 8, 10}));
    EXPECT_NE(v.FSolicitudes, nullptr);
    // Creating the windows must show no message or dialog.
    EXPECT_TRUE(prompts.NothingUntaken());
}

TEST(Arranque, SplashClosesAtTheFirstTickOnceTheProgressIsComplete)
{
    TFSplash splash;
    // The splash starts at 1, with its 500 ms timer not yet running.
    EXPECT_EQ(splash.Progreso(), 1);
    EXPECT_EQ(splash.Timer()->interval(), 500);
    EXPECT_FALSE(splash.Timer()->isActive());
    splash.show();
    splash.Timer()->start();
    splash.SetProgreso(8);
    // The tick slot is called directly: at 8 the splash stays, and at 10 it hides and stops its
    // timer.
    splash.tmrSplashTimer();
    EXPECT_TRUE(splash.isVisible());
    splash.SetProgreso(10);
    splash.tmrSplashTimer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer()->isActive());
}

TEST(Arranque, StartUpRemovesWhatInterruptedSavesLeftAndSaysHowMany)
{
    const TScopedDataFolder carpeta;
    // Writes five bytes and backdates the modification time by the given minutes; any failing step
    // makes it return false, so the ASSERTs stop the test.
    const auto crear = [](const QString &nombre, int minutos) {
        const QString ruta = GetDataPath() + nombre;
        QFile fichero(ruta);
        return fichero.open(QIODevice::WriteOnly) && fichero.write("copia") == 5 && fichero.flush() &&
               fichero.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutos),
                                   QFileDevice::FileModificationTime);
    };
    // Left by saves of data files and their diagnostic copies, untouched for long.
    const QStringList restos{"ACME.ZOV.AbCdEf", "acme.zov.err.QwErTy", "Ñandú.Zov.xYzWvU"};
    // A save that may still be running, and what no save of the program leaves.
    const QStringList ajenos{"BETA.ZOV.XyZwVu",  "ACME.ZOV.backup", "ACME.ZOV.PREVIO",
                             "ACME.ZOV.Ab1dEf",  "ACME.ZOV.AbCdE",  "ACME.ZOV.AbCdEfG",
                             "notas.txt.AbCdEf", ".ZOV.AbCdEf",     "ACME.ZOV"};
    // At 61 minutes these leftovers are past the hour; BETA below, at 59 minutes, counts as a save
    // that may still be running.
    for (const QString &nombre : restos)
        ASSERT_TRUE(crear(nombre, 61));
    for (const QString &nombre : ajenos)
        ASSERT_TRUE(crear(nombre, nombre.startsWith(u"BETA") ? 59 : 61));
    // Named as a leftover, but not a regular file of the user's own.
    ASSERT_TRUE(QDir().mkpath(GetDataPath() + QStringLiteral("CARPETA.ZOV.AbCdEf")));
    // A symbolic link to ACME.ZOV carries a leftover's name but must survive.
    ASSERT_TRUE(
        QFile::link(GetDataPath() + QStringLiteral("ACME.ZOV"), GetDataPath() + QStringLiteral("ENLACE.ZOV.AbCdEf")));
    QStringList conservados = ajenos + QStringList{"CARPETA.ZOV.AbCdEf", "ENLACE.ZOV.AbCdEf"};
    // Only root can give a file to another owner, so this case exists only when the tests run as
    // root.
    if (geteuid() == 0) {
        ASSERT_TRUE(crear(QStringLiteral("OTRO.ZOV.AbCdEf"), 61));
        ASSERT_EQ(chown(QFile::encodeName(GetDataPath() + QStringLiteral("OTRO.ZOV.AbCdEf")).constData(), 65534, 65534),
                  0);
        conservados << QStringLiteral("OTRO.ZOV.AbCdEf");
    }
    // Sorted, because the comparison with FolderEntries depends on order.
    conservados.sort();

    TScriptedPrompts prompts;
    // An empty callback: progress is not observed here.
    TVentanasPrograma v = CrearVentanas(prompts, {});
    EXPECT_EQ(FolderEntries(GetDataPath()), conservados);
    // The count, 3, matches the number of entries in restos.
    EXPECT_EQ(v.FPrincipal->findChild<QLabel *>(QStringLiteral("lblMensaje"))->text(),
              QStringLiteral("Se han borrado 3 copias temporales que dejaron guardados interrumpidos."));

    // Nothing left: the start-up says only what it always says.
    TVentanasPrograma otra = CrearVentanas(prompts, {});
    // A second start-up finds nothing left and shows the usual start-up message.
    EXPECT_EQ(otra.FPrincipal->findChild<QLabel *>(QStringLiteral("lblMensaje"))->text(),
              QStringLiteral("Aplicación iniciada."));
    EXPECT_TRUE(prompts.NothingUntaken());
}

TEST(Arranque, StartUpAlsoClearsTheHiddenFoldersOfRecoveryFilesAndVersions)
{
    const TScopedDataFolder carpeta;
    // The recovery folder and a per-file versions folder, both hidden, are cleared by the same
    // rule.
    const QString recuperacion = GetDataPath() + QStringLiteral(".recuperacion/");
    const QString versiones = GetDataPath() + QStringLiteral(".versiones/ACME.ZOV/");
    ASSERT_TRUE(QDir().mkpath(recuperacion) && QDir().mkpath(versiones));
    const QStringList restos{recuperacion + QStringLiteral("Ab3dE5gH~ACME.ZOV.AbCdEf"),
                             versiones + QStringLiteral("2026-12-12 10.42.05.ZOV.QwErTy")};
    const QStringList guardados{recuperacion + QStringLiteral("Ab3dE5gH~ACME.ZOV"),
                                versiones + QStringLiteral("2026-12-12 10.42.05.ZOV")};
    // Every file is made two hours old, so age alone cannot explain which files survive; only the
    // suffix does.
    for (const QString &ruta : restos + guardados) {
        QFile fichero(ruta);
        ASSERT_TRUE(
            fichero.open(QIODevice::WriteOnly) && fichero.write("copia") == 5 && fichero.flush() &&
            fichero.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    }

    TScriptedPrompts prompts;
    TVentanasPrograma v = CrearVentanas(prompts, {});
    for (const QString &ruta : restos)
        EXPECT_FALSE(QFileInfo::exists(ruta)) << ruta.toStdString();
    for (const QString &ruta : guardados)
        EXPECT_TRUE(QFileInfo::exists(ruta)) << ruta.toStdString();
    // Two leftovers are removed, one from each hidden folder.
    EXPECT_EQ(v.FPrincipal->findChild<QLabel *>(QStringLiteral("lblMensaje"))->text(),
              QStringLiteral("Se han borrado 2 copias temporales que dejaron guardados interrumpidos."));
    EXPECT_TRUE(prompts.NothingUntaken()) << "the recovery is offered once the window shows, not here";
}
