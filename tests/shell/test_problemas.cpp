// SPDX-License-Identifier: EUPL-1.2
// The problem list: every problem of the application in the check's order,
// the way from each to its field (F8, Shift+F8, Enter in the list), the marks
// on the fields, and a list that is built without changing anything.
#include "ComprobacionFixture.h"
#include "ShellFixture.h"

#include "AlignEdit.h"
#include "MarcasProblemas.h"
#include "PanelProblemas.h"
#include "SampleZov.h"
#include "UAuxiliar.h"
#include "UPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

using ::PrintTo;

// A fault on every page and in members 2 and 5 of five: two on the
// application (one in a row of representatives), two on the applicant (one a
// sum of shares), the telephone of member 2, and member 5 repeating the tax
// number of member 1.
TDatosZOV ConFallos()
{
    TDatosZOV zov = ExampleWithMembers(5);
    zov.Solicitud.Entidad.RazonSocial = QStringLiteral("ACME");
    zov.Solicitud.Entidad.CIF = QStringLiteral("X");
    zov.Solicitud.Representantes[1].Persona.NIF = QStringLiteral("123");
    zov.Solicitante.DireccionSocial.Telefono = QStringLiteral("12345678");
    zov.Solicitante.ComposicionSocios = {Currency::FromInt(50), Currency::FromInt(30), Currency::FromInt(30)};
    zov.Miembros[1].Direccion.Telefono.clear();
    zov.Miembros[4].Miembro.CIF = zov.Miembros[0].Miembro.CIF;
    return zov;
}

// The list of ConFallos, in the check's order: page, field and message.
const struct TEsperado
{
    QString linea;
    TCuestionario pagina;
    const char *campo;
    int miembro;
} kEsperados[] = {
    {"Solicitud · NIF: Se debe intorducir un CIF válido.", TCuestionario::Solicitud, "txtCIF", 0},
    {"Solicitud · Representante 2 · NIF: Debe introducir un NIF válido.", TCuestionario::Solicitud, "txtR2NIF", 0},
    {"Datos del Solicitante · TELÉFONO: El número de teléfono debe tener al menos 9 dígitos",
     TCuestionario::Solicitante, "txtTelefono", 0},
    {"Datos del Solicitante · EMPRESAS: La suma de la Composición de los Órganos de Gobierno ha de ser igual al "
     "100%.",
     TCuestionario::Solicitante, "txtCOEmpresas", 0},
    {"Datos de los Miembros · Miembro 2 (SOCIO 2) · TELÉFONO: El teléfono de contacto es obligatorio.",
     TCuestionario::Miembros, "txtTelefono", 2},
    {"Datos de los Miembros · Miembro 5 (SOCIO 5) · NIF: Ya existe un miembro con el mismo NIF (miembro #1)",
     TCuestionario::Miembros, "txtCIF", 5},
};

class ProblemasTest : public ShellTest
{
protected:
    // Loads the application from its data file, as the load command does.
    void Cargar(const TDatosZOV &zov)
    {
        TDatosRegistroZOV datos;
        datos.ZOV = zov;
        QDir().mkpath(GetDataPath());
        datos.SaveToFile(DataFile(zov.Solicitud.Entidad.RazonSocial), kDataFilePassPhrase);
        AbrirEnLista(zov.Solicitud.Entidad.RazonSocial);
        Click("tbLoad");
        _prompts.TakeDialogs();
        TakeStatus();
    }
    TPanelProblemas &Panel() const { return Principal().PanelProblemas(); }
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
    QStringList Lineas() const
    {
        QStringList lineas;
        for (const TProblema &p : Panel().Problemas())
            lineas.append(DescribirProblema(p));
        return lineas;
    }
    QWidget *Pagina(const TEsperado &e) const
    {
        const std::array<QWidget *, 3> paginas{V().FSolicitud, V().FSolicitante, V().FMiembros};
        return paginas[int(e.pagina)];
    }
    QWidget *CampoDe(const TEsperado &e) const { return Pagina(e)->findChild<QWidget *>(QString::fromLatin1(e.campo)); }
    // The keyboard is in the field, on its page and member, in view.
    void ExpectEn(const TEsperado &e)
    {
        SCOPED_TRACE(e.linea.toStdString());
        EXPECT_EQ(PaginaVisible(), Pagina(e));
        if (e.miembro) {
            EXPECT_EQ(V().FMiembros->GetIndex(), e.miembro);
        }
        QWidget *campo = CampoDe(e);
        QTRY_COMPARE(QApplication::focusWidget(), campo);
        EXPECT_FALSE(campo->visibleRegion().isEmpty()) << "scrolled into view";
    }
    static bool Marcado(const QWidget *campo) { return campo->property(kPropiedadProblema).toBool(); }
};

TEST_F(ProblemasTest, TheListHoldsEveryProblemInTheChecksOrderAndTheFirstIsTheChecks)
{
    Cargar(ConFallos());
    EXPECT_FALSE(Panel().isVisible()) << "hidden until asked for";
    Accion("mnuProblemas")->trigger();
    ASSERT_TRUE(Panel().isVisible());
    QStringList esperadas;
    for (const TEsperado &e : kEsperados)
        esperadas.append(e.linea);
    EXPECT_EQ(Lineas(), esperadas);
    EXPECT_EQ(Panel().windowTitle(), QStringLiteral("Problemas (6)"));
    // The list's columns: questionnaire, member, field, message.
    const QAbstractItemModel *modelo = Panel().Lista()->model();
    EXPECT_EQ(modelo->index(4, 0).data().toString(), QStringLiteral("Datos de los Miembros"));
    EXPECT_EQ(modelo->index(4, 1).data().toString(), QStringLiteral("Miembro 2 (SOCIO 2)"));
    EXPECT_EQ(modelo->index(4, 2).data().toString(), QStringLiteral("TELÉFONO"));
    EXPECT_EQ(modelo->index(4, 3).data().toString(), QStringLiteral("El teléfono de contacto es obligatorio."));
    EXPECT_TRUE(Panel().Lista()->hasFocus()) << "asked for, the list has the keyboard";

    // The check command stops where the list begins.
    Click("tbCheck");
    EXPECT_EQ(_prompts.TakeMessages(), QList{Warning(QStringLiteral("Se debe intorducir un CIF válido."))});
    ExpectEn(kEsperados[0]);
}

// The list is built from the pages as they stand and changes nothing: not the
// records, not a box (text, cursor, selection), not the working list, the
// member shown, the focus, a page's Modified or the pending changes; also
// when the member shown has edits not yet written back and a box of another
// page holds blanks the check would trim.
TEST_F(ProblemasTest, BuildingTheListChangesNothing)
{
    Cargar(ConFallos());
    Click("tbSolicitud");
    Escribir(V().FSolicitud, "txtRazonSocial", QStringLiteral("  ACME  "));
    VerPagina("tbMiembros");
    V().FMiembros->SetIndex(5);
    Escribir(V().FMiembros, "txtDomicilio", QString());
    const auto estado = [this] {
        return std::tuple(EstadoDe(*V().FSolicitud, Principal().CurrentZOV()),
                          EstadoDe(*V().FSolicitante, Principal().CurrentZOV()),
                          EstadoDe(*V().FMiembros, Principal().CurrentZOV()), Principal().HayCambiosPendientes());
    };
    const auto antes = estado();

    const QList<TProblema> problemas = ProblemasSolicitud(*V().FSolicitud, *V().FSolicitante, *V().FMiembros);
    EXPECT_EQ(problemas.size(), qsizetype(std::size(kEsperados)) + 1) << "the member's empty address counts";
    // And so through the panel, which follows every settled change.
    Panel().show();
    emit V().FMiembros->VistaCambiada();
    EXPECT_EQ(Panel().Problemas(), problemas);

    const auto despues = estado();
    ExpectIgual(std::get<0>(antes), std::get<0>(despues));
    ExpectIgual(std::get<1>(antes), std::get<1>(despues));
    ExpectIgual(std::get<2>(antes), std::get<2>(despues));
    EXPECT_EQ(std::get<3>(antes), std::get<3>(despues));
}

TEST_F(ProblemasTest, F8AndShiftF8TakeTheKeyboardToEachProblemInTurnWrappingRound)
{
    Cargar(ConFallos());
    // From anywhere: here the second page, no problem's field.
    Click("tbSolicitante");
    for (const TEsperado &e : kEsperados) {
        Pulsar(Qt::Key_F8);
        ExpectEn(e);
    }
    EXPECT_TRUE(Panel().isVisible()) << "F8 shows the list";
    Pulsar(Qt::Key_F8);
    ExpectEn(kEsperados[0]);
    Pulsar(Qt::Key_F8, Qt::ShiftModifier);
    ExpectEn(std::end(kEsperados)[-1]);
    Pulsar(Qt::Key_F8, Qt::ShiftModifier);
    ExpectEn(std::end(kEsperados)[-2]);
    // The list follows: its chosen row is the problem the keyboard is at.
    EXPECT_EQ(Panel().Lista()->currentIndex().row(), int(std::size(kEsperados)) - 2);
}

TEST_F(ProblemasTest, EnterOnARowOfTheListGoesToItsField)
{
    Cargar(ConFallos());
    for (int fila : {4, 2, 5, 0}) {
        Accion("mnuProblemas")->trigger();
        QTreeView *lista = Panel().Lista();
        ASSERT_TRUE(lista->hasFocus());
        while (lista->currentIndex().row() < fila)
            Pulsar(Qt::Key_Down);
        while (lista->currentIndex().row() > fila)
            Pulsar(Qt::Key_Up);
        Pulsar(Qt::Key_Return);
        ExpectEn(kEsperados[fila]);
    }
}

// A problem fixed and left is gone, and the next F8 goes on from where it was.
TEST_F(ProblemasTest, FixingAProblemAndLeavingTheFieldTakesItOffTheList)
{
    Cargar(ConFallos());
    Pulsar(Qt::Key_F8);
    ExpectEn(kEsperados[0]);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("G87654323"));
    Pulsar(Qt::Key_F8);
    ExpectEn(kEsperados[1]);
    EXPECT_EQ(Panel().windowTitle(), QStringLiteral("Problemas (5)"));
    EXPECT_FALSE(Lineas().contains(kEsperados[0].linea));
}

TEST_F(ProblemasTest, MarksShowWithTheListFollowTheFieldsAndGoWithTheList)
{
    Cargar(ConFallos());
    QWidget *cif = CampoDe(kEsperados[0]);
    QWidget *nif2 = CampoDe(kEsperados[1]);
    QWidget *nombre = Campo(V().FSolicitud, "txtRazonSocial");
    nif2->setToolTip(QStringLiteral("Su propia ayuda"));
    nif2->setAccessibleDescription(QStringLiteral("Su propia descripción"));
    EXPECT_FALSE(Marcado(cif)) << "no marks without the list";

    Accion("mnuProblemas")->trigger();
    for (QWidget *campo : {cif, nif2}) {
        EXPECT_TRUE(Marcado(campo)) << campo->objectName().toStdString();
        EXPECT_NE(campo->findChild<QAction *>(QStringLiteral("actProblema")), nullptr) << "a sign in the box";
    }
    EXPECT_EQ(nif2->toolTip(), QStringLiteral("Debe introducir un NIF válido."));
    EXPECT_EQ(nif2->accessibleDescription(), QStringLiteral("Debe introducir un NIF válido."));
    EXPECT_FALSE(Marcado(nombre));
    EXPECT_EQ(nombre->findChild<QAction *>(QStringLiteral("actProblema")), nullptr);

    // Fixed and left: the field's own tooltip and description come back.
    Pulsar(Qt::Key_F8);
    Pulsar(Qt::Key_F8);
    ExpectEn(kEsperados[1]);
    QTest::keyClicks(nif2, QStringLiteral("12345678Z"));
    EXPECT_TRUE(Marcado(nif2)) << "until the field is left";
    Pulsar(Qt::Key_Tab);
    EXPECT_FALSE(Marcado(nif2));
    EXPECT_EQ(nif2->findChild<QAction *>(QStringLiteral("actProblema")), nullptr);
    EXPECT_EQ(nif2->toolTip(), QStringLiteral("Su propia ayuda"));
    EXPECT_EQ(nif2->accessibleDescription(), QStringLiteral("Su propia descripción"));

    // The members page marks the member on show.
    QWidget *telefono = Campo(V().FMiembros, "txtTelefono");
    VerPagina("tbMiembros");
    EXPECT_FALSE(Marcado(telefono)) << "member 1 has its telephone";
    Click("sbNext");
    EXPECT_TRUE(Marcado(telefono));
    EXPECT_EQ(telefono->toolTip(), QStringLiteral("El teléfono de contacto es obligatorio."));
    Click("sbNext");
    EXPECT_FALSE(Marcado(telefono));

    // Escape in the list hides it, and the marks go with it.
    Accion("mnuProblemas")->trigger();
    Pulsar(Qt::Key_Escape);
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_FALSE(Marcado(cif));
    EXPECT_EQ(cif->toolTip(), QString());
}

// The list follows what changes the problems: a member added or removed, a
// load, the clear command.
TEST_F(ProblemasTest, TheListFollowsMembersAddedAndRemovedLoadsAndClearing)
{
    CargarEjemplo(kValida);
    Accion("mnuProblemas")->trigger();
    EXPECT_EQ(Panel().windowTitle(), QStringLiteral("Problemas (0)"));
    EXPECT_TRUE(Panel().findChild<QLabel *>(QStringLiteral("lblSinProblemas"))->isVisible());

    VerPagina("tbMiembros");
    Click("sbAdd");
    EXPECT_EQ(Panel().Cuantos(), 8) << "an empty member fails all its rules but the name's length and the "
                                       "repeated number";
    _prompts.AnswerMessage(TMsgResult::Yes);
    Click("sbRemove");
    EXPECT_EQ(_prompts.TakeMessages().size(), 1);
    EXPECT_EQ(Panel().Cuantos(), 0);

    _prompts.AnswerMessage(TMsgResult::No);
    Cargar(ConFallos());
    EXPECT_EQ(_prompts.TakeMessages(), QList{PreguntaGuardar()});
    EXPECT_EQ(Panel().Cuantos(), int(std::size(kEsperados)));

    _prompts.AnswerMessage(TMsgResult::Ok);
    Click("tbClean");
    _prompts.TakeMessages();
    ASSERT_FALSE(Panel().Problemas().isEmpty());
    EXPECT_EQ(Panel().Problemas().last().mensaje,
              QStringLiteral("Debe rellenar los cuestionarios de datos de los miembros de la ZOV"));
}

} // namespace
