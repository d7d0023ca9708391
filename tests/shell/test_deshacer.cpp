// SPDX-License-Identifier: EUPL-1.2
// Bringing a removed member back: Ctrl+Z wherever the focus is, or the entry
// "Editar → Deshacer borrar miembro", until the list changes otherwise, an
// application is loaded or imported, or the application is saved; a box with
// an edit of its own to undo keeps its own undo.
#include "ShellFixture.h"

#include "AlignEdit.h"
#include "FileTesting.h"
#include "UPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

const QString kBorrado = QStringLiteral("Miembro borrado. Ctrl+Z para deshacer.");
const QString kPregunta = QStringLiteral("Esta acción borrará los datos de este miembro.\n\r¿Confirma la orden?");

class DeshacerTest : public ShellTest
{
protected:
    QAction *Deshacer() const
    {
        return Principal().findChild<QAction *>(QStringLiteral("mnuDeshacerBorrado"), Qt::FindDirectChildrenOnly);
    }
    // Three members, the second shown and removed.
    void BorrarElSegundo()
    {
        VerPagina("tbMiembros");
        V().FMiembros->findChild<QToolButton *>(QStringLiteral("sbNext"))->click();
        _prompts.AnswerMessage(TMsgResult::Yes);
        V().FMiembros->findChild<QToolButton *>(QStringLiteral("sbRemove"))->click();
        EXPECT_EQ(_prompts.TakeMessages(), QList{Box(TMsgKind::Confirmation, TMsgButtons::YesNo, kPregunta)});
        EXPECT_EQ(TakeStatus().last(), kBorrado);
        EXPECT_TRUE(Deshacer()->isEnabled());
    }
    void PulsarEn(QWidget *w, int tecla, Qt::KeyboardModifiers modificadores)
    {
        w->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key(tecla), modificadores);
    }
    QStringList Nombres() const
    {
        QStringList nombres;
        for (int i = 1; i <= V().FMiembros->Count(); ++i)
            nombres.append(V().FMiembros->Miembro(i).Miembro().Miembro.RazonSocial);
        return nombres;
    }
};

const TEjemplo kTres{QStringLiteral("ACME"),
                     kCIF,
                     QStringLiteral("GESTORA"),
                     {QStringLiteral("UNO"), QStringLiteral("DOS"), QStringLiteral("TRES")}};

// The ways back: Ctrl+Z on the members page, Ctrl+Z in a number box of
// another page (whose filter would refuse the key), and the menu entry.
enum class TVia
{
    TeclaEnMiembros,
    TeclaEnCajaNumerica,
    Menu
};

struct TCasoDeshacer
{
    const char *caso;
    TVia via;
    // Another page shown in between applies the members page, whose removal
    // voids the control identifier as any edit applied does.
    bool conservaControl;
};

class DeshacerCasosTest : public DeshacerTest, public ::testing::WithParamInterface<TCasoDeshacer>
{
protected:
    void DeshacerPorLaVia()
    {
        switch (GetParam().via) {
        case TVia::TeclaEnMiembros:
            PulsarEn(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            break;
        case TVia::TeclaEnCajaNumerica:
            VerPagina("tbSolicitante");
            PulsarEn(Campo(V().FSolicitante, "txtA2Direccion"), Qt::Key_Z, Qt::ControlModifier);
            break;
        case TVia::Menu:
            Deshacer()->trigger();
            break;
        }
    }
};

TEST_P(DeshacerCasosTest, DeleteThenUndoSavesTheSameBytes)
{
    CargarEjemplo(kTres);
    // A control identifier the data still stand for.
    Zov().Solicitud.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    Click("tbSave");
    QByteArray antes = FileBytes(DataFile(QStringLiteral("ACME")));
    ASSERT_FALSE(antes.isEmpty());
    if (!GetParam().conservaControl) {
        TDatosRegistroZOV sinControl;
        sinControl.ZOV = Zov();
        sinControl.ZOV.Solicitud.Control.clear();
        sinControl.SaveToFile(Temporal(QStringLiteral("sin-control.ZOV")), kDataFilePassPhrase);
        antes = FileBytes(Temporal(QStringLiteral("sin-control.ZOV")));
    }

    BorrarElSegundo();
    ASSERT_EQ(Nombres(), (QStringList{"UNO", "TRES"}));
    DeshacerPorLaVia();
    EXPECT_TRUE(_prompts.TakeMessages().isEmpty()) << "no key refused";
    EXPECT_EQ(Nombres(), (QStringList{"UNO", "DOS", "TRES"}));
    EXPECT_EQ(PaginaVisible(), V().FMiembros);
    EXPECT_EQ(V().FMiembros->GetIndex(), 2);
    EXPECT_EQ(Campo(V().FMiembros, "txtRazonSocial")->text(), QStringLiteral("DOS"));
    EXPECT_FALSE(Deshacer()->isEnabled());

    Click("tbSave");
    EXPECT_EQ(FileBytes(DataFile(QStringLiteral("ACME"))), antes);
    TakeStatus();
}

INSTANTIATE_TEST_SUITE_P(Deshacer, DeshacerCasosTest,
                         ::testing::Values(TCasoDeshacer{"teclaEnLaPaginaDeMiembros", TVia::TeclaEnMiembros, true},
                                           TCasoDeshacer{"teclaEnUnaCajaNumerica", TVia::TeclaEnCajaNumerica, false},
                                           TCasoDeshacer{"menu", TVia::Menu, true}),
                         NombreDelCaso);

// A box the user typed in since keeps its own undo; the member still comes
// back from the menu.
TEST_F(DeshacerTest, ABoxWithItsOwnEditUndoesThatFirst)
{
    CargarEjemplo(kTres);
    BorrarElSegundo();
    TAlignEdit *nombre = Campo(V().FMiembros, "txtRazonSocial");
    nombre->setFocus(Qt::MouseFocusReason);
    nombre->end(false);
    QTest::keyClicks(nombre, QStringLiteral("X"));
    ASSERT_EQ(nombre->text(), QStringLiteral("TRESX"));
    QTest::keyClick(nombre, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(nombre->text(), QStringLiteral("TRES"));
    EXPECT_EQ(Nombres(), (QStringList{"UNO", "TRES"}));
    EXPECT_TRUE(Deshacer()->isEnabled());
    Deshacer()->trigger();
    EXPECT_EQ(Nombres(), (QStringList{"UNO", "DOS", "TRES"}));
    TakeStatus();
}

// Saving, loading, importing members, clearing and adding a member end the
// offer; then Ctrl+Z is what it was before: a number box refuses it.
TEST_F(DeshacerTest, TheOfferEndsWithTheNextChangeOfTheList)
{
    const QString otra = Temporal(QStringLiteral("otra.ZOV"));
    EscribirFichero(otra, {QStringLiteral("OTRA"), {}, {}, {}});
    const std::pair<const char *, std::function<void()>> cambios[] = {
        {"guardar", [this] { Click("tbSave"); }},
        {"importarMiembros",
         [&] {
             _prompts.AnswerFile(otra);
             Click("tbMemberImport");
             _prompts.TakeFileRequests();
         }},
        {"borrarDatos",
         [this] {
             _prompts.AnswerMessage(TMsgResult::Ok);
             Click("tbClean");
             _prompts.TakeMessages();
         }},
        {"cargar",
         [this] {
             _prompts.AnswerMessage(TMsgResult::No);
             CargarEjemplo(kTres);
             EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
         }},
        {"nuevoMiembro", [this] { V().FMiembros->findChild<QToolButton *>(QStringLiteral("sbAdd"))->click(); }},
    };
    for (const auto &[caso, cambio] : cambios) {
        SCOPED_TRACE(caso);
        if (Principal().HayCambiosPendientes())
            _prompts.AnswerMessage(TMsgResult::No);
        CargarEjemplo(kTres);
        _prompts.TakeMessages();
        BorrarElSegundo();
        cambio();
        EXPECT_FALSE(Deshacer()->isEnabled());
    }
    VerPagina("tbSolicitante");
    const int miembros = V().FMiembros->Count();
    PulsarEn(Campo(V().FSolicitante, "txtA2Direccion"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Warning(QStringLiteral("Este campo sólo acepta entradas númericas sin decimales."))});
    EXPECT_EQ(V().FMiembros->Count(), miembros);
    TakeStatus();
}

} // namespace
