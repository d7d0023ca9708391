// SPDX-License-Identifier: EUPL-1.2
// The applicant page's figures: the percentage corrections, the grids with
// their totals and year shifts, and the copy of the figures to and from the model.
#include "Foco.h"
#include "PaginaFixture.h"
#include "Regional.h"
#include "USolicitante.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <limits>

namespace {

// The error box of a page's own message (MsgError), under the kind's title.
TScriptedPrompts::TShownMessage CajaError(const QString &text)
{
    // Builds the record that _prompts is compared against for one error message: the error kind, a
    // lone Ok button and the exact text. A test therefore fails on a wrong kind or a wrong button
    // as well as on wrong wording.
    return Box(TMsgKind::Error, TMsgButtons::Ok, text);
}

// The backward shift's confirmation, asked by sbAnioMenos. Tests compare it word for word with
// what the page showed, so it must match the page's text exactly. kMas below is the forward
// shift's, asked by both forward buttons.
const QString kMenos = QStringLiteral("Esta acción borrará los datos de la última anualidad. ¿Desea continuar?");
const QString kMas = QStringLiteral("Esta acción borrará los datos de la primera anualidad. ¿Desea continuar?");

// Fixture for the applicant page's figures. Each helper reaches boxes by object name, so renaming
// a widget in the page breaks these tests.
class CifrasTest : public PaginaTest<TFSolicitante>
{
protected:
    // Sets a comma decimal mark and a dot grouping mark for the fixture's lifetime. The expected
    // texts here rely on them: 12,5 for a share with decimals and 1.234 for a grouped total.
    const Regional::ScopedSeparators _espanol{u',', u'.'};

    // Returns the applicant part of the fixture's data by reference, so asserts read exactly what
    // ApplyChanges or the check wrote into the model.
    TDatosSolicitante &Modelo() { return _datos.ZOV.Solicitante; }
    // Types into a box and leaves it with Tab.
    void Dejar(const QString &caja, const QString &texto)
    {
        // The Tab that follows is what makes the box run its exit handler in these tests. Escribir
        // alone leaves the text as typed, as txtA1POtros shows in the column-total test.
        Escribir(caja, texto);
        Tabular();
    }
    // Reads the boxes in the order given, so a comparison with kFondos is ordered as European
    // share, rest, national share.
    QStringList Textos(const QStringList &cajas) const
    {
        QStringList textos;
        for (const QString &caja : cajas)
            textos.append(Texto(caja));
        return textos;
    }
    // Fills %1 in the pattern with 1 to 4 and reads each caption, giving the four years from left
    // to right. Each widget so named is expected to be a QLabel.
    QStringList Anios(const char *patron) const
    {
        QStringList anios;
        for (int c = 1; c <= 4; ++c)
            anios.append(qobject_cast<QLabel *>(Widget(QString::fromLatin1(patron).arg(c)))->text());
        return anios;
    }
    // One year column c of both grids as six texts: the four staff rows, then the Terrenos and
    // GPersonal rows of the expense grid. A shifted column can then be compared whole, and an
    // emptied one equals six "0" texts.
    QStringList Columna(int c) const
    {
        QStringList textos;
        for (const char *fila : {"txtA%1Direccion", "txtA%1Produccion", "txtA%1Innovacion", "txtA%1POtros",
                                 "txtA%1Terrenos", "txtA%1GPersonal"})
            textos.append(Texto(QString::fromLatin1(fila).arg(c)));
        return textos;
    }
};

// The three fund shares in the order that every expected list in the funds tests uses: European,
// rest, national.
const QStringList kFondos{"txtFondosUE", "txtFondosResto", "txtFondosSP"};

// --- Origin of funds and financing ----------------------------------------------

TEST_F(CifrasTest, TheEuropeanShareWinsOverTheRestAndTheNationalShareTakesWhatIsLeft)
{
    Cargar(ExampleApplication());
    // In each case the rest is planted directly, then the European share is typed and left. The
    // handler keeps the European share within 0..100, cuts the rest so the two stay within 100,
    // and gives the national share what is left. UE 80 with rest 50 gives 80, 20, 0; UE 150 gives
    // 100, 0, 0. UE 0 with rest -5 keeps -5 and gives 105; UE -20 becomes 0 and leaves 90.
    const struct
    {
        const char *ue;
        const char *resto;
        QStringList esperado; // UE, rest, national
    } casos[] = {{"30", "50", {"30", "50", "20"}}, {"80", "50", {"80", "20", "0"}}, {"100", "50", {"100", "0", "0"}},
                 {"150", "5", {"100", "0", "0"}},  {"0", "-5", {"0", "-5", "105"}}, {"-20", "10", {"0", "10", "90"}}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ue);
        // The focus first goes to a box without an exit handler, so planting the rest's text runs
        // no funds handler; only leaving the European share does.
        Enfocar(QStringLiteral("txtActividad"));
        Caja(QStringLiteral("txtFondosResto"))->setText(QString::fromLatin1(caso.resto));
        Dejar(QStringLiteral("txtFondosUE"), QString::fromLatin1(caso.ue));
        EXPECT_EQ(Textos(kFondos), caso.esperado);
    }
    // The last case leaves rest 10 and national 90, and ApplyChanges copies those into the model
    // as amounts.
    Pag().ApplyChanges();
    EXPECT_EQ(Modelo().OrigenPatrimonio.Nacional, Currency::FromInt(90));
    EXPECT_EQ(Modelo().OrigenPatrimonio.Resto, Currency::FromInt(10));
}

// The funds' handler rewrites the share the user arrives in from the other
// one: what they type there replaces it all the same.
struct TCasoLlegada
{
    const char *caso;
    const char *desde;
    const char *escrito;
    // Pressed once to leave desde, which runs the funds handler and lands in the other share. It
    // is pressed again after typing, to leave that share.
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    // Typed into the share the focus reached. The expected lists show it replaces that box's whole
    // text: the result is 7, not 107 or 710.
    const char *tecleado;
    QStringList esperado; // UE, rest, national
};

using ::PrintTo;

class LlegadaTest : public CifrasTest, public ::testing::WithParamInterface<TCasoLlegada>
{
};

TEST_P(LlegadaTest, WhatTheUserTypesReplacesTheShareTheHandlerRewrote)
{
    const TCasoLlegada &c = GetParam();
    Cargar(ExampleApplication()); // UE 30, rest 10, national 60
    Escribir(QString::fromLatin1(c.desde), QString::fromLatin1(c.escrito));
    // The focus is read afresh for each step because each key press moves it. Return moves on like
    // Tab and Shift+Return moves back like Shift+Tab, as the intro cases show by reaching the same
    // boxes.
    QTest::keyClick(QApplication::focusWidget(), c.tecla, c.modificadores);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.tecleado));
    QTest::keyClick(QApplication::focusWidget(), c.tecla, c.modificadores);
    EXPECT_EQ(Textos(kFondos), c.esperado);
}

// Worked from the example's 30, 10, 60: UE 20 then rest 7 gives 20, 7, 73; rest 40 then UE 10
// gives 10, 40, 50; UE 25 then rest 5 gives 25, 5, 70; rest 20 then UE 50 gives 50, 20, 30.
INSTANTIATE_TEST_SUITE_P(
    Cifras, LlegadaTest,
    ::testing::Values(
        TCasoLlegada{"tab", "txtFondosUE", "20", Qt::Key_Tab, {}, "7", {"20", "7", "73"}},
        TCasoLlegada{"shiftTab", "txtFondosResto", "40", Qt::Key_Backtab, Qt::ShiftModifier, "10", {"10", "40", "50"}},
        TCasoLlegada{"intro", "txtFondosUE", "25", Qt::Key_Return, {}, "5", {"25", "5", "70"}},
        TCasoLlegada{
            "shiftIntro", "txtFondosResto", "20", Qt::Key_Return, Qt::ShiftModifier, "50", {"50", "20", "30"}}),
    NombreDelCaso);

// The check runs the exit handler of the share the user is in, which rewrites
// it, and stops at the companies' share: what the user types there replaces it.
struct TCasoComprobacion
{
    const char *caso;
    // The governing-body box the user is in when the check runs. escrito is typed into it without
    // leaving; tecleado is what the user then types into the companies' share.
    const char *enfocada;
    const char *escrito;
    const char *tecleado;
};

class ComprobacionTest : public CifrasTest, public ::testing::WithParamInterface<TCasoComprobacion>
{
};

TEST_P(ComprobacionTest, WhatTheUserTypesReplacesTheShareTheCheckStoppedAt)
{
    const TCasoComprobacion &c = GetParam();
    Cargar(ExampleApplication());
    // Planted without handlers, so the three shares start at 60 + 38 + 2 = 100.
    for (const auto &[caja, valor] : {std::pair{"txtCOEmpresas", "60"}, {"txtCOSocios", "38"}, {"txtCOOtros", "2"}})
        Caja(QString::fromLatin1(caja))->setText(QString::fromLatin1(valor));
    // Typing escrito breaks the sum: socios 50 gives 60 + 50 + 2 = 112, otros 10 gives 60 + 38 +
    // 10 = 108, and empresas 50 gives 90.
    Escribir(QString::fromLatin1(c.enfocada), QString::fromLatin1(c.escrito));
    // The check is expected to stop at the companies' share whichever box was focused, after that
    // box's exit handler has run.
    QWidget *campo = Pag().ValidateView();
    ASSERT_EQ(campo, Widget(QStringLiteral("txtCOEmpresas")));
    EnfocarCampo(campo);
    // tecleado must replace the companies' text so the sum returns to 100: 48 + 50 + 2, 52 + 38 +
    // 10, or 60 + 38 + 2.
    QTest::keyClicks(campo, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(Texto("txtCOEmpresas"), QString::fromLatin1(c.tecleado));
    EXPECT_EQ(Pag().ValidateView(), nullptr) << Pag().MsgError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cifras, ComprobacionTest,
                         ::testing::Values(TCasoComprobacion{"empresas", "txtCOEmpresas", "50", "60"},
                                           TCasoComprobacion{"socios", "txtCOSocios", "50", "48"},
                                           TCasoComprobacion{"otros", "txtCOOtros", "10", "52"}),
                         NombreDelCaso);

// Whichever of the ten boxes bound to the funds handler is left, a European
// share that is no whole number brings the error box and changes nothing.
TEST_F(CifrasTest, AEuropeanShareThatIsNoWholeNumberBringsAnErrorBoxAndChangesNothing)
{
    Cargar(ExampleApplication());
    // Each of these boxes runs the funds handler when left, and that handler reads the European
    // share. The three invalid texts are an empty box, a lone minus sign, and a minus sign inside
    // a number.
    for (const char *nombre :
         {"txtFondosUE", "txtFondosResto", "txtFinanciacionPrivada", "txtFacturacion", "txtFacturacionPIB",
          "txtMCEmpresas", "txtMCFacturacion", "txtMCEmpleo", "txtMCPIB", "txtMCPYMES"}) {
        for (const char *ue : {"", "-", "1-2"}) {
            SCOPED_TRACE(std::string(nombre) + " " + ue);
            // From a box without exit handler, with a valid share meanwhile.
            Caja(QStringLiteral("txtFondosUE"))->setText(QStringLiteral("15"));
            // The invalid text goes in after the focus has left the European share, so no handler
            // sees it until the named box is left.
            Enfocar(QStringLiteral("txtActividad"));
            Caja(QStringLiteral("txtFondosUE"))->setText(QString::fromLatin1(ue));
            // Snapshot taken with the invalid text in place: the error must leave all three shares
            // exactly like this.
            const QStringList antes = Textos(kFondos);
            Enfocar(QString::fromLatin1(nombre));
            Tabular();
            // One error box, quoting the offending text between « and », even when that text is
            // empty.
            EXPECT_EQ(_prompts.TakeMessages(),
                      QList{CajaError(QStringLiteral("«%1» no es un número entero válido.").arg(ue))});
            EXPECT_EQ(Textos(kFondos), antes);
        }
    }
}

TEST_F(CifrasTest, ThePublicFinancingIsClampedAndThePrivateOneIsTheRest)
{
    TDatosZOV zov = ExampleApplication();
    zov.Solicitante.OrigenPatrimonio.FinanciacionPublica = Currency();
    zov.Solicitante.OrigenPatrimonio.FinanciacionPrivada = Currency();
    Cargar(zov);
    EXPECT_EQ(Pag().ValidateView(), Widget(QStringLiteral("txtFinanciacionPublica"))) << "0 and 0 are not 100";

    const QStringList financiacion{"txtFinanciacionPublica", "txtFinanciacionPrivada"};
    // Leaving public financing clamps it to 0..100 and sets private financing to 100 minus it: 0
    // gives 100, 130 becomes 100 with 0, and 25 gives 75.
    Dejar(QStringLiteral("txtFinanciacionPublica"), QStringLiteral("0"));
    EXPECT_EQ(Textos(financiacion), QStringList({"0", "100"}));
    EXPECT_EQ(Pag().ValidateView(), nullptr) << Pag().MsgError().toStdString();
    Dejar(QStringLiteral("txtFinanciacionPublica"), QStringLiteral("130"));
    EXPECT_EQ(Textos(financiacion), QStringList({"100", "0"}));
    Dejar(QStringLiteral("txtFinanciacionPublica"), QStringLiteral("25"));
    EXPECT_EQ(Textos(financiacion), QStringList({"25", "75"}));
    // An invalid text brings the error box and rewrites neither box: the minus sign stays and
    // private financing keeps 75.
    Dejar(QStringLiteral("txtFinanciacionPublica"), QStringLiteral("-"));
    EXPECT_EQ(_prompts.TakeMessages(), QList{CajaError(QStringLiteral("«-» no es un número entero válido."))});
    EXPECT_EQ(Textos(financiacion), QStringList({"-", "75"}));
}

TEST_F(CifrasTest, AGoverningBodyShareIsClampedWhenLeftAndOnlyTheCheckWantsTheSumOf100)
{
    Cargar(ExampleApplication());
    // Leaving a governing share clamps only that share to 0..100, 250 to 100 and -7 to 0, without
    // touching the others. An empty text brings the error box and stays empty.
    Dejar(QStringLiteral("txtCOEmpresas"), QStringLiteral("250"));
    EXPECT_EQ(Texto("txtCOEmpresas"), QStringLiteral("100"));
    Dejar(QStringLiteral("txtCOSocios"), QStringLiteral("-7"));
    EXPECT_EQ(Texto("txtCOSocios"), QStringLiteral("0"));
    Dejar(QStringLiteral("txtCOOtros"), QString());
    EXPECT_EQ(_prompts.TakeMessages(), QList{CajaError(QStringLiteral("«» no es un número entero válido."))});
    EXPECT_TRUE(Texto("txtCOOtros").isEmpty());

    // 30 + 30 + 50 = 110 passes every exit handler, but the check stops at the companies' share
    // with the sum message.
    Dejar(QStringLiteral("txtCOOtros"), QStringLiteral("30"));
    Dejar(QStringLiteral("txtCOSocios"), QStringLiteral("30"));
    Dejar(QStringLiteral("txtCOEmpresas"), QStringLiteral("50"));
    QWidget *campo = Pag().ValidateView();
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->objectName(), QStringLiteral("txtCOEmpresas"));
    EXPECT_EQ(Pag().FieldMessage(campo),
              QStringLiteral("La suma de la Composición de los Órganos de Gobierno ha de ser igual al 100%."));
}

TEST_F(CifrasTest, APercentageWithDecimalsShowsThemAndPassesTheWholeNumberRules)
{
    TDatosZOV zov = ExampleApplication();
    // A raw amount that shows as 12,5 on the page. The check accepts it and the model keeps the
    // same raw value, so neither the view nor the check rounds it.
    zov.Solicitante.MasaCritica.Empresas = Currency::FromRaw(125000);
    Cargar(zov);
    EXPECT_EQ(Texto("txtMCEmpresas"), QStringLiteral("12,5"));
    EXPECT_EQ(Pag().ValidateView(), nullptr) << Pag().MsgError().toStdString();
    EXPECT_EQ(Modelo().MasaCritica.Empresas, Currency::FromRaw(125000));
}

// --- The grids ------------------------------------------------------------------

TEST_F(CifrasTest, ColumnTotalsFollowTheBoxesAndGroupThousands)
{
    Cargar(ExampleApplication());
    // Staff column 1 totals 10 + 5 + 0 + 3 = 18. The empty Innovacion counts as 0 and is stored as
    // 0, and the typed but unleft POtros is already counted, so the total follows typing.
    Dejar(QStringLiteral("txtA1Direccion"), QStringLiteral("10"));
    Dejar(QStringLiteral("txtA1Produccion"), QStringLiteral("5"));
    Escribir(QStringLiteral("txtA1Innovacion"), QString());
    Escribir(QStringLiteral("txtA1POtros"), QStringLiteral("3"));
    // Totals are right-aligned in nine characters: seven blanks, then 18.
    EXPECT_EQ(Texto("txtSumaPA1"), QStringLiteral("       18"));

    // Expense column 2 totals 1000 + 200 + 30 + 4 = 1234, shown with dot grouping as "    1.234",
    // still nine characters.
    const char *gastos[] = {"txtA2Terrenos",  "txtA2Equipos",     "txtA2GIOtros",
                            "txtA2GPersonal", "txtA2GMateriales", "txtA2GCOtros"};
    const char *valores[] = {"1000", "200", "30", "4", "0", "0"};
    for (int i = 0; i < 6; ++i)
        Dejar(QString::fromLatin1(gastos[i]), QString::fromLatin1(valores[i]));
    EXPECT_EQ(Texto("txtSumaGC2"), QStringLiteral("    1.234"));
    EXPECT_TRUE(Caja("txtSumaGC2")->isReadOnly());
    Pag().ApplyChanges();
    EXPECT_EQ(Modelo().DesglosePersonalAnual.Anio1.Innovacion, 0);
    EXPECT_EQ(Modelo().DesgloseGastos.Anio2.InversionesActivos.Terrenos, Currency::FromInt(1000));
}

// A column whose sum is past the range of an amount shows the overflow mark,
// not a wrapped or a held figure that would read as a real total.
TEST_F(CifrasTest, AColumnTotalPastTheRangeShowsTheOverflowMark)
{
    Cargar(ExampleApplication());
    // A single 900000000000000 shows as a grouped figure; the assert reads only its leading
    // groups.
    Dejar(QStringLiteral("txtA3Terrenos"), QStringLiteral("900000000000000"));
    EXPECT_TRUE(Texto("txtSumaGC3").startsWith(QStringLiteral("900.000.000.000.")))
        << Texto("txtSumaGC3").toStdString();
    Dejar(QStringLiteral("txtA3Equipos"), QStringLiteral("900000000000000"));
    // A second 900000000000000 makes 1.8e15, past the range: the total shows nine # marks.
    EXPECT_EQ(Texto("txtSumaGC3"), QStringLiteral("#########"));
    // Replacing it with -900000000000000 brings the sum to 0, and a figure shows again.
    Dejar(QStringLiteral("txtA3Equipos"), QStringLiteral("-900000000000000"));
    EXPECT_FALSE(Texto("txtSumaGC3").contains(u'#')) << "back within the range";
}

TEST_F(CifrasTest, LeavingAGridBoxShowsItsNumberInTheShortestForm)
{
    Cargar(ExampleApplication());
    // Leaving a box in either grid shows the shortest integer. Empty, a lone minus or 1-2 fall
    // back to 0, 007 drops its zeros, -0 becomes 0, and -15 keeps its sign.
    const struct
    {
        const char *tecleado;
        const char *queda;
    } casos[] = {{"", "0"}, {"-", "0"}, {"1-2", "0"}, {"007", "7"}, {"-0", "0"}, {"-15", "-15"}};
    for (const auto &caso : casos) {
        Dejar(QStringLiteral("txtA3Terrenos"), QString::fromLatin1(caso.tecleado));
        EXPECT_EQ(Texto("txtA3Terrenos"), QString::fromLatin1(caso.queda)) << caso.tecleado;
        Dejar(QStringLiteral("txtA2Direccion"), QString::fromLatin1(caso.tecleado));
        EXPECT_EQ(Texto("txtA2Direccion"), QString::fromLatin1(caso.queda)) << caso.tecleado;
    }
}

TEST_F(CifrasTest, TheFirstYearsStaffBoxesTakeTwelveCharactersAndTheOthersMore)
{
    Cargar(ExampleApplication());
    // Fourteen characters are typed: a first-year staff box keeps the first twelve, while the
    // column 2 box keeps all fourteen.
    Escribir(QStringLiteral("txtA1Direccion"), QStringLiteral("12345678901234"));
    EXPECT_EQ(Texto("txtA1Direccion"), QStringLiteral("123456789012"));
    Escribir(QStringLiteral("txtA2Direccion"), QStringLiteral("12345678901234"));
    EXPECT_EQ(Texto("txtA2Direccion"), QStringLiteral("12345678901234"));
}

// --- Year shifts ----------------------------------------------------------------

TEST_F(CifrasTest, ShiftingBackMovesBothGridsARightAndKeepsWhatWasJustTyped)
{
    TDatosZOV zov = ExampleApplication();
    // With year 2014 the captions read 2012 to 2015, so the stored year is the third column's.
    zov.Solicitante.ActividadPrincipal.Anio = 2014;
    Cargar(zov);
    const QStringList anios{"2012", "2013", "2014", "2015"};
    EXPECT_EQ(Anios("lblPAnioA%1"), anios);
    EXPECT_EQ(Anios("lblGAAnioA%1"), anios);
    // Typed, not yet left nor copied.
    Escribir(QStringLiteral("txtActividad"), QStringLiteral("NUEVA"));
    Escribir(QStringLiteral("txtA3Direccion"), QStringLiteral("77"));
    const QStringList columnas[] = {Columna(1), Columna(2), Columna(3)};
    // The flag is cleared so the asserts can tell whether the shift itself marks the page.
    Pag().SetModified(false);

    // A cancelled confirmation changes nothing: the captions, the typed 77 and the flag all stay.
    _prompts.AnswerMessage(TMsgResult::Cancel);
    Boton("sbAnioMenos")->click();
    EXPECT_EQ(_prompts.TakeMessages(), QList{Confirm(kMenos)});
    EXPECT_EQ(Anios("lblPAnioA%1"), anios);
    EXPECT_EQ(Texto("txtA3Direccion"), QStringLiteral("77"));
    EXPECT_FALSE(Pag().Modified());

    // Once confirmed, both grids' columns move one to the right, the first becomes six zeros, and
    // the old fourth column is dropped. The 77 typed in column 3 moves to column 4, and NUEVA,
    // never copied, survives. The stored year falls from 2014 to 2013.
    _prompts.AnswerMessage(TMsgResult::Ok);
    Boton("sbAnioMenos")->click();
    EXPECT_EQ(_prompts.TakeMessages(), QList{Confirm(kMenos)});
    EXPECT_EQ(Anios("lblPAnioA%1"), QStringList({"2011", "2012", "2013", "2014"}));
    EXPECT_EQ(Anios("lblGAAnioA%1"), QStringList({"2011", "2012", "2013", "2014"}));
    EXPECT_EQ(Columna(1), QStringList(6, QStringLiteral("0")));
    EXPECT_EQ(Columna(2), columnas[0]);
    EXPECT_EQ(Columna(3), columnas[1]);
    EXPECT_EQ(Columna(4), columnas[2]);
    EXPECT_EQ(Texto("txtA4Direccion"), QStringLiteral("77"));
    EXPECT_EQ(Texto("txtActividad"), QStringLiteral("NUEVA"));
    EXPECT_EQ(Modelo().ActividadPrincipal.Anio, 2013);
    EXPECT_TRUE(Pag().Modified()) << "the shift is an edit to save";
    TakeStatus();
}

TEST_F(CifrasTest, ShiftingForwardFromTheStaffGridMovesBothGridsALeft)
{
    Cargar(ExampleApplication());
    const QStringList columnas[] = {Columna(2), Columna(3), Columna(4)};
    _prompts.AnswerMessage(TMsgResult::Ok);
    // The staff grid's forward button shifts both grids too. Columns move left, the old first
    // column is dropped, and the new fourth column is zeros, with a total of 0 right-aligned in
    // nine characters.
    Boton("sbPAnioMas")->click();
    EXPECT_EQ(_prompts.TakeMessages(), QList{Confirm(kMas)});
    EXPECT_EQ(Anios("lblGAAnioA%1"), QStringList({"2024", "2025", "2026", "2027"}));
    EXPECT_EQ(Columna(1), columnas[0]);
    EXPECT_EQ(Columna(2), columnas[1]);
    EXPECT_EQ(Columna(3), columnas[2]);
    EXPECT_EQ(Columna(4), QStringList(6, QStringLiteral("0")));
    EXPECT_EQ(Texto("txtSumaPA4"), QStringLiteral("        0"));
    TakeStatus();
}

TEST_F(CifrasTest, NoShiftBeyondTheLargestOrTheSmallestYear)
{
    struct Caso
    {
        const char *etiqueta;
        qint32 anio;
        const char *boton;
        QString pregunta;
        QStringList anios;
    };
    constexpr qint32 kMayor = std::numeric_limits<qint32>::max();
    constexpr qint32 kMenor = std::numeric_limits<qint32>::min();
    // At the largest year a forward shift, and at the smallest a backward one, is still asked for
    // but then changes nothing: the stored year, all four columns and the flag stay. The captions
    // show the years beyond qint32's range as text, 2147483648 and -2147483650, without wrapping.
    const Caso casos[] = {
        {"el mayor", kMayor, "sbAnioMas", kMas, {"2147483645", "2147483646", "2147483647", "2147483648"}},
        {"el menor", kMenor, "sbAnioMenos", kMenos, {"-2147483650", "-2147483649", "-2147483648", "-2147483647"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        TDatosZOV zov = ExampleApplication();
        zov.Solicitante.ActividadPrincipal.Anio = caso.anio;
        Cargar(zov);
        const QStringList columnas[] = {Columna(1), Columna(2), Columna(3), Columna(4)};
        _prompts.AnswerMessage(TMsgResult::Ok);
        Boton(caso.boton)->click();
        EXPECT_EQ(_prompts.TakeMessages(), QList{Confirm(caso.pregunta)});
        EXPECT_EQ(Modelo().ActividadPrincipal.Anio, caso.anio);
        EXPECT_EQ(Anios("lblPAnioA%1"), caso.anios);
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(Columna(c), columnas[c - 1]) << "columna " << c;
        EXPECT_FALSE(Pag().Modified());
        TakeStatus();
    }
}

TEST_F(CifrasTest, AShiftWithoutADataObjectAsksAndDoesNothing)
{
    _prompts.AnswerMessage(TMsgResult::Ok);
    // Called straight on a page that was never loaded. The confirmation is still shown, and with
    // no data the shift leaves the flag false.
    Pag().sbAnioMasClick();
    EXPECT_EQ(_prompts.TakeMessages(), QList{Confirm(kMas)});
    EXPECT_FALSE(Pag().Modified());
}

TEST_F(CifrasTest, TabGoesThroughTheFiguresInDisplayOrderAndPassesTheComputedBoxesBy)
{
    Cargar(ExampleApplication());
    // The year buttons are no stops: Space there would ask to drop a year's figures.
    EXPECT_EQ(RecorridoTab(QStringLiteral("txtMCPYMES"), 6),
              QStringList({"txtMCPYMES", "txtCOEmpresas", "txtCOSocios", "txtCOOtros", "txtA1Direccion",
                           "txtA2Direccion", "txtA3Direccion"}));
    // From the last staff box, Tab goes to the fund shares and public financing, passing the
    // national share and private financing by. RecorridoTab returns the start plus the given
    // number of stops, so 4 steps give five names.
    EXPECT_EQ(RecorridoTab(QStringLiteral("txtA4POtros"), 4),
              QStringList({"txtA4POtros", "txtFondosUE", "txtFondosResto", "txtFinanciacionPublica", "txtA1Terrenos"}));
}

} // namespace
