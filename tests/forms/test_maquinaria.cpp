// SPDX-License-Identifier: EUPL-1.2
// The field machinery shared by the pages, on a small page of its own: the
// sections' loops and number conversions, repeated rows, the modified flag for
// every kind of field, exit handlers and their guard, a button beside a field,
// initial texts, and the validation loop.
#include "PaginaBase.h"
#include "PaginaFixture.h"
#include "Regional.h"
#include "Seccion.h"
#include "ZovError.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct TPrueba
{
    QString nombre;
    QList<QString> filas{QString(), QString(), QString()};
    bool marca = false;
    bool uno = false;
    bool otro = false;
    Currency importe;
    qint32 entero = 0;
    QString lista;
    QString memo;
};

constexpr const char *kElementos[] = {"Uno", "Dos"};

class TPaginaPrueba : public TPaginaBase<TPaginaCuestionario>
{
public:
    explicit TPaginaPrueba(TPrompts &prompts, QWidget *parent = nullptr);

    TDatosRegistroZOV *GetZOV() override
    {
        _seccion.Copiar(registro);
        return Datos();
    }
    void RefreshView() override { _seccion.Mostrar(registro, repeticiones); }
    QWidget *ValidateView() override { return nullptr; }

    void NombreExit(QWidget *campo)
    {
        salidas.append(campo->objectName());
        if (Registro().Texto(campo->objectName()) == QLatin1String("FALLA"))
            throw EZOVError(QStringLiteral("Error: 9999. Fallo de prueba."));
    }

    TPrueba registro;
    int repeticiones = 3;
    QStringList salidas;

private:
    TSeccion<TPaginaPrueba, TPrueba> _seccion;
};

using TCampoPrueba = TCampo<TPaginaPrueba, TPrueba>;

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

const TCampoPrueba kFila[] = {
    {.v = {.nombre = "txtF%1", .etiqueta = "FILA", .filtro = &kCheckChanges},
     .texto = [](TPrueba &r, int n) -> QString & { return r.filas[n]; }},
};

TPaginaPrueba::TPaginaPrueba(TPrompts &prompts, QWidget *parent)
    : TPaginaBase(prompts, QStringLiteral("Prueba"), QStringLiteral("PRUEBA"), parent),
      _seccion(*this, QStringLiteral("SECCIÓN"))
{
    _seccion.Rejilla(kCampos);
    _seccion.Filas(kFila, 3);
    setEnabled(true);
}

class MaquinariaTest : public PaginaTest<TPaginaPrueba>
{
};

TEST_F(MaquinariaTest, TheLoopsShowAndCopyEveryKindOfFieldThroughOneConversion)
{
    const Regional::ScopedSeparators espanol(u',', u'.');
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
    EXPECT_EQ(Texto(QStringLiteral("txtImporte")), QStringLiteral("1234,5"));
    EXPECT_EQ(Texto(QStringLiteral("txtEntero")), QStringLiteral("42"));
    EXPECT_EQ(Texto(QStringLiteral("cmbLista")), QStringLiteral("Dos")) << "items match without regard to case";
    EXPECT_EQ(Texto(QStringLiteral("txtF3")), QStringLiteral("c"));
    EXPECT_TRUE(Boton(QStringLiteral("rbOtro"))->isChecked());
    EXPECT_FALSE(Pag().Modified()) << "what the program writes is no edit";

    // Texts that are no numbers read as 0; a grouped number is no number.
    Caja(QStringLiteral("txtImporte"))->setText(QStringLiteral("1.234,5"));
    Caja(QStringLiteral("txtEntero"))->setText(QStringLiteral("4,5"));
    Pag().GetZOV();
    EXPECT_EQ(Pag().registro.importe, Currency());
    EXPECT_EQ(Pag().registro.entero, 0);
    EXPECT_EQ(Pag().registro.lista, QStringLiteral("Dos"));
    EXPECT_EQ(Pag().registro.memo, QStringLiteral("línea"));
    Caja(QStringLiteral("txtImporte"))->setText(QStringLiteral("-0,5"));
    Pag().GetZOV();
    EXPECT_EQ(Pag().registro.importe, Currency::FromRaw(-5000));
}

TEST_F(MaquinariaTest, RepetitionsTheModelLacksAreEmptied)
{
    Pag().registro.filas = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    Pag().RefreshView();
    Pag().repeticiones = 1;
    Pag().RefreshView();
    EXPECT_EQ(Texto(QStringLiteral("txtF1")), QStringLiteral("a"));
    EXPECT_EQ(Texto(QStringLiteral("txtF2")), QString());
    EXPECT_EQ(Texto(QStringLiteral("txtF3")), QString());
}

TEST_F(MaquinariaTest, EveryChoiceOfTheUserIsAnEditAndRadiosExcludeEachOther)
{
    Pag().RefreshView();
    const auto edita = [this](const char *que, const std::function<void()> &accion) {
        Pag().SetModified(false);
        accion();
        EXPECT_TRUE(Pag().Modified()) << que;
    };
    edita("tick box", [this] { Boton(QStringLiteral("chkMarca"))->click(); });
    edita("radio", [this] { Boton(QStringLiteral("rbUno"))->click(); });
    edita("list", [this] { Elegir(QStringLiteral("cmbLista"), QStringLiteral("Uno")); });
    edita("memo", [this] { Teclear(QStringLiteral("txtMemo"), QStringLiteral("x")); });
    edita("number", [this] { Teclear(QStringLiteral("txtImporte"), QStringLiteral("-1")); });

    Boton(QStringLiteral("rbOtro"))->click();
    EXPECT_FALSE(Boton(QStringLiteral("rbUno"))->isChecked());
    Boton(QStringLiteral("rbOtro"))->setChecked(false);
    EXPECT_FALSE(Boton(QStringLiteral("rbUno"))->isChecked() || Boton(QStringLiteral("rbOtro"))->isChecked())
        << "both may be clear";
}

TEST_F(MaquinariaTest, AMemoKeepsToItsLengthAndALabelNamesEveryField)
{
    Teclear(QStringLiteral("txtMemo"), QStringLiteral("abcdefgh"));
    EXPECT_EQ(Texto(QStringLiteral("txtMemo")), QStringLiteral("abcde"));
    for (const char *campo : {"txtNombre", "txtImporte", "cmbLista", "txtMemo", "txtF1"}) {
        bool nombrado = false;
        for (QLabel *label : Pag().findChildren<QLabel *>())
            nombrado = nombrado || label->buddy() == Widget(QString::fromLatin1(campo));
        EXPECT_TRUE(nombrado) << campo;
    }
    EXPECT_EQ(Widget(QStringLiteral("txtF2"))->accessibleName(), QStringLiteral("FILA 2"));
}

TEST_F(MaquinariaTest, AFieldIsLeftForAnotherFieldButNotForAnotherWindowNorWhenHidden)
{
    Teclear(QStringLiteral("txtNombre"), QStringLiteral("a"));
    QWidget otra;
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    EXPECT_TRUE(Pag().salidas.isEmpty()) << "another window took the focus";
    Pagina()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Pagina()->window()));
    QTRY_COMPARE(Enfocado(), QStringLiteral("txtNombre"));
    EXPECT_TRUE(Pag().salidas.isEmpty()) << "coming back is no leaving";
    Tabular();
    EXPECT_EQ(Pag().salidas, QStringList{QStringLiteral("txtNombre")});

    // Hiding runs the handler of the focused field once (FormHide), not again
    // when the hidden field loses the focus.
    Pag().SetZOV(&_datos);
    Enfocar(QStringLiteral("txtNombre"));
    Pag().salidas.clear();
    Pag().hide();
    EXPECT_EQ(Pag().salidas, QStringList{QStringLiteral("txtNombre")});
}

TEST_F(MaquinariaTest, AFieldTheProgramDisablesIsNotLeft)
{
    Enfocar(QStringLiteral("txtNombre"));
    Widget(QStringLiteral("txtNombre"))->setEnabled(false);
    EXPECT_NE(Enfocado(), QStringLiteral("txtNombre"));
    EXPECT_TRUE(Pag().salidas.isEmpty()) << "the program took the focus; the user did not leave";
    Widget(QStringLiteral("txtNombre"))->setEnabled(true);
    Enfocar(QStringLiteral("txtNombre"));
    Tabular();
    EXPECT_EQ(Pag().salidas, QStringList{QStringLiteral("txtNombre")});
}

TEST_F(MaquinariaTest, AnErrorInAHandlerIsShownAndGoesNoFurther)
{
    Escribir(QStringLiteral("txtNombre"), QStringLiteral("falla"));
    Tabular();
    const TScriptedPrompts::TShownMessage caja{TMsgKind::Error, TMsgButtons::Ok, QStringLiteral("TELVO"),
                                               QStringLiteral("Error: 9999. Fallo de prueba.")};
    EXPECT_EQ(_prompts.TakeMessages(), QList{caja});
    EXPECT_EQ(Enfocado(), QStringLiteral("txtImporte"));
}

// --- Rows with a button beside a field and an initial text -----------------------

struct TFilas
{
    QStringList textos{QString(), QString()};
    QList<Currency> importes{Currency(), Currency()};
};

class TPaginaFilas;

constexpr TBotonCampo kBorrar{"sbF%1Borrar", "Borra la fila", "x"};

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
        filas.Filas(kFilaConBoton, 2);
        setEnabled(true);
    }
    TDatosRegistroZOV *GetZOV() override { return Datos(); }
    void RefreshView() override {}
    QWidget *ValidateView() override { return nullptr; }

    TSeccion<TPaginaFilas, TFilas> filas;
};

class FilasTest : public PaginaTest<TPaginaFilas>
{
};

TEST_F(FilasTest, AFieldsButtonStandsBesideItAndTabReachesItRightAfter)
{
    for (int fila = 1; fila <= 2; ++fila) {
        QAbstractButton *boton = Boton(QStringLiteral("sbF%1Borrar").arg(fila));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->toolTip(), QStringLiteral("Borra la fila"));
        EXPECT_EQ(boton->parentWidget(), Widget(QStringLiteral("txtF%1Texto").arg(fila))->parentWidget());
    }
    Enfocar(QStringLiteral("txtF1Texto"));
    QStringList orden{Enfocado()};
    for (int i = 0; i < 5; ++i) {
        Tabular();
        orden.append(Enfocado());
    }
    EXPECT_EQ(orden,
              (QStringList{"txtF1Texto", "sbF1Borrar", "txtF1Importe", "txtF2Texto", "sbF2Borrar", "txtF2Importe"}));
}

TEST_F(FilasTest, EmptyingARowPutsItsInitialTextBack)
{
    TFilas r{{QStringLiteral("UNO"), QStringLiteral("DOS")}, {Currency::FromInt(5), Currency::FromInt(7)}};
    Pag().filas.Mostrar(r);
    EXPECT_EQ(Texto(QStringLiteral("txtF2Importe")), QStringLiteral("7"));
    Pag().filas.Mostrar(r, 1);
    EXPECT_EQ(Texto(QStringLiteral("txtF1Importe")), QStringLiteral("5"));
    EXPECT_EQ(Texto(QStringLiteral("txtF2Texto")), QString());
    EXPECT_EQ(Texto(QStringLiteral("txtF2Importe")), QStringLiteral("0"))
        << "a row the model lacks shows its initial text";
    Pag().filas.Vaciar();
    EXPECT_EQ(Texto(QStringLiteral("txtF1Texto")), QString());
    EXPECT_EQ(Texto(QStringLiteral("txtF1Importe")), QStringLiteral("0"));
}

// --- The validation loop ---------------------------------------------------------

struct TVistas
{
    QStringList vistas;
};

TRegla<TVistas> Regla(const char *campo, bool pasa)
{
    return {QString::fromLatin1(campo), [campo, pasa](TVistas &c) {
                c.vistas.append(QString::fromLatin1(campo));
                return pasa;
            }};
}

TEST(ReglasTest, TheFirstFailureStopsTheCheckAndTheFullRunCollectsEveryFailure)
{
    const QList<TRegla<TVistas>> reglas{Regla("a", true), Regla("b", false), Regla("c", true), Regla("d", false)};
    TVistas primera;
    const TRegla<TVistas> *fallida = PrimeraFallida<TVistas>(reglas, primera);
    ASSERT_NE(fallida, nullptr);
    EXPECT_EQ(fallida->campo, QStringLiteral("b"));
    EXPECT_EQ(primera.vistas, QStringList({"a", "b"}));

    TVistas todas;
    QStringList campos;
    for (const TRegla<TVistas> *r : Fallidas<TVistas>(reglas, todas))
        campos.append(r->campo);
    EXPECT_EQ(campos, QStringList({"b", "d"}));
    EXPECT_EQ(todas.vistas, QStringList({"a", "b", "c", "d"}));
}

} // namespace
