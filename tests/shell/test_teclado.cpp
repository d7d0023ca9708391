// SPDX-License-Identifier: EUPL-1.2
// The main window by keyboard: the menu bar that mirrors the toolbar, the
// shortcuts, the Tab chain, and a whole session without the mouse.
#include "ShellFixture.h"

#include "AlignEdit.h"
#include "UGestionSolicitudes.h"
#include "UPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The menus, left to right, and the commands each holds in order.
const struct
{
    const char *titulo;
    QStringList comandos;
} kMenus[] = {
    {"&Archivo", {"tbLoad", "tbSave", "mnuVersiones", "tbPreview", "tbSend", "mnuSalir"}},
    {"&Editar", {"mnuDeshacerBorrado"}},
    {"&Cuestionarios",
     {"tbSolicitud", "tbSolicitante", "tbMiembros", "tbClean", "tbCheck", "mnuProblemas", "mnuProblemaSiguiente",
      "mnuProblemaAnterior"}},
    {"&Herramientas", {"tbImport", "tbImportXML", "tbMemberImport", "tbExportToXML", "tbExport", "tbBrowser"}},
    {"A&yuda", {"tbAbout"}},
};

QStringList Nombres(const QList<QAction *> &acciones)
{
    QStringList nombres;
    for (const QAction *a : acciones) {
        if (!a->isSeparator())
            nombres.append(a->objectName());
    }
    return nombres;
}

} // namespace

class TecladoTest : public ShellTest
{
protected:
    QAction *Accion(const char *name) const
    {
        return Principal().findChild<QAction *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    // A key as the user presses it, wherever the focus is.
    void Pulsar(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *destino = QApplication::focusWidget() ? QApplication::focusWidget() : &Principal();
        QTest::keyClick(destino, Qt::Key(key), modifiers);
    }
};

TEST_F(TecladoTest, TheMenuBarMirrorsTheToolbarWithTheSameActions)
{
    auto *barra = Principal().findChild<QToolBar *>(QStringLiteral("tbMain"));
    QList<QMenu *> menus;
    for (QAction *a : Principal().menuBar()->actions())
        menus.append(a->menu());
    ASSERT_EQ(menus.size(), int(std::size(kMenus)));
    QStringList enMenus;
    for (int i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i]->title(), QString::fromUtf8(kMenus[i].titulo));
        EXPECT_EQ(Nombres(menus[i]->actions()), kMenus[i].comandos) << kMenus[i].titulo;
        enMenus += Nombres(menus[i]->actions());
    }
    // Every toolbar button is its menu entry's action: one state for both.
    for (QAction *a : barra->actions()) {
        if (a->isSeparator())
            continue;
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_TRUE(enMenus.contains(a->objectName()));
        auto *boton = qobject_cast<QToolButton *>(barra->widgetForAction(a));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->objectName(), a->objectName());
        EXPECT_EQ(boton->defaultAction(), a);
        EXPECT_FALSE(a->text().isEmpty());
    }
    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    EXPECT_TRUE(Accion("tbSave")->isEnabled());
    EXPECT_TRUE(Tb("tbSave")->isEnabled());
}

TEST_F(TecladoTest, StandardShortcutsRunTheirCommands)
{
    const struct
    {
        const char *comando;
        QKeySequence atajo;
    } atajos[] = {
        {"tbLoad", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"tbSave", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"tbPreview", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"tbSolicitud", QKeySequence(QStringLiteral("Ctrl+1"))},
        {"tbSolicitante", QKeySequence(QStringLiteral("Ctrl+2"))},
        {"tbMiembros", QKeySequence(QStringLiteral("Ctrl+3"))},
        {"tbAbout", QKeySequence(QStringLiteral("F1"))},
        {"mnuSalir", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"mnuProblemas", QKeySequence(QStringLiteral("Ctrl+F8"))},
        {"mnuProblemaSiguiente", QKeySequence(QStringLiteral("F8"))},
        {"mnuProblemaAnterior", QKeySequence(QStringLiteral("Shift+F8"))},
        {"mnuDeshacerBorrado", QKeySequence(QStringLiteral("Ctrl+Z"))},
    };
    for (const auto &a : atajos)
        EXPECT_EQ(Accion(a.comando)->shortcut(), a.atajo) << a.comando;

    CargarEjemplo({QStringLiteral("ACME"), kCIF, {}, {}});
    // The page shortcuts always show their page, even the one on show.
    const std::pair<Qt::Key, QWidget *> paginas[] = {{Qt::Key_2, V().FSolicitante},
                                                     {Qt::Key_2, V().FSolicitante},
                                                     {Qt::Key_3, V().FMiembros},
                                                     {Qt::Key_1, V().FSolicitud}};
    for (const auto &[tecla, pagina] : paginas) {
        Pulsar(tecla, Qt::ControlModifier);
        EXPECT_EQ(PaginaVisible(), pagina);
    }
    // Typed into a field, Ctrl+S saves.
    Escribir(V().FSolicitud, "txtCIF", kCIF);
    Pulsar(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(TakeStatus().last(), QStringLiteral("Datos guardados correctamente."));
    EXPECT_FALSE(V().FSolicitud->Modified());

    _prompts.AnswerDialog([](QDialog &d) { d.reject(); });
    Pulsar(Qt::Key_F1);
    EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FAcercaDe")});
}

TEST_F(TecladoTest, TabWalksTheFieldsOfThePageAndNeverTheToolbar)
{
    for (QToolButton *boton :
         Principal().findChild<QToolBar *>(QStringLiteral("tbMain"))->findChildren<QToolButton *>())
        EXPECT_EQ(boton->focusPolicy(), Qt::NoFocus) << boton->objectName().toStdString();

    CargarEjemplo({QStringLiteral("ACME"), kCIF, QStringLiteral("GESTORA"), {QStringLiteral("SOCIO")}});
    for (const char *pagina : {"tbSolicitud", "tbSolicitante", "tbMiembros"}) {
        SCOPED_TRACE(pagina);
        VerPagina(pagina);
        QWidget *vista = PaginaVisible();
        ASSERT_NE(vista, nullptr);
        // Showing a page puts the focus on its first field.
        QWidget *primero = QApplication::focusWidget();
        ASSERT_NE(primero, nullptr);
        EXPECT_TRUE(vista->isAncestorOf(primero));
        QStringList paradas;
        for (int i = 0; i < 400; ++i) {
            Pulsar(Qt::Key_Tab);
            QWidget *foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            ASSERT_TRUE(vista->isAncestorOf(foco)) << "left the page for " << foco->metaObject()->className();
            ASSERT_TRUE(foco->isVisible() && foco->isEnabled());
            ASSERT_EQ(qobject_cast<QScrollArea *>(foco), nullptr) << "the page's scrolling area is no stop";
            // Every stop is a field (or button) of the page, by its name.
            ASSERT_FALSE(foco->objectName().isEmpty()) << "an unnamed stop: " << foco->metaObject()->className()
                                                       << " after " << paradas.join(QStringLiteral(", ")).toStdString();
            paradas.append(foco->objectName());
            if (foco == primero)
                break;
        }
        EXPECT_EQ(QApplication::focusWidget(), primero) << "Tab comes back to the first field";
        // Space on a button that changes data (copying the application's
        // entity, a year shift, clearing a code) is no stop of Tab's.
        for (const char *boton : {"sbDatosDomicilio", "sbPAnioMenos", "sbPAnioMas", "sbAnioMenos", "sbAnioMas",
                                  "spbL1BorrarCNAE", "spbL2BorrarCNAE", "spbL3BorrarCNAE"})
            EXPECT_FALSE(paradas.contains(QString::fromLatin1(boton))) << boton;
        // Shift+Tab goes back the same way.
        Pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), paradas.value(paradas.size() - 2, paradas.first()));
    }
}

// A command that stops at the check leaves the keyboard in the field it stopped
// at: the field is in view again even when the user had scrolled away from it
// while it kept the focus, and what they type replaces its text.
struct TCasoFallo
{
    const char *caso;
    const char *comando;
    bool exporta; // the second box of a refused export
};

class FalloTest : public TecladoTest, public ::testing::WithParamInterface<TCasoFallo>
{
};

TEST_P(FalloTest, TheKeyboardGoesOnInTheFieldTheCheckStoppedAt)
{
    const TCasoFallo &c = GetParam();
    CargarEjemplo(kValida);
    VerPagina("tbSolicitante");
    TAlignEdit *empresas = Campo(V().FSolicitante, "txtCOEmpresas");
    empresas->setFocus();
    QTRY_VERIFY(empresas->hasFocus());
    Escribir(V().FSolicitante, "txtCOEmpresas", QStringLiteral("5"));
    auto *pagina = V().FSolicitante->findChild<QScrollArea *>();
    pagina->verticalScrollBar()->setValue(0);
    const auto aLaVista = [&] {
        const QRect caja(empresas->mapTo(pagina->viewport(), QPoint()), empresas->size());
        return pagina->viewport()->rect().contains(caja);
    };
    ASSERT_FALSE(aLaVista()) << "the box lies below the fold";

    Click(c.comando);
    QList<TScriptedPrompts::TShownMessage> cajas{
        Warning(QStringLiteral("La suma de la Composición de los Órganos de Gobierno ha de ser igual al 100%."))};
    if (c.exporta)
        cajas.append(Box(TMsgKind::Error, TMsgButtons::Ok,
                         QStringLiteral("La solicitud no se ha cumplimentado correctamente.")));
    EXPECT_EQ(_prompts.TakeMessages(), cajas);
    EXPECT_EQ(QApplication::activeWindow(), &Principal());
    EXPECT_EQ(QApplication::focusWidget(), empresas);
    EXPECT_TRUE(aLaVista());
    const QString antes = empresas->text();
    Pulsar(Qt::Key_6);
    Pulsar(Qt::Key_0);
    EXPECT_EQ(empresas->text(), QStringLiteral("60")) << "it held " << antes.toStdString();
    TakeStatus();
}

INSTANTIATE_TEST_SUITE_P(Teclado, FalloTest,
                         ::testing::Values(TCasoFallo{"comprobar", "tbCheck", false}, TCasoFallo{"pdf", "tbSend", true},
                                           TCasoFallo{"paquete", "tbExport", true},
                                           TCasoFallo{"xml", "tbExportToXML", true}),
                         NombreDelCaso);

TEST_F(TecladoTest, ASessionByKeyboardAlone)
{
    // Ctrl+O opens the list; Ctrl+N there asks for a name; Enter takes it.
    _prompts.AnswerDialog([](QDialog &lista) {
        auto *nombres = lista.findChild<QListWidget *>(QStringLiteral("sgSolicitudes"));
        QTRY_VERIFY(nombres->hasFocus());
        QTest::keyClick(nombres, Qt::Key_N, Qt::ControlModifier);
    });
    _prompts.AnswerInput(QStringLiteral("Cooperativa Láctea"));
    Pulsar(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(_prompts.TakeDialogs(), QStringList{QStringLiteral("FSolicitudes")});
    _prompts.TakeInputPrompts();
    EXPECT_EQ(PaginaVisible(), V().FSolicitud);
    // The window manager gives the main window back its activation.
    Principal().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Principal()));

    // The focus is on the first field of the application page: type, Tab, type.
    EXPECT_EQ(QApplication::focusWidget(), Campo(V().FSolicitud, "txtRazonSocial"));
    Pulsar(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Campo(V().FSolicitud, "txtCIF"));
    QTest::keyClicks(QApplication::focusWidget(), kCIF);
    Pulsar(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(LeerFichero(DataFile(QStringLiteral("COOPERATIVA LÁCTEA"))).Solicitud.Entidad.CIF, kCIF);

    // Ctrl+Q closes without a question: everything is saved.
    Pulsar(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Principal().isVisible());
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty());
    TakeStatus();
}
