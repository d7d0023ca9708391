// SPDX-License-Identifier: EUPL-1.2
// The field machinery shared by the pages, on a small page of its own: the
// sections' loops and number conversions, repeated rows, the modified flag for
// every kind of field, exit handlers and their guard, a button beside a field,
// initial texts, the validation loop, the grid of rows × columns with its
// totals, and blocks that line up.
#include "ErroresCriticos.h"
#include "FiltrosTeclado.h"
#include "PaginaBase.h"
#include "PaginaFixture.h"
#include "Regional.h"
#include "Reglas.h"
#include "Seccion.h"
#include "ValoresCampo.h"
#include "ZovError.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// One record with a member for each kind of field of the test page; the lambdas of kCampos and
// kFila return references into it.
struct TPrueba
{
    QString nombre;
    // Three rows from the start, so the row lambda's index 0 to 2 is in range.
    QList<QString> filas{QString(), QString(), QString()};
    bool marca = false;
    bool uno = false;
    bool otro = false;
    Currency importe;
    qint32 entero = 0;
    QString lista;
    QString memo;
};

// The list's items; a record value is matched to them without regard to case, so "dos" shows as
// "Dos".
constexpr const char *kElementos[] = {"Uno", "Dos"};

class TPaginaPrueba : public TPaginaBase<TPaginaCuestionario>
{
public:
    explicit TPaginaPrueba(TPrompts &prompts, QWidget *parent = nullptr);

    // Copies the fields into registro, not into the data object, and returns the data object
    // unchanged.
    TDatosRegistroZOV *GetZOV() override
    {
        _seccion.Copiar(registro);
        return Datos();
    }
    // Shows registro with the current repeticiones, so a test changes it before refreshing to
    // shrink the rows.
    void RefreshView() override { _seccion.Mostrar(registro, repeticiones); }
    QWidget *ValidateView() override { return nullptr; }
    QList<TProblema> Problemas() const override { return {}; }
    void CopiarEn(TDatosZOV &) const override {}

    void NombreExit(QWidget *campo)
    {
        // Every run of the handler is recorded, so tests can tell whether a field was left and how
        // often.
        salidas.append(campo->objectName());
        // Upper is on for txtNombre, so typing "falla" leaves "FALLA" in the box and makes the
        // handler throw.
        if (Registro().Texto(campo->objectName()) == QLatin1String("FALLA"))
            throw EZOVError(QStringLiteral("Error: 9999. Fallo de prueba."));
    }

    TPrueba registro;
    // Matches the three rows Filas builds, so RefreshView fills all of them by default.
    int repeticiones = 3;
    QStringList salidas;

private:
    // Holds both the grid of kCampos and the repeated rows of kFila.
    TSeccion<TPaginaPrueba, TPrueba> _seccion;
};

using TCampoPrueba = TCampo<TPaginaPrueba, TPrueba>;

// Each entry pairs a view description with one accessor, and the accessor's kind (texto, importe,
// entero, marca) picks the conversion between box and record; only txtNombre has an exit handler.
const TCampoPrueba kCampos[] = {
    {.v = {.nombre = "txtNombre", .etiqueta = "NOMBRE", .upper = true, .filtro = &kCheckChanges},
     .texto = [](TPrueba &r, int) -> QString & { return r.nombre; },
     .alSalir = &TPaginaPrueba::NombreExit},
    {.v = {.nombre = "txtImporte", .etiqueta = "IMPORTE", .filtro = &kNumericoConSigno, .pos = {1, 0}},
     .importe = [](TPrueba &r, int) -> Currency & { return r.importe; }},
    {.v = {.nombre = "txtEntero", .etiqueta = "ENTERO", .filtro = &kNumericKeyPress, .pos = {1, 1}},
     .entero = [](TPrueba &r, int) -> qint32 & { return r.entero; }},
    {.v = {.tipo = TTipoCampo::Casilla, .nombre = "chkMarca", .etiqueta = "MARCA", .pos = {2, 0}},
     .marca = [](TPrueba &r, int) -> bool & { return r.marca; }},
    {.v = {.tipo = TTipoCampo::Radio, .nombre = "rbUno", .etiqueta = "UNO", .pos = {3, 0}},
     .marca = [](TPrueba &r, int) -> bool & { return r.uno; }},
    {.v = {.tipo = TTipoCampo::Radio, .nombre = "rbOtro", .etiqueta = "OTRO", .pos = {3, 1}},
     .marca = [](TPrueba &r, int) -> bool & { return r.otro; }},
    {.v =
         {.tipo = TTipoCampo::Lista, .nombre = "cmbLista", .etiqueta = "LISTA", .elementos = kElementos, .pos = {4, 0}},
     .texto = [](TPrueba &r, int) -> QString & { return r.lista; }},
    {.v = {.tipo = TTipoCampo::Memo, .nombre = "txtMemo", .etiqueta = "MEMO", .maxLength = 5, .pos = {5, 0}},
     .texto = [](TPrueba &r, int) -> QString & { return r.memo; }},
};

// %1 is replaced by the row number from 1, while the lambda receives it from 0: txtF3 shows
// filas[2].
const TCampoPrueba kFila[] = {
    {.v = {.nombre = "txtF%1", .etiqueta = "FILA", .filtro = &kCheckChanges},
     .texto = [](TPrueba &r, int n) -> QString & { return r.filas[n]; }},
};

TPaginaPrueba::TPaginaPrueba(TPrompts &prompts, QWidget *parent)
    : TPaginaBase(prompts, QStringLiteral("Prueba"), QStringLiteral("PRUEBA"), parent),
      _seccion(*this, QStringLiteral("SECCIÓN"))
{
    // The grid is laid out before the rows.
    _seccion.Rejilla(kCampos);
    _seccion.Filas(kFila, 3);
    // Enabled though no data object is set, since most tests never call Cargar.
    setEnabled(true);
}

class MaquinariaTest : public PaginaTest<TPaginaPrueba>
{
};

TEST_F(MaquinariaTest, TheLoopsShowAndCopyEveryKindOfFieldThroughOneConversion)
{
    // Comma as decimal and dot as grouping for the whole test, which the expected texts assume.
    const Regional::ScopedSeparators espanol(u',', u'.');
    // Values in the order TPrueba declares its members: name, rows, marca, uno, otro, amount,
    // integer, list, memo.
    Pag().registro = {QStringLiteral("ACME"),
                      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                      true,
                      false,
                      true,
                      Currency::FromRaw(12345000),
                      42,
                      QStringLiteral("dos"),
                      QStringLiteral("línea")};
    Pag().RefreshView();
    // FromRaw(12345000) holds four decimals, 1234.5, shown with the trailing zeros dropped.
    EXPECT_EQ(Texto(QStringLiteral("txtImporte")), QStringLiteral("1234,5"));
    EXPECT_EQ(Texto(QStringLiteral("txtEntero")), QStringLiteral("42"));
    EXPECT_EQ(Texto(QStringLiteral("cmbLista")), QStringLiteral("Dos")) << "items match without regard to case";
    EXPECT_EQ(Texto(QStringLiteral("txtF3")), QStringLiteral("c"));
    EXPECT_TRUE(Boton(QStringLiteral("rbOtro"))->isChecked());
    // Filling the boxes from the record does not count as the user's edit.
    EXPECT_FALSE(Pag().Modified()) << "what the program writes is no edit";

    // Texts that are no numbers read as 0; a grouped number is no number.
    Caja(QStringLiteral("txtImporte"))->setText(QStringLiteral("1.234,5"));
    Caja(QStringLiteral("txtEntero"))->setText(QStringLiteral("4,5"));
    Pag().GetZOV();
    // The amount box's "1.234,5" has a grouping dot and the integer box's "4,5" a fraction, so
    // both read back as zero.
    EXPECT_EQ(Pag().registro.importe, Currency());
    EXPECT_EQ(Pag().registro.entero, 0);
    EXPECT_EQ(Pag().registro.lista, QStringLiteral("Dos"));
    EXPECT_EQ(Pag().registro.memo, QStringLiteral("línea"));
    Caja(QStringLiteral("txtImporte"))->setText(QStringLiteral("-0,5"));
    Pag().GetZOV();
    // A negative fraction converts: -0,5 is raw -5000 at four decimals.
    EXPECT_EQ(Pag().registro.importe, Currency::FromRaw(-5000));
}

TEST_F(MaquinariaTest, RepetitionsTheModelLacksAreEmptied)
{
    Pag().registro.filas = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    Pag().RefreshView();
    Pag().repeticiones = 1;
    Pag().RefreshView();
    // After the shrink to one repetition, rows 2 and 3 are emptied rather than left showing b and
    // c.
    EXPECT_EQ(Texto(QStringLiteral("txtF1")), QStringLiteral("a"));
    EXPECT_EQ(Texto(QStringLiteral("txtF2")), QString());
    EXPECT_EQ(Texto(QStringLiteral("txtF3")), QString());
}

TEST_F(MaquinariaTest, EveryChoiceOfTheUserIsAnEditAndRadiosExcludeEachOther)
{
    Pag().RefreshView();
    // Records each Editada signal, to check that every edit is announced and not only the first.
    QSignalSpy ediciones(&Pag(), &TVistaPagina::Editada);
    const auto edita = [&](const char *que, const std::function<void()> &accion) {
        // Each action starts from a clear flag and an empty spy, so the checks below see only what
        // that action did.
        Pag().SetModified(false);
        ediciones.clear();
        accion();
        EXPECT_TRUE(Pag().Modified()) << que;
        EXPECT_FALSE(ediciones.isEmpty()) << que << " is told";
    };
    edita("tick box", [this] { Boton(QStringLiteral("chkMarca"))->click(); });
    edita("radio", [this] { Boton(QStringLiteral("rbUno"))->click(); });
    edita("list", [this] { Elegir(QStringLiteral("cmbLista"), QStringLiteral("Uno")); });
    edita("memo", [this] { Teclear(QStringLiteral("txtMemo"), QStringLiteral("x")); });
    edita("number", [this] { Teclear(QStringLiteral("txtImporte"), QStringLiteral("-1")); });
    // The flag set by the page's own code for the user also counts and is announced.
    edita("the page's own change for the user", [this] { Pag().SetModified(true); });

    // Every edit is told, not only the first of a modified page.
    const qsizetype antes = ediciones.count();
    Teclear(QStringLiteral("txtImporte"), QStringLiteral("2"));
    Boton(QStringLiteral("chkMarca"))->click();
    // Two edits to an already modified page give at least two more signals.
    EXPECT_GE(ediciones.count(), antes + 2);

    // What the program writes, and clearing the flag, are no edits.
    ediciones.clear();
    Pag().SetModified(false);
    // Text put by PonerTexto and a refresh come from the program, so neither marks the page nor
    // signals.
    PonerTexto(Widget(QStringLiteral("txtNombre")), QStringLiteral("PROGRAMA"));
    Pag().RefreshView();
    EXPECT_EQ(ediciones.count(), 0);

    Boton(QStringLiteral("rbOtro"))->click();
    EXPECT_FALSE(Boton(QStringLiteral("rbUno"))->isChecked());
    // A second click (a double click, Space) on the chosen radio leaves it chosen.
    QTest::mouseDClick(Boton(QStringLiteral("rbOtro")), Qt::LeftButton);
    QTest::keyClick(Boton(QStringLiteral("rbOtro")), Qt::Key_Space);
    EXPECT_TRUE(Boton(QStringLiteral("rbOtro"))->isChecked());
    Boton(QStringLiteral("rbOtro"))->setChecked(false);
    // Unchecking by code is allowed, leaving neither radio chosen.
    EXPECT_FALSE(Boton(QStringLiteral("rbUno"))->isChecked() || Boton(QStringLiteral("rbOtro"))->isChecked())
        << "both may be clear";
}

TEST_F(MaquinariaTest, AMemoKeepsToItsLengthAndALabelNamesEveryField)
{
    Teclear(QStringLiteral("txtMemo"), QStringLiteral("abcdefgh"));
    // maxLength is 5 for txtMemo, so typing eight letters keeps the first five.
    EXPECT_EQ(Texto(QStringLiteral("txtMemo")), QStringLiteral("abcde"));
    // Typed or pasted anywhere in a full memo, the text past the limit is what
    // went in: the end of the text already there stays.
    auto *memo = qobject_cast<QPlainTextEdit *>(Widget(QStringLiteral("txtMemo")));
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, QStringLiteral("XY"));
    // Keys typed at the start of a full memo are dropped; nothing already there moves out.
    EXPECT_EQ(Texto(QStringLiteral("txtMemo")), QStringLiteral("abcde"));
    memo->setPlainText(QStringLiteral("ab"));
    memo->moveCursor(QTextCursor::Start);
    memo->insertPlainText(QStringLiteral("1234"));
    // Inserting "1234" before "ab" would make six characters, one too many, so the insert is cut
    // to "123", giving "123ab".
    EXPECT_EQ(Texto(QStringLiteral("txtMemo")), QStringLiteral("123ab"));
    // Each field, rows included, must have a label whose buddy it is.
    for (const char *campo : {"txtNombre", "txtImporte", "cmbLista", "txtMemo", "txtF1"})
        EXPECT_TRUE(TieneEtiqueta(Widget(QString::fromLatin1(campo)))) << campo;
    // A repeated row's accessible name is the row's label followed by its number.
    EXPECT_EQ(Widget(QStringLiteral("txtF2"))->accessibleName(), QStringLiteral("FILA 2"));
}

TEST_F(MaquinariaTest, AFieldIsLeftForAnotherFieldButNotForAnotherWindowNorWhenHidden)
{
    Teclear(QStringLiteral("txtNombre"), QStringLiteral("a"));
    // A second top-level window takes the activation; losing the focus to it must not run
    // txtNombre's exit handler.
    QWidget otra;
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    EXPECT_TRUE(Pag().salidas.isEmpty()) << "another window took the focus";
    Pagina()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Pagina()->window()));
    // The focus comes back to the same field once the page's window is active again.
    QTRY_COMPARE(Enfocado(), QStringLiteral("txtNombre"));
    EXPECT_TRUE(Pag().salidas.isEmpty()) << "coming back is no leaving";
    Tabular();
    // Tab to the next field is a real leaving, so the handler runs exactly once.
    EXPECT_EQ(Pag().salidas, QStringList{QStringLiteral("txtNombre")});

    // Hiding runs the handler of the focused field once (FormHide), not again
    // when the hidden field loses the focus.
    Pag().SetZOV(&_datos);
    Enfocar(QStringLiteral("txtNombre"));
    Pag().salidas.clear();
    // Hiding the page with txtNombre focused runs its handler once; the focus loss that follows
    // adds no second run.
    Pag().hide();
    EXPECT_EQ(Pag().salidas, QStringList{QStringLiteral("txtNombre")});
}

TEST_F(MaquinariaTest, AFieldTheProgramDisablesIsNotLeft)
{
    Enfocar(QStringLiteral("txtNombre"));
    // Disabling the focused field moves the focus away by the program's act, which must not run
    // the exit handler.
    Widget(QStringLiteral("txtNombre"))->setEnabled(false);
    EXPECT_NE(Enfocado(), QStringLiteral("txtNombre"));
    EXPECT_TRUE(Pag().salidas.isEmpty()) << "the program took the focus; the user did not leave";
    Widget(QStringLiteral("txtNombre"))->setEnabled(true);
    Enfocar(QStringLiteral("txtNombre"));
    Tabular();
    // Once enabled again, a Tab away runs the handler as usual.
    EXPECT_EQ(Pag().salidas, QStringList{QStringLiteral("txtNombre")});
}

TEST_F(MaquinariaTest, AnErrorInAHandlerIsShownAndGoesNoFurther)
{
    // Escribir types "falla", which upper turns into "FALLA", the text NombreExit throws on.
    Escribir(QStringLiteral("txtNombre"), QStringLiteral("falla"));
    Tabular();
    const TScriptedPrompts::TShownMessage caja{TMsgKind::Error, TMsgButtons::Ok, QStringLiteral("TELVO"),
                                               QStringLiteral("Error: 9999. Fallo de prueba.")};
    // The exception becomes one error box with Ok and the TELVO title, carrying the exception's
    // text.
    EXPECT_EQ(_prompts.TakeMessages(), QList{caja});
    // The handler's error does not hold the focus back: Tab still reaches the next box.
    EXPECT_EQ(Enfocado(), QStringLiteral("txtImporte"));
}

// --- A name the page does not have ----------------------------------------------

// A field no table of the test page builds.
const TCampoPrueba kAusente{.v = {.nombre = "txtAusente", .mensaje = "Falta el ausente."}};

// A page whose check names a field it does not have: a fault of the program.
class TPaginaReglaRota : public TPaginaPrueba
{
public:
    // The rules are registered while the page is built, and the unknown name is logged then, as
    // the test below expects.
    explicit TPaginaReglaRota(TPrompts &prompts) : TPaginaPrueba(prompts) { UsarReglas(Reglas()); }
    QWidget *ValidateView() override
    {
        // The check is started before the rules run; ValidarReglas gives back what the first
        // failing rule points at.
        EmpezarComprobacion();
        return ValidarReglas();
    }

private:
    static const QList<ReglasCampos::TReglaCampos> &Reglas()
    {
        // A static so the rule list outlives every page that uses it; the first rule names
        // kAusente, the second txtNombre.
        static const QList<ReglasCampos::TReglaCampos> reglas{ReglasCampos::NoVacio(kAusente),
                                                              ReglasCampos::NoVacio(kCampos[0])};
        return reglas;
    }
};

TEST_F(MaquinariaTest, ANameThePageLacksIsLoggedAsAFaultNeverPassedInSilence)
{
#ifndef QT_NO_DEBUG
    // Debug builds stop at an assertion on the unknown name, so the rest runs only in other
    // builds.
    GTEST_SKIP() << "a debug build stops at the assertion";
#endif
    // Collects the faults logged while it exists; Tomar takes them and leaves it empty.
    TErroresCriticos errores;
    TPaginaReglaRota rota(_prompts);
    EXPECT_EQ(errores.Tomar(), QStringList{"TELVO: nombre desconocido (campo de una regla): «txtAusente»"})
        << "found as the page is built";
    // The check stops at that rule, not as a pass that skips the rules after it.
    EXPECT_EQ(rota.ValidateView(), &rota);
    ASSERT_TRUE(rota.UltimoFallo());
    EXPECT_EQ(rota.UltimoFallo()->campo.Nombre(), QStringLiteral("txtAusente"));
    EXPECT_EQ(rota.UltimoFallo()->Mensaje(), QStringLiteral("Falta el ausente."));
    // Running the check logs the fault again.
    EXPECT_FALSE(errores.Tomar().isEmpty());

    // Asking the registry for a field it lacks, or for one of another kind.
    EXPECT_EQ(Pag().Registro().Campo(QStringLiteral("txtNada")), nullptr);
    EXPECT_EQ(Pag().Registro().Caja(QStringLiteral("cmbLista")), nullptr);
    EXPECT_EQ(errores.Tomar(), (QStringList{"TELVO: nombre desconocido (campo): «txtNada»",
                                            "TELVO: nombre desconocido (campo TAlignEdit): «cmbLista»"}));
    // Asking whether it has one is no fault.
    EXPECT_FALSE(Pag().Registro().Tiene(kAusente));
    EXPECT_TRUE(Pag().Registro().Tiene(kCampos[0]));
    EXPECT_TRUE(errores.Tomar().isEmpty());
}

// --- Rows with a button beside a field and an initial text -----------------------

struct TFilas
{
    // Two rows, each with a text and an amount.
    QStringList textos{QString(), QString()};
    QList<Currency> importes{Currency(), Currency()};
};

class TPaginaFilas;

// A button named per row, with its tool tip and its face text.
constexpr TBotonCampo kBorrar{"sbF%1Borrar", "Borra la fila", "x"};

// The text box of each row gets the button; the amount box has the initial text "0", shown while
// its row is empty.
const TCampo<TPaginaFilas, TFilas> kFilaConBoton[] = {
    {.v = {.nombre = "txtF%1Texto", .etiqueta = "TEXTO", .boton = &kBorrar},
     .texto = [](TFilas &r, int n) -> QString & { return r.textos[n]; }},
    {.v = {.nombre = "txtF%1Importe", .etiqueta = "IMPORTE", .maxLength = 12, .textoInicial = "0"},
     .importe = [](TFilas &r, int n) -> Currency & { return r.importes[n]; }},
};

class TPaginaFilas : public TPaginaBase<TPaginaCuestionario>
{
public:
    explicit TPaginaFilas(TPrompts &prompts, QWidget *parent = nullptr)
        : TPaginaBase(prompts, QStringLiteral("Filas"), QStringLiteral("FILAS"), parent),
          filas(*this, QStringLiteral("FILAS"))
    {
        // Two rows, named txtF1… and txtF2….
        filas.Filas(kFilaConBoton, 2);
        setEnabled(true);
    }
    TDatosRegistroZOV *GetZOV() override { return Datos(); }
    void RefreshView() override {}
    QWidget *ValidateView() override { return nullptr; }
    QList<TProblema> Problemas() const override { return {}; }
    void CopiarEn(TDatosZOV &) const override {}

    TSeccion<TPaginaFilas, TFilas> filas;
};

class FilasTest : public PaginaTest<TPaginaFilas>
{
};

// Space on a button that Tab reached would change data unasked: Tab passes it by.
TEST_F(FilasTest, AFieldsButtonStandsBesideItAndTabPassesItBy)
{
    for (int fila = 1; fila <= 2; ++fila) {
        QAbstractButton *boton = Boton(QStringLiteral("sbF%1Borrar").arg(fila));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->toolTip(), QStringLiteral("Borra la fila"));
        // The button shares the field's parent, so it sits in the row beside the box.
        EXPECT_EQ(boton->parentWidget(), Widget(QStringLiteral("txtF%1Texto").arg(fila))->parentWidget());
    }
    // Three Tabs from the first box visit only the boxes, never a row's button.
    EXPECT_EQ(RecorridoTab(QStringLiteral("txtF1Texto"), 3),
              (QStringList{"txtF1Texto", "txtF1Importe", "txtF2Texto", "txtF2Importe"}));
}

TEST_F(FilasTest, EmptyingARowPutsItsInitialTextBack)
{
    TFilas r{{QStringLiteral("UNO"), QStringLiteral("DOS")}, {Currency::FromInt(5), Currency::FromInt(7)}};
    Pag().filas.Mostrar(r);
    EXPECT_EQ(Texto(QStringLiteral("txtF2Importe")), QStringLiteral("7"));
    // Shows only the first row from r; the second row counts as missing and is emptied.
    Pag().filas.Mostrar(r, 1);
    EXPECT_EQ(Texto(QStringLiteral("txtF1Importe")), QStringLiteral("5"));
    EXPECT_EQ(Texto(QStringLiteral("txtF2Texto")), QString());
    EXPECT_EQ(Texto(QStringLiteral("txtF2Importe")), QStringLiteral("0"))
        << "a row the model lacks shows its initial text";
    // Vaciar empties every row, and an emptied amount box again shows "0".
    Pag().filas.Vaciar();
    EXPECT_EQ(Texto(QStringLiteral("txtF1Texto")), QString());
    EXPECT_EQ(Texto(QStringLiteral("txtF1Importe")), QStringLiteral("0"));
}

// --- A box another box's exit handler rewrites as the user arrives in it --------

struct TCruce
{
    QString uno;
    QString dos;
};

class TPaginaCruce;
using TCampoCruce = TCampo<TPaginaCruce, TCruce>;

// Leaving either box writes `reescrito` into the other one, as the funds'
// handler writes the shares beside the one left.
class TPaginaCruce : public TPaginaBase<TPaginaCuestionario>
{
public:
    explicit TPaginaCruce(TPrompts &prompts, QWidget *parent = nullptr);
    TDatosRegistroZOV *GetZOV() override { return Datos(); }
    void RefreshView() override {}
    QWidget *ValidateView() override { return nullptr; }
    QList<TProblema> Problemas() const override { return {}; }
    void CopiarEn(TDatosZOV &) const override {}

    // Writes through PonerTexto, as the program's own text, into the box the user is heading for.
    void UnoExit(QWidget *) { PonerTexto(Registro().Campo(QStringLiteral("txtDos")), reescrito); }
    void DosExit(QWidget *) { PonerTexto(Registro().Campo(QStringLiteral("txtUno")), reescrito); }

    // Set by each case before the focus moves.
    QString reescrito;

private:
    TSeccion<TPaginaCruce, TCruce> _seccion;
};

// No record accessors: the boxes matter only for their exit handlers and the upper filter.
const TCampoCruce kCruce[] = {
    {.v = {.nombre = "txtUno", .etiqueta = "UNO", .upper = true, .filtro = &kCheckChanges},
     .alSalir = &TPaginaCruce::UnoExit},
    {.v = {.nombre = "txtDos", .etiqueta = "DOS", .upper = true, .filtro = &kCheckChanges, .pos = {0, 1}},
     .alSalir = &TPaginaCruce::DosExit},
};

TPaginaCruce::TPaginaCruce(TPrompts &prompts, QWidget *parent)
    : TPaginaBase(prompts, QStringLiteral("Cruce"), QStringLiteral("CRUCE"), parent),
      _seccion(*this, QStringLiteral("CRUCE"))
{
    _seccion.Rejilla(kCruce);
    setEnabled(true);
}

struct TCasoCruce
{
    // The case name, used to name the instance.
    const char *caso;
    // The key that moves the focus (with Shift: back to the first box), or
    // Qt::Key_unknown for a click into the second box.
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    const char *antes;     // what the box arrived in holds
    const char *reescrito; // what the handler of the box left writes into it
    // Keys typed once the focus has arrived; despues is the text expected after them.
    const char *tecleado;
    const char *despues;
};

using ::PrintTo;

class CruceTest : public PaginaTest<TPaginaCruce>, public ::testing::WithParamInterface<TCasoCruce>
{
};

TEST_P(CruceTest, WhatTheUserTypesReplacesTheRewrittenTextAsItWouldTheOldOne)
{
    const TCasoCruce &c = GetParam();
    // Shift means the move goes backwards, from txtDos into txtUno; otherwise it goes from txtUno
    // into txtDos.
    const bool atras = c.modificadores.testFlag(Qt::ShiftModifier);
    const QString desde = QString::fromLatin1(atras ? "txtDos" : "txtUno");
    const QString hacia = QString::fromLatin1(atras ? "txtUno" : "txtDos");
    // Set directly, before any handler runs, as the text the box held.
    Caja(hacia)->setText(QString::fromUtf8(c.antes));
    Pag().reescrito = QString::fromUtf8(c.reescrito);
    Enfocar(desde);
    // A click lands 100 pixels right of the box's centre, past the end of its short text, so the
    // cursor goes to the end; otherwise the case's key is pressed in the box being left.
    if (c.tecla == Qt::Key_unknown)
        QTest::mouseClick(Widget(hacia), Qt::LeftButton, {}, Caja(hacia)->rect().center() + QPoint(100, 0));
    else
        QTest::keyClick(Widget(desde), c.tecla, c.modificadores);
    ASSERT_EQ(Enfocado(), hacia);
    // The handler's text must already be in place before any key is typed.
    ASSERT_EQ(Texto(hacia), QString::fromUtf8(c.reescrito));
    QTest::keyClicks(Widget(hacia), QString::fromUtf8(c.tecleado));
    // After a key the typed text replaces the rewritten one ("10" becomes "20"); after the click
    // it is added ("5" and "7" give "57"); upper makes "x" into "X".
    EXPECT_EQ(Texto(hacia), QString::fromUtf8(c.despues));
}

INSTANTIATE_TEST_SUITE_P(Maquinaria, CruceTest,
                         ::testing::Values(
                             // The handler writes the same text: Qt's selection is lost all the same.
                             TCasoCruce{"tabMismoTexto", Qt::Key_Tab, {}, "5", "5", "7", "7"},
                             TCasoCruce{"shiftTabOtroTexto", Qt::Key_Backtab, Qt::ShiftModifier, "15", "10", "20",
                                        "20"},
                             TCasoCruce{"introEnCajaVacia", Qt::Key_Return, {}, "", "0", "7", "7"},
                             TCasoCruce{"shiftIntro", Qt::Key_Return, Qt::ShiftModifier, "abc", "ABC", "x", "X"},
                             // A click puts the cursor where the user clicked, at the end here.
                             TCasoCruce{"clicAlFinal", Qt::Key_unknown, {}, "5", "5", "7", "57"}),
                         NombreDelCaso);

// --- The validation loop ---------------------------------------------------------

struct TVistas
{
    // The names of the fields whose checks ran, in order, and a value for a rule's message to
    // quote.
    QStringList vistas;
    int encontrado = 0;
};

// Four fields for the rules to return; b has a message of its own.
const TVistaCampo kVistas[] = {
    {.nombre = "a"}, {.nombre = "b", .mensaje = "Falta b."}, {.nombre = "c"}, {.nombre = "d"}};

// The check logs its field's name and returns pasa; it keeps a reference to campo, so campo must
// outlive the rule, as the kVistas entries do.
TRegla<TVistas> Regla(const TVistaCampo &campo, bool pasa, const QString &msgError = {})
{
    return {campo,
            [&campo, pasa](TVistas &c) {
                c.vistas.append(QString::fromLatin1(campo.nombre));
                return pasa;
            },
            msgError};
}

TEST(ReglasTest, TheFirstFailureStopsTheCheckAndTheFullRunCollectsEveryFailure)
{
    const QList<TRegla<TVistas>> reglas{Regla(kVistas[0], true), Regla(kVistas[1], false), Regla(kVistas[2], true),
                                        Regla(kVistas[3], false)};
    TVistas primera;
    // Stops at the first failure, so c and d are never checked.
    const std::optional<TFallo> fallo = PrimeraFallida<TVistas>(reglas, primera);
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->campo.Nombre(), QStringLiteral("b"));
    EXPECT_EQ(primera.vistas, QStringList({"a", "b"}));

    TVistas todas;
    QStringList campos;
    // Runs every rule and reports each failure with its index in the table from 0: b is rule 1, d
    // rule 3.
    for (const TFalloEnOrden &f : Fallidas<TVistas>(reglas, todas))
        campos.append(QStringLiteral("%1 %2").arg(f.regla).arg(f.fallo.campo.Nombre()));
    EXPECT_EQ(campos, QStringList({"1 b", "3 d"})) << "each with its rule's place in the table";
    EXPECT_EQ(todas.vistas, QStringList({"a", "b", "c", "d"}));
}

// A failure carries its message: the rule's own, a message worded from what
// the check found, or else the field's own; the rule's is MsgError.
TEST(ReglasTest, AFailureIsItsFieldWithItsMessage)
{
    TRegla<TVistas> redactada = Regla(kVistas[3], false, QStringLiteral("no se ve"));
    // The worded message takes precedence over the given "no se ve": with encontrado 7 it reads
    // "Repetido (#7)" and is also msgError.
    redactada.redactar = [](const TVistas &c) { return QStringLiteral("Repetido (#%1)").arg(c.encontrado); };
    const struct
    {
        TRegla<TVistas> regla;
        QString msgError;
        QString mensaje;
    } casos[] = {
        {Regla(kVistas[1], false), {}, QStringLiteral("Falta b.")},
        {Regla(kVistas[1], false, QStringLiteral("Propio")), QStringLiteral("Propio"), QStringLiteral("Propio")},
        {Regla(kVistas[0], false), {}, {}},
        {redactada, QStringLiteral("Repetido (#7)"), QStringLiteral("Repetido (#7)")},
    };
    // b falls back to its own "Falta b."; a given message is both msgError and the message; a has
    // neither, so the message is empty.
    for (const auto &c : casos) {
        // A fresh context per case, with encontrado 7 for the worded message.
        TVistas contexto{.vistas = {}, .encontrado = 7};
        const std::optional<TFallo> fallo = PrimeraFallida<TVistas>(QList{c.regla}, contexto);
        ASSERT_TRUE(fallo);
        EXPECT_EQ(fallo->campo.Nombre(), QString::fromLatin1(c.regla.campo.Vista().nombre));
        EXPECT_EQ(fallo->msgError, c.msgError);
        EXPECT_EQ(fallo->Mensaje(), c.mensaje);
    }
}

} // namespace

// --- A grid of rows × columns with totals, and grids that line up ----------

namespace {

class TPaginaCuadro;
using TCampoCuadro = TCampo<TPaginaCuadro, TDatosSolicitante>;

// Heading rows have only a label and build no box; each of the two named rows becomes one box per
// column.
const TCampoCuadro kFilasPrueba[] = {
    {.v = {.etiqueta = "PERSONAS", .ayuda = "Cabecera"}},
    {.v = {.nombre = "txtA%1Uno", .etiqueta = "UNO", .alineacion = TAlignEdit::eaRight, .filtro = &kNumericoConSigno},
     .entero = [](TDatosSolicitante &s, int c) -> qint32 & {
         // kAniosPersonal selects the year member for column c, so txtA2Uno edits Anio2.Direccion.
         return (s.DesglosePersonalAnual.*kAniosPersonal[c]).Direccion;
     }},
    {.v = {.etiqueta = "IMPORTES"}},
    {.v = {.nombre = "txtA%1Dos", .etiqueta = "DOS", .alineacion = TAlignEdit::eaRight, .filtro = &kNumericoConSigno},
     .importe = [](TDatosSolicitante &s, int c) -> Currency & {
         return (s.DesgloseGastos.*kAniosGastos[c]).GastosCorrientes.Personal;
     }},
};
// Two headings spanning the grid's columns, which the tests below address as txtA1… to txtA4… and
// txtSuma1 to txtSuma4.
constexpr TTramoColumnas kTramosPrueba[] = {{"ANTES", 1, 2}, {"DESPUÉS", 3, 2}};
// Only column 1 is limited here, to 3 characters; column 3 takes 1234 in full.
constexpr int kLimitesPrueba[] = {3};
// Header labels lblAnio%1, a back and a forward button each with name, face and tool tip, and a
// total row txtSuma%1 with the unit text ".000€".
const TColumnasCuadro kColumnasPrueba{.nombreCabecera = "lblAnio%1",
                                      .tramos = kTramosPrueba,
                                      .maxLength = kLimitesPrueba,
                                      .anterior = {"sbAtras", "<", "Atrás"},
                                      .siguiente = {"sbAdelante", ">", "Adelante"},
                                      .etiquetaTotal = "TOTAL",
                                      .nombreTotal = "txtSuma%1",
                                      .unidadTotal = ".000€"};

// Two blocks of label + field pairs whose labels differ in width.
const TCampoCuadro kArriba[] = {
    {.v = {.nombre = "txtLargo", .etiqueta = "UNA ETIQUETA BASTANTE LARGA"}},
    {.v = {.nombre = "txtCorto", .etiqueta = "C.", .maxLength = 5, .pos = {0, 1}}},
};
const TCampoCuadro kAbajo[] = {
    {.v = {.nombre = "txtAbajo", .etiqueta = "X"}},
    {.v = {.nombre = "txtAbajoCorto", .etiqueta = "OTRA MÁS LARGA", .maxLength = 12, .pos = {0, 1}}},
};

// A page with a grid and two blocks that line up, on the shared machinery.
class TPaginaCuadro : public TPaginaBase<TPaginaCuestionario>
{
public:
    explicit TPaginaCuadro(TPrompts &prompts, QWidget *parent = nullptr)
        : TPaginaBase(prompts, QStringLiteral("Prueba"), QStringLiteral("PRUEBA"), parent),
          _cuadro(*this, QStringLiteral("CUADRO")), _bloques(*this, QStringLiteral("BLOQUES"))
    {
        // The grid goes in its own section; the second holds two grids with a note between them,
        // then lines up its grids' columns.
        _cuadro.Cuadro(kFilasPrueba, kColumnasPrueba);
        _bloques.Rejilla(kArriba);
        _bloques.Nota(QStringLiteral("Nota"));
        _bloques.Rejilla(kAbajo);
        _bloques.Grupo().AlinearRejillas();
    }
    TDatosRegistroZOV *GetZOV() override
    {
        // Only the grid has accessors; the blocks are never copied.
        if (Datos())
            _cuadro.Copiar(Datos()->ZOV.Solicitante);
        return Datos();
    }
    void RefreshView() override
    {
        if (Datos())
            _cuadro.Mostrar(Datos()->ZOV.Solicitante);
        // Without a data object the whole page is disabled.
        setEnabled(Datos() != nullptr);
    }
    QWidget *ValidateView() override { return nullptr; }
    QList<TProblema> Problemas() const override { return {}; }
    void CopiarEn(TDatosZOV &) const override {}

private:
    TSeccion<TPaginaCuadro, TDatosSolicitante> _cuadro;
    TSeccion<TPaginaCuadro, TDatosSolicitante> _bloques;
};

class CuadroTest : public PaginaTest<TPaginaCuadro>
{
protected:
    // A member so the separators hold from the fixture's construction, through SetUp and the
    // page's build, to the end of the test.
    const Regional::ScopedSeparators _espanol{u',', u'.'};
};

TEST_F(CuadroTest, EachCellEditsItsRowsFieldOfItsColumnAndTheTotalsFollowTheBoxes)
{
    TDatosZOV zov;
    zov.Solicitante.DesglosePersonalAnual.Anio2.Direccion = 7;
    zov.Solicitante.DesgloseGastos.Anio4.GastosCorrientes.Personal = Currency::FromRaw(12345);
    // Only two cells hold values; every other cell starts at zero.
    Cargar(zov);
    EXPECT_EQ(Texto("txtA2Uno"), QStringLiteral("7"));
    // Raw 12345 is 1.2345 at four decimals, shown with a comma.
    EXPECT_EQ(Texto("txtA4Dos"), QStringLiteral("1,2345"));
    // Totals sum the boxed rows of their column, drop the decimals and fill nine characters,
    // right-aligned: 7 is eight spaces and 7, and column 4's 1,2345 totals 1.
    EXPECT_EQ(Texto("txtSuma2"), QStringLiteral("        7"));
    EXPECT_EQ(Texto("txtSuma4"), QStringLiteral("        1"));
    EXPECT_EQ(Texto("txtSuma1"), QStringLiteral("        0"));

    Escribir("txtA1Uno", QStringLiteral("1234"));
    EXPECT_EQ(Texto("txtA1Uno"), QStringLiteral("123")) << "column 1 takes at most 3 characters";
    Escribir("txtA3Uno", QStringLiteral("1234"));
    Escribir("txtA3Dos", QStringLiteral("-34"));
    // Column 3 sums 1234 and -34 to 1200, grouped with a dot and padded to nine characters.
    EXPECT_EQ(Texto("txtSuma3"), QStringLiteral("    1.200"));
    EXPECT_TRUE(Pag().Modified());
    // Copies the grid into the data object; the untouched column 4 amount keeps its value.
    Pag().GetZOV();
    EXPECT_EQ(_datos.ZOV.Solicitante.DesglosePersonalAnual.Anio3.Direccion, 1234);
    EXPECT_EQ(_datos.ZOV.Solicitante.DesgloseGastos.Anio3.GastosCorrientes.Personal, Currency::FromInt(-34));
    EXPECT_EQ(_datos.ZOV.Solicitante.DesgloseGastos.Anio4.GastosCorrientes.Personal, Currency::FromRaw(12345));
}

TEST_F(CuadroTest, TabGoesAlongTheRowsAndPassesTheTotalsBy)
{
    Cargar(TDatosZOV());
    for (const char *nombre : {"txtSuma1", "txtSuma4"}) {
        // Totals are read-only and bold.
        EXPECT_TRUE(Caja(QString::fromLatin1(nombre))->isReadOnly()) << nombre;
        EXPECT_TRUE(Caja(QString::fromLatin1(nombre))->font().bold()) << nombre;
    }
    // Row after row: the last box of the first row leads to the first box of the second, and the
    // totals are skipped.
    EXPECT_EQ(RecorridoTab(QStringLiteral("txtA3Uno"), 4),
              QStringList({"txtA3Uno", "txtA4Uno", "txtA1Dos", "txtA2Dos", "txtA3Dos"}));
    // From the page's last field round to its first: the column buttons are no stops.
    EXPECT_EQ(RecorridoTab(QStringLiteral("txtAbajoCorto"), 1), QStringList({"txtAbajoCorto", "txtA1Uno"}));
    EXPECT_EQ(Widget(QStringLiteral("sbAtras"))->toolTip(), QStringLiteral("Atrás"));
    EXPECT_NE(Widget(QStringLiteral("lblAnio4")), nullptr);
    // Two boxed rows by four columns, the headings adding none; the totals have another name
    // pattern.
    EXPECT_EQ(Pagina()->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^txtA\\d"))).size(), 8)
        << "heading rows have no boxes";
}

TEST_F(CuadroTest, AlignedBlocksPutTheirColumnsAtTheSamePlaces)
{
    Cargar(TDatosZOV());
    const auto x = [this](const char *nombre) {
        QWidget *w = Widget(QString::fromLatin1(nombre));
        // Each field's left edge in the page's coordinates.
        return w->mapTo(Pagina(), QPoint(0, 0)).x();
    };
    EXPECT_EQ(x("txtLargo"), x("txtAbajo"));
    // Though the labels differ in width, the first and second field columns of both grids start at
    // the same x.
    EXPECT_EQ(x("txtCorto"), x("txtAbajoCorto"));
}

} // namespace
