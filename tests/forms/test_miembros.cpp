// SPDX-License-Identifier: EUPL-1.2
// The members page's working list: the navigator, adding and removing
// members, the index box, and the check of every member.
#include "ComprobacionFixture.h"
#include "MiembrosFixture.h"
#include "ZovError.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

using ::PrintTo;

// Tests of the members page driven through its fixture: each test loads an example application
// with a chosen number of members, works the page's widgets by object name, and checks the
// navigator, the shown member, the modified flag and the data that reaches the model. The page
// keeps a working list apart from the model. Moving between members writes the shown member into
// that list, and only applying or hiding the page writes the list into the model. Parameterised
// suites cover the navigator's enabled buttons, removal with its one-step undo, the index box, and
// the member rules, whose table order is the order in which the check stops.
const QString kNatOtros = QStringLiteral("txtNatOtros");

// With zero members the position is 0, the field area is disabled, and ValidateView has no member
// to check, so it returns null.
TEST_F(MiembrosTest, WithoutMembersOnlyAddingIsPossible)
{
    Cargar(ExampleWithMembers(0));
    EXPECT_EQ(Pag().GetIndex(), 0);
    EXPECT_EQ(Habilitados(), QStringList{"sbAdd"});
    EXPECT_EQ(Texto("meIndex"), "0");
    EXPECT_FALSE(Widget("scrbFileds")->isEnabled());
    EXPECT_TRUE(Texto("txtRazonSocial").isEmpty());
    EXPECT_EQ(Pag().ValidateView(), nullptr) << "no member, nothing to check";
}

// Nothing is loaded here, so the page has no data object; applying, reloading and checking are all
// expected to do nothing and leave the count at 0.
TEST_F(MiembrosTest, WithoutADataObjectThePageIsDisabledAndDoesNothing)
{
    EXPECT_FALSE(Pagina()->isEnabled());
    EXPECT_EQ(Pag().GetZOV(), nullptr);
    Pag().ApplyChanges();
    Pag().ReloadZOV();
    EXPECT_EQ(Pag().Count(), 0);
    EXPECT_EQ(Pag().ValidateView(), nullptr);
}

TEST_F(MiembrosTest, AddingToAnEmptyListShowsAnEmptyMember)
{
    // The empty list makes this the first member, so the add lands on position 1.
    Cargar(ExampleWithMembers(0));
    Pulsar("sbAdd");
    EXPECT_EQ(TakeStatus(), (QStringList{"Cargando datos de los formularios de los participantes...",
                                         "Datos cargados correctamente"}));
    EXPECT_EQ(Pag().Count(), 1);
    EXPECT_EQ(Pag().GetIndex(), 1);
    EXPECT_EQ(Texto("meIndex"), "1");
    EXPECT_EQ(Habilitados(), (QStringList{"meIndex", "sbAdd", "sbRemove"}));
    EXPECT_TRUE(Widget("scrbFileds")->isEnabled());
    // Adding counts as an edit even before anything is typed.
    EXPECT_TRUE(Pag().Modified());
    EXPECT_EQ(Enfocado(), "txtRazonSocial") << "the new member is typed in at once";
    EXPECT_TRUE(EnVista("txtRazonSocial")) << "and in view";

    // A new member starts with the "(OTROS)" nature, which shows its free-text box, empty, along
    // with the GE size and no entity type.
    EXPECT_EQ(Texto("txtNatJuridica"), "(OTROS)");
    EXPECT_TRUE(Widget(kNatOtros)->isVisible());
    EXPECT_TRUE(Texto(kNatOtros).isEmpty());
    EXPECT_TRUE(Boton("rbGE")->isChecked());
    EXPECT_FALSE(Boton("rbPYME")->isChecked());
    EXPECT_TRUE(Texto("cmbTipoEmpresa").isEmpty());
    // The three lines' numeric boxes start at "0", while their CNAE lists start empty.
    for (const char *caja : {"txtL1Negocio", "txtL2Exportacion", "txtL3Negocio", "txtPDireccion", "txtPOtros"})
        EXPECT_EQ(Texto(QLatin1String(caja)), "0") << caja;
    for (const char *lista : {"txtL1CNAE", "txtL2CNAE", "txtL3CNAE"})
        EXPECT_TRUE(Texto(QLatin1String(lista)).isEmpty()) << lista;

    // Applying writes the single new member with three default product lines, one for each line
    // block on the page.
    const TDatosMiembros &miembros = Aplicar();
    ASSERT_EQ(miembros.size(), 1);
    EXPECT_EQ(miembros[0].ProductosLineas, QList<TProductosLineas>(3));
}

TEST_F(MiembrosTest, AddingWritesTheShownMemberBackAndGoesToTheEnd)
{
    Cargar(ExampleWithMembers(2));
    // This edit to member 1 must survive the add, which writes the shown member back before
    // appending.
    Escribir("txtRazonSocial", "PRIMERO");
    // From the foot of the page, the new member's name comes into view.
    Enfocar("txtObservaciones");
    // A precondition: if the whole page fit in the window, the later check that the name scrolls
    // into view would prove nothing.
    ASSERT_FALSE(EnVista("txtRazonSocial")) << "the window is too tall for the test";
    Pulsar("sbAdd");
    EXPECT_EQ(Pag().GetIndex(), 3);
    EXPECT_TRUE(EnVista("txtRazonSocial"));
    // The third entry is the new member, whose name is still empty.
    EXPECT_EQ(NombresEnLista(), (QStringList{"PRIMERO", "SOCIO 2", ""}));
}

// One navigator case: the member count loaded, the position shown (0 means it is left unset), and
// the object names expected enabled, in the order Habilitados gives them.
struct TCasoNavegador
{
    const char *caso;
    int miembros;
    int posicion;
    QStringList habilitados;
};

using NavegadorTest = MiembrosCasosTest<TCasoNavegador>;

// Position 0 means no member is shown, so SetIndex is skipped and the name box is empty; otherwise
// the example names each member "SOCIO n" after its position, and the total label reads "de n".
TEST_P(NavegadorTest, EnablesWhatLeadsToAMember)
{
    const TCasoNavegador &c = GetParam();
    Cargar(ExampleWithMembers(c.miembros));
    if (c.posicion > 0)
        Pag().SetIndex(c.posicion);
    EXPECT_EQ(Habilitados(), c.habilitados);
    EXPECT_EQ(Texto("meIndex"), QString::number(c.posicion));
    EXPECT_EQ(Texto("txtRazonSocial"), c.posicion ? QStringLiteral("SOCIO %1").arg(c.posicion) : QString());
    EXPECT_EQ(qobject_cast<QLabel *>(Widget("lblTotal"))->text(), QStringLiteral("de %1").arg(c.miembros));
}

// The first position disables the first and previous buttons, the last disables next and last, a
// single member disables all four moves, and no members leaves only add; the middle of three
// enables all seven.
INSTANTIATE_TEST_SUITE_P(
    Miembros, NavegadorTest,
    ::testing::Values(TCasoNavegador{"primero", 3, 1, {"meIndex", "sbNext", "spLast", "sbAdd", "sbRemove"}},
                      TCasoNavegador{
                          "medio", 3, 2, {"spFirst", "sbPrev", "meIndex", "sbNext", "spLast", "sbAdd", "sbRemove"}},
                      TCasoNavegador{"ultimo", 3, 3, {"spFirst", "sbPrev", "meIndex", "sbAdd", "sbRemove"}},
                      TCasoNavegador{"unico", 1, 1, {"meIndex", "sbAdd", "sbRemove"}},
                      TCasoNavegador{"ninguno", 0, 0, {"sbAdd"}}),
    NombreDelCaso);

// Starting at 1 of 4, the steps go to 2, 3, 4, back to 3 and then to 1; moving by itself must
// never set the modified flag.
TEST_F(MiembrosTest, TheButtonsMoveToTheirMembersWithoutMarkingThePage)
{
    Cargar(ExampleWithMembers(4));
    const struct
    {
        const char *boton;
        int posicion;
    } pasos[] = {{"sbNext", 2}, {"sbNext", 3}, {"spLast", 4}, {"sbPrev", 3}, {"spFirst", 1}};
    for (const auto &paso : pasos) {
        Pulsar(QLatin1String(paso.boton));
        EXPECT_EQ(Pag().GetIndex(), paso.posicion) << paso.boton;
        EXPECT_EQ(Texto("txtRazonSocial"), QStringLiteral("SOCIO %1").arg(paso.posicion)) << paso.boton;
    }
    EXPECT_FALSE(Pag().Modified());
}

// When a move disables the focused button, focus goes to the opposite button: from 2 of 3, next
// reaches 3 and focus lands on sbPrev, two presses of previous reach 1 with focus on sbNext, and
// last from 1 puts focus on spFirst.
TEST_F(MiembrosTest, TheKeyboardStaysOnTheNavigatorWhenItsButtonCloses)
{
    Cargar(ExampleWithMembers(3));
    Pag().SetIndex(2);
    Enfocar("sbNext");
    QTest::keyClick(Widget("sbNext"), Qt::Key_Space);
    EXPECT_EQ(Pag().GetIndex(), 3);
    EXPECT_EQ(Enfocado(), "sbPrev") << "not on to the add button";
    QTest::keyClick(Widget("sbPrev"), Qt::Key_Space);
    QTest::keyClick(Widget("sbPrev"), Qt::Key_Space);
    EXPECT_EQ(Pag().GetIndex(), 1);
    EXPECT_EQ(Enfocado(), "sbNext");
    Enfocar("spLast");
    QTest::keyClick(Widget("spLast"), Qt::Key_Space);
    EXPECT_EQ(Enfocado(), "spFirst");
    EXPECT_EQ(Pag().Count(), 3);
}

TEST_F(MiembrosTest, AnEditSurvivesMovingAwayAndBackButReachesTheModelOnlyWhenApplied)
{
    Cargar(ExampleWithMembers(3));
    Pulsar("sbNext");
    Escribir("txtRazonSocial", "EDITADO");
    // The typed text lands ahead of the example's note, which the later startsWith check relies
    // on.
    Teclear("txtObservaciones", "Nota ");
    Pulsar("sbNext");
    // Leaving member 2 shows member 3 untouched; coming back must show the edits kept in the
    // working list.
    EXPECT_EQ(Texto("txtRazonSocial"), "SOCIO 3");
    Pulsar("sbPrev");
    EXPECT_EQ(Texto("txtRazonSocial"), "EDITADO");
    EXPECT_TRUE(Texto("txtObservaciones").startsWith("Nota Socio fundador."))
        << Texto("txtObservaciones").toStdString();
    // Until Aplicar, the model still holds the loaded name.
    EXPECT_EQ(_datos.ZOV.Miembros[1].Miembro.RazonSocial, "SOCIO 2") << "moving writes the working list only";
    EXPECT_EQ(Nombres(Aplicar()), (QStringList{"SOCIO 1", "EDITADO", "SOCIO 3"}));
    EXPECT_TRUE(_datos.ZOV.Miembros[1].Observaciones.startsWith("Nota Socio fundador."));
}

// --- Removing ---------------------------------------------------------------------

struct TCasoBorrar
{
    const char *caso;
    int miembros;
    int posicion;
    // The answer scripted for the removal question.
    TMsgResult respuesta;
    // The names expected in the working list afterwards, including the edit when the answer is No.
    QStringList quedan;
    // The position shown after the removal, 0 when the list becomes empty.
    int nuevaPosicion;
};

using BorrarTest = MiembrosCasosTest<TCasoBorrar>;

TEST_P(BorrarTest, AsksThenDropsTheShownMemberWithItsEdits)
{
    const TCasoBorrar &c = GetParam();
    Cargar(ExampleWithMembers(c.miembros));
    Pag().SetIndex(c.posicion);
    Escribir("txtRazonSocial", "EDITADO");
    // Clearing the flag after the edit makes the later Modified check reflect only the removal.
    Pag().SetModified(false);
    _prompts.AnswerMessage(c.respuesta);
    Pulsar("sbRemove");
    // Exactly one question must be asked, whatever the answer.
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaBorrar()});
    EXPECT_EQ(Pag().GetIndex(), c.nuevaPosicion);
    EXPECT_EQ(Texto("meIndex"), QString::number(c.nuevaPosicion));
    EXPECT_EQ(Pag().Modified(), c.respuesta == TMsgResult::Yes);
    // The field area stays enabled only while some member remains.
    EXPECT_EQ(Widget("scrbFileds")->isEnabled(), c.nuevaPosicion > 0);
    // The shown name is the entry at the new position, counted from 1; with No it is still the
    // edit.
    EXPECT_EQ(Texto("txtRazonSocial"), c.nuevaPosicion > 0 ? c.quedan.value(c.nuevaPosicion - 1) : QString());
    EXPECT_EQ(NombresEnLista(), c.quedan);
}

// Undoing the removal puts the member back at its place as the page showed
// it, shows it, and leaves the page modified as it was before the removal.
TEST_P(BorrarTest, UndoPutsTheMemberBackAsItWasShown)
{
    const TCasoBorrar &c = GetParam();
    Cargar(ExampleWithMembers(c.miembros));
    Pag().SetIndex(c.posicion);
    Escribir("txtRazonSocial", "EDITADO");
    // Captured after the edit, so undo must bring the member back as the page showed it, not as
    // loaded.
    const QStringList antes = NombresEnLista();
    Pag().SetModified(false);
    // The spy counts DeshacerCambiado: one signal when the removal makes undo available and
    // another when undo uses it up, none when nothing was removed.
    QSignalSpy avisos(&Pag(), &TVistaPagina::DeshacerCambiado);
    _prompts.AnswerMessage(c.respuesta);
    Pulsar("sbRemove");
    _prompts.TakeMessages();
    const bool borrado = c.respuesta == TMsgResult::Yes;
    EXPECT_EQ(Pag().PuedeDeshacerBorrado(), borrado);
    EXPECT_EQ(avisos.size(), borrado ? 1 : 0);
    EXPECT_EQ(TakeStatus().contains(QStringLiteral("Miembro borrado. Ctrl+Z para deshacer.")), borrado);

    // Called even in the No case, where it must change nothing.
    Pag().DeshacerBorrado();
    EXPECT_EQ(NombresEnLista(), antes);
    EXPECT_EQ(Pag().GetIndex(), c.posicion);
    EXPECT_EQ(Texto("txtRazonSocial"), "EDITADO");
    EXPECT_EQ(Texto("meIndex"), QString::number(c.posicion));
    EXPECT_FALSE(Pag().Modified()) << "as before the removal";
    EXPECT_FALSE(Pag().PuedeDeshacerBorrado()) << "once";
    EXPECT_EQ(avisos.size(), borrado ? 2 : 0);
    EXPECT_EQ(TakeStatus().contains(QStringLiteral("Miembro recuperado.")), borrado);
}

// Removing a middle member shows the next one at the same position; removing the last shows the
// first, so 3 of 3 goes to 1 and 2 of 2 goes to 1; removing the only member goes to 0.
INSTANTIATE_TEST_SUITE_P(
    Miembros, BorrarTest,
    ::testing::Values(TCasoBorrar{"segundoDeTres", 3, 2, TMsgResult::Yes, {"SOCIO 1", "SOCIO 3"}, 2},
                      // Without a member after it, the first is shown.
                      TCasoBorrar{"terceroDeTres", 3, 3, TMsgResult::Yes, {"SOCIO 1", "SOCIO 2"}, 1},
                      TCasoBorrar{"segundoDeDos", 2, 2, TMsgResult::Yes, {"SOCIO 1"}, 1},
                      TCasoBorrar{"unico", 1, 1, TMsgResult::Yes, {}, 0},
                      TCasoBorrar{"no", 3, 2, TMsgResult::No, {"SOCIO 1", "EDITADO", "SOCIO 3"}, 2}),
    NombreDelCaso);

// Only the last member removed comes back, and only until the list changes
// otherwise or the page forgets it; an edit since the removal keeps the page
// modified.
TEST_F(MiembrosTest, OnlyTheLastRemovalComesBackUntilTheListChanges)
{
    // Removes the member at the given position, answering Yes and discarding the question.
    const auto borrar = [this](int posicion) {
        Pag().SetIndex(posicion);
        _prompts.AnswerMessage(TMsgResult::Yes);
        Pulsar("sbRemove");
        _prompts.TakeMessages();
    };
    Cargar(ExampleWithMembers(4));
    // 4 members: removing 2 leaves SOCIO 1, 3, 4; removing 3 then drops SOCIO 4 and shows member
    // 1, which is the member edited next.
    borrar(2);
    borrar(3);
    Pag().SetModified(false);
    Escribir("txtRazonSocial", "NUEVO NOMBRE");
    // Only SOCIO 4 comes back, at its old position 3, behind the edited first member.
    Pag().DeshacerBorrado();
    EXPECT_EQ(NombresEnLista(), (QStringList{"NUEVO NOMBRE", "SOCIO 3", "SOCIO 4"}));
    EXPECT_EQ(Pag().GetIndex(), 3);
    EXPECT_TRUE(Pag().Modified()) << "edited since the removal";
    Pag().DeshacerBorrado();
    EXPECT_EQ(Pag().Count(), 3) << "nothing more to bring back";

    // Each of these changes must discard the pending undo: adding a member, reloading from the
    // model, and forgetting it explicitly.
    const std::function<void()> cambios[] = {
        [this] { Pulsar("sbAdd"); },
        [this] { Pag().ReloadZOV(); },
        [this] { Pag().OlvidarBorrado(); },
    };
    for (const auto &cambio : cambios) {
        // Each round starts by removing member 1 so an undo is pending before the change.
        borrar(1);
        ASSERT_TRUE(Pag().PuedeDeshacerBorrado());
        const int miembros = Pag().Count();
        cambio();
        EXPECT_FALSE(Pag().PuedeDeshacerBorrado());
        const QStringList lista = NombresEnLista();
        Pag().DeshacerBorrado();
        EXPECT_EQ(NombresEnLista(), lista) << "nothing comes back";
        // At least the count after the removal, since adding and reloading can lengthen the list.
        EXPECT_GE(Pag().Count(), miembros);
    }
    TakeStatus();
}

// Removing the only member empties the index box while it has focus; the only message expected is
// the removal question.
TEST_F(MiembrosTest, RemovingWhileTheIndexBoxHasTheFocusRaisesNoError)
{
    Cargar(ExampleWithMembers(1));
    Enfocar("meIndex");
    _prompts.AnswerMessage(TMsgResult::Yes);
    Pulsar("sbRemove");
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaBorrar()}) << "no range error for the emptied box";
    EXPECT_EQ(Pag().GetIndex(), 0);
}

TEST_F(MiembrosTest, PositionsOutsideTheListChangeNothing)
{
    Cargar(ExampleWithMembers(2));
    Pag().SetIndex(2);
    // Position 2 of 2 is kept throughout: 0, one past the end and -1 make SetIndex throw
    // ETextError, and RemoveAt at those positions does nothing.
    for (int fuera : {0, 3, -1}) {
        EXPECT_THROW(Pag().SetIndex(fuera), ETextError) << fuera;
        Pag().RemoveAt(fuera);
    }
    EXPECT_EQ(Pag().GetIndex(), 2);
    EXPECT_EQ(Pag().Count(), 2);
    EXPECT_FALSE(Pag().Modified());
}

// --- The index box ----------------------------------------------------------------

struct TCasoIndice
{
    const char *caso;
    // The text typed into the index box before tabbing away.
    QString tecleado;
    int posicion;
    // The message boxes expected, empty when the move is valid.
    QList<TScriptedPrompts::TShownMessage> cajas;
};

using IndiceTest = MiembrosCasosTest<TCasoIndice>;

TEST_P(IndiceTest, MovesToTheTypedMemberOrShowsTheErrorAndThePositionAgain)
{
    const TCasoIndice &c = GetParam();
    Cargar(ExampleWithMembers(3));
    // Editing member 1 first shows whether the move wrote it back.
    Escribir("txtRazonSocial", "PRIMERO");
    Escribir("meIndex", c.tecleado);
    // Tabbing out of the index box is what commits the typed position.
    Tabular();
    EXPECT_EQ(_prompts.TakeMessages(), c.cajas);
    EXPECT_EQ(Pag().GetIndex(), c.posicion);
    EXPECT_EQ(Texto("meIndex"), QString::number(c.posicion));
    // Miembro(1) reads the working list: it holds the edit only if the page left member 1, and on
    // an error the page stays on it.
    EXPECT_EQ(Pag().Miembro(1).Miembro().Miembro.RazonSocial, c.posicion == 1 ? "SOCIO 1" : "PRIMERO")
        << "moving writes the member shown before back";
}

// With three members, "5" and "0" are out of range, and empty text is not an integer; each error
// leaves the position at 1.
INSTANTIATE_TEST_SUITE_P(Miembros, IndiceTest,
                         ::testing::Values(TCasoIndice{"valido", "2", 2, {}},
                                           TCasoIndice{"fuera", "5", 1, {ErrorBox("Índice fuera de rango.")}},
                                           TCasoIndice{"cero", "0", 1, {ErrorBox("Índice fuera de rango.")}},
                                           TCasoIndice{
                                               "vacio", "", 1, {ErrorBox("«» no es un número entero válido.")}}),
                         NombreDelCaso);

// --- Reloading ----------------------------------------------------------------------

TEST_F(MiembrosTest, ReloadingKeepsThePositionWhileTheNewListIsLongEnough)
{
    // The edit to member 3 is never applied, so each reload shows the model's names: four members
    // keep position 3, two fall back to 1, none go to 0.
    Cargar(ExampleWithMembers(3));
    Pag().SetIndex(3);
    Escribir("txtRazonSocial", "SIN APLICAR");
    const struct
    {
        int miembros;
        int posicion;
    } pasos[] = {{4, 3}, {2, 1}, {0, 0}};
    for (const auto &paso : pasos) {
        _datos.ZOV.Miembros = ExampleWithMembers(paso.miembros).Miembros;
        Pag().ReloadZOV();
        EXPECT_EQ(Pag().Count(), paso.miembros);
        EXPECT_EQ(Pag().GetIndex(), paso.posicion) << paso.miembros;
        EXPECT_EQ(Texto("txtRazonSocial"), paso.posicion ? QStringLiteral("SOCIO %1").arg(paso.posicion) : QString());
    }
}

TEST_F(MiembrosTest, HidingThePageAppliesIt)
{
    Cargar(ExampleWithMembers(2));
    // A non-empty control identifier lets the test see that applying an edit clears it.
    _datos.ZOV.Solicitud.Control = QStringLiteral("ABC");
    Escribir("txtRazonSocial", "OCULTO");
    // Hiding writes the working list into the model and clears the modified flag.
    Pagina()->hide();
    EXPECT_EQ(Nombres(_datos.ZOV.Miembros), (QStringList{"OCULTO", "SOCIO 2"}));
    EXPECT_FALSE(Pag().Modified());
    EXPECT_TRUE(_datos.ZOV.Solicitud.Control.isEmpty()) << "an edit voids the control identifier";
}

// --- The check ------------------------------------------------------------------------

TEST_F(MiembrosTest, TheExampleApplicationPassesTheCheckUnchanged)
{
    // The example must pass the check, and checking must leave the model's members as they were.
    Cargar(ExampleApplication());
    EXPECT_EQ(Pag().ValidateView(), nullptr) << Pag().MsgError().toStdString();
    EXPECT_EQ(_datos.ZOV.Miembros, ExampleApplication().Miembros);
}

struct TCasoRegla
{
    // The case name, also used to find the case in the rule table.
    const char *caso;
    // Breaks the loaded members before the page is loaded.
    std::function<void(TDatosMiembros &)> romper;
    const char *campo; // nullptr: every member passes
    // The position, counted from 1, that the check must leave shown.
    int miembro;
    QString mensaje; // what the main window shows
};

// Shared body of the rule suites: Comprobar loads the broken data, runs the check the way the
// problem list does, and expects it to stop on the case's field, shown and visible at the failing
// member, with the case's message and the modified flag left clear.
class ReglasMiembrosTest : public MiembrosCasosTest<TCasoRegla>
{
protected:
    // Checks the members of an application that breaks the case's rule.
    void Comprobar(const TCasoRegla &c, const TDatosZOV &zov)
    {
        Cargar(zov);
        // The problem list's first entry is where the check stops.
        QWidget *campo = ComprobarComoLaLista(Pag(), _datos);
        if (!c.campo) {
            EXPECT_EQ(campo, nullptr) << Pag().MsgError().toStdString();
            return;
        }
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->objectName(), QLatin1String(c.campo));
        EXPECT_EQ(Pag().GetIndex(), c.miembro);
        EXPECT_TRUE(campo->isVisible());
        EXPECT_EQ(Pag().MensajeDeFallo(campo), c.mensaje);
        EXPECT_FALSE(Pag().Modified());
    }
};

TEST_P(ReglasMiembrosTest, StopsAtTheFirstFailureOnItsMember)
{
    // Three members, so a rule broken on member 2 must be reached past a valid member 1.
    TDatosZOV zov = ExampleWithMembers(3);
    GetParam().romper(zov.Miembros);
    Comprobar(GetParam(), zov);
}

// A case that breaks member 2 of 3.
TCasoRegla Caso(const char *caso, const char *campo, const QString &mensaje,
                std::function<void(TDatosMiembro &)> romper)
{
    // Index 1 of the list is member 2, which is why the case expects position 2.
    return {caso, [romper](TDatosMiembros &m) { romper(m[1]); }, campo, 2, mensaje};
}

// The rules of a member in their order; each case breaks one rule of member 2.
const TCasoRegla kReglas[] = {
    Caso("r01SinNombre", "txtRazonSocial", "La razón social es obligatoria",
         [](TDatosMiembro &m) { m.Miembro.RazonSocial = " \t"; }),
    Caso("r02NombreLargo", "txtRazonSocial", "El tamaño máximo de la razón social son 200 caracteres",
         [](TDatosMiembro &m) { m.Miembro.RazonSocial = QString(201, u'A'); }),
    Caso("r03Nif", "txtCIF", "El NIF no tiene un formato correcto",
         [](TDatosMiembro &m) { m.Miembro.CIF = "B2345678X"; }),
    TCasoRegla{"r04NifDelPrimero", [](TDatosMiembros &m) { m[1].Miembro.CIF = m[0].Miembro.CIF; }, "txtCIF", 2,
               "Ya existe un miembro con el mismo NIF (miembro #1)"},
    Caso("r05Tipo", "cmbTipoEmpresa", "Debe indicar el tipo de entidad",
         [](TDatosMiembro &m) { m.FormaJuridica.Naturaleza.clear(); }),
    Caso("r06Naturaleza", "txtNatOtros", "Debe indicar la naturaleza jurídica de la entidad",
         [](TDatosMiembro &m) { m.FormaJuridica.Descriptor = "  "; }),
    Caso("r07Domicilio", "txtDomicilio", "El domicilio es obligatorio",
         [](TDatosMiembro &m) { m.Direccion.Domicilio.clear(); }),
    Caso("r08Postal", "txtCPostal", "El código postal debe tener 5 dígitos",
         [](TDatosMiembro &m) { m.Direccion.CPOSTAL = " 4701 "; }),
    Caso("r09Localidad", "txtLocalidad", "La localidad es obligatoria",
         [](TDatosMiembro &m) { m.Direccion.Localidad.clear(); }),
    Caso("r10Telefono", "txtTelefono", "El teléfono de contacto es obligatorio.",
         [](TDatosMiembro &m) { m.Direccion.Telefono.clear(); }),
};

using OrdenReglasMiembrosTest = ReglasMiembrosTest;

// Each rule stops the check at its field with its message, before the rules
// after it: every later rule of the table is broken on the same member too.
TEST_P(OrdenReglasMiembrosTest, StopsAtItsFieldBeforeTheRulesAfterIt)
{
    // Finds the case by name, breaks every later rule in reverse table order and then its own, so
    // its own break runs last; for r01, r02's 201-character name is overwritten by the blank one.
    // The check must still stop at this rule, for example r07 at txtDomicilio although postal
    // code, locality and phone are broken too.
    TDatosZOV zov = ExampleWithMembers(3);
    const TCasoRegla *caso = std::find_if(std::begin(kReglas), std::end(kReglas), [](const TCasoRegla &c) {
        return std::string_view(c.caso) == GetParam().caso;
    });
    for (const TCasoRegla *despues = std::end(kReglas) - 1; despues > caso; --despues)
        despues->romper(zov.Miembros);
    caso->romper(zov.Miembros);
    Comprobar(*caso, zov);
}

INSTANTIATE_TEST_SUITE_P(Miembros, OrdenReglasMiembrosTest, ::testing::ValuesIn(kReglas), NombreDelCaso);

// The 200-character name passes, the edge next to r02's 201; a duplicate on member 3 names member
// #2; on one member the address is reported before the phone; member 1's fault comes before member
// 2's.
INSTANTIATE_TEST_SUITE_P(
    Miembros, ReglasMiembrosTest,
    ::testing::Values(Caso("nombreDe200", nullptr, {},
                           [](TDatosMiembro &m) { m.Miembro.RazonSocial = QString(200, u'A'); }),
                      TCasoRegla{"nifDelSegundo", [](TDatosMiembros &m) { m[2].Miembro.CIF = m[1].Miembro.CIF; },
                                 "txtCIF", 3, "Ya existe un miembro con el mismo NIF (miembro #2)"},
                      // The rules run in order on a member, and member by member.
                      Caso("domicilioAntesQueTelefono", "txtDomicilio", "El domicilio es obligatorio",
                           [](TDatosMiembro &m) {
                               m.Direccion.Telefono.clear();
                               m.Direccion.Domicilio.clear();
                           }),
                      TCasoRegla{"primeroAntesQueSegundo",
                                 [](TDatosMiembros &m) {
                                     m[0].Direccion.Telefono.clear();
                                     m[1].Miembro.RazonSocial.clear();
                                 },
                                 "txtTelefono", 1, "El teléfono de contacto es obligatorio."}),
    NombreDelCaso);

// "member k · field: message", for comparing lists of problems.
QStringList Descritos(const QList<TProblema> &problemas)
{
    // Keeps the problems' order, one described line each.
    QStringList descritos;
    for (const TProblema &p : problemas)
        descritos.append(DescribirProblema(p));
    return descritos;
}

// Every member's every failure, in order: the member shown as its boxes have
// it (an edit not written back yet counts), a tax number repeated from an
// earlier member that fails rules of its own, and nothing written anywhere.
TEST_F(MiembrosTest, TheProblemsAreEveryFailureOfEveryMemberTheShownOneFromItsBoxes)
{
    // Faults spread over five members: member 1's phone, member 2's postal code and blank
    // locality, and member 4 repeating member 1's tax number, reported only on the later member.
    TDatosZOV zov = ExampleWithMembers(5);
    zov.Miembros[0].Direccion.Telefono.clear();
    zov.Miembros[1].Direccion.CPOSTAL = QStringLiteral("470");
    zov.Miembros[1].Direccion.Localidad = QStringLiteral(" ");
    zov.Miembros[3].Miembro.CIF = zov.Miembros[0].Miembro.CIF;
    Cargar(zov);
    // Member 5 is then broken only in its boxes: an empty name and a malformed tax number.
    Pag().SetIndex(5);
    Escribir(QStringLiteral("txtRazonSocial"), QString());
    Escribir(QStringLiteral("txtCIF"), QStringLiteral("X"));

    EXPECT_EQ(Descritos(Pag().Problemas()),
              QStringList({"Datos de los Miembros · Miembro 1 (SOCIO 1) · TELÉFONO: El teléfono de contacto es "
                           "obligatorio.",
                           "Datos de los Miembros · Miembro 2 (SOCIO 2) · C. POSTAL: El código postal debe tener 5 "
                           "dígitos",
                           "Datos de los Miembros · Miembro 2 (SOCIO 2) · LOCALIDAD: La localidad es obligatoria",
                           "Datos de los Miembros · Miembro 4 (SOCIO 4) · NIF: Ya existe un miembro con el mismo NIF "
                           "(miembro #1)",
                           "Datos de los Miembros · Miembro 5 · RAZÓN SOCIAL: La razón social es obligatoria",
                           "Datos de los Miembros · Miembro 5 · NIF: El NIF no tiene un formato correcto"}));
    // Listing the problems read the boxes without writing member 5 back.
    EXPECT_EQ(Pag().Miembro(5).Miembro().Miembro.RazonSocial, QStringLiteral("SOCIO 5")) << "not written back";
    // The check, leaving the tax number first (its warning), stops at the first.
    ComprobarComoLaLista(Pag(), _datos);
    // Leaving the tax number box raises its own warning, and that one message is all the check
    // shows.
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Warning(QStringLiteral("El dato introducido no es un NIF o CIF válido."))});
}

// Two members with the same empty or malformed tax number have one fault each,
// the format's: neither is "another member's number".
TEST_F(MiembrosTest, AnEmptyOrMalformedTaxNumberIsNoDuplicate)
{
    TDatosZOV zov = ExampleWithMembers(4);
    // Members 1 and 2 share "X" and members 3 and 4 share an empty number; each is expected to
    // report only the format fault.
    for (const auto &[k, nif] : {std::pair{0, "X"}, {1, "X"}, {2, ""}, {3, ""}})
        zov.Miembros[k].Miembro.CIF = QString::fromLatin1(nif);
    Cargar(zov);

    QStringList esperados;
    for (int k = 1; k <= 4; ++k)
        esperados.append(QStringLiteral("Datos de los Miembros · Miembro %1 (SOCIO %1) · NIF: El NIF no tiene un "
                                        "formato correcto")
                             .arg(k));
    EXPECT_EQ(Descritos(Pag().Problemas()), esperados);
}

TEST_F(MiembrosTest, WithoutMembersTheOneProblemIsThatThereIsNone)
{
    // An application with no members at all.
    Cargar(TDatosZOV());
    const QList<TProblema> problemas = Pag().Problemas();
    ASSERT_EQ(problemas.size(), 1);
    EXPECT_EQ(DescribirProblema(problemas[0]),
              QStringLiteral("Datos de los Miembros: Debe rellenar los cuestionarios de datos de los miembros de la "
                             "ZOV"));
    // This problem has no field to focus.
    EXPECT_FALSE(problemas[0].campo) << "no field to go to";
}

TEST_F(MiembrosTest, TheCheckTakesTheShownMembersEditsFirst)
{
    TDatosZOV zov = ExampleWithMembers(2);
    // A nature that matches no entity type item, so the box shows nothing for member 1.
    zov.Miembros[0].FormaJuridica.Naturaleza = QStringLiteral("Multinacional");
    Cargar(zov);
    EXPECT_TRUE(Texto("cmbTipoEmpresa").isEmpty()) << "no item matches";
    QWidget *campo = ComprobarComoLaLista(Pag(), _datos);
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->objectName(), "cmbTipoEmpresa");
    EXPECT_EQ(Pag().MsgError(), "Debe indicar el tipo de entidad");
    // The check wrote the shown member's boxes into the model first, so the unmatched nature was
    // replaced by the box's empty value.
    EXPECT_TRUE(_datos.ZOV.Miembros[0].FormaJuridica.Naturaleza.isEmpty());
}

} // namespace
