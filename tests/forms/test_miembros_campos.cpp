// SPDX-License-Identifier: EUPL-1.2
// The members page's fields: what they show, what they store, their key
// filters and exit handlers, and which edits mark the page modified.
#include "MiembrosFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

using ::PrintTo;

// The information text that a number box is expected to show when it refuses a character that is
// not a digit.
const QString kNumerico = QStringLiteral("Este campo sólo acepta entradas númericas sin decimales.");

// --- Company type and PYME -------------------------------------------------------

struct TCasoTipo
{
    // The item chosen in cmbTipoEmpresa, which is also the text expected in the stored Naturaleza.
    const char *tipo;
    // Whether that type must leave rbPYME checked and be stored as PYME.
    bool pyme;
};

// Names a failing case by its type text in the test output, because this suite is instantiated
// without NombreDelCaso.
void PrintTo(const TCasoTipo &c, std::ostream *os)
{
    *os << c.tipo;
}

using TipoEmpresaTest = MiembrosCasosTest<TCasoTipo>;

TEST_P(TipoEmpresaTest, PymeFollowsTheChosenType)
{
    const TCasoTipo &c = GetParam();
    TDatosZOV zov = ExampleWithMembers(1);
    // The stored PYME is set to the opposite of the expected one, so the test only passes if
    // choosing the type overrides what was loaded. For "Gran Empresa" the member loads with Pyme
    // true and must end false.
    zov.Miembros[0].FormaJuridica.Pyme = !c.pyme;
    Cargar(zov);
    Elegir("cmbTipoEmpresa", QString::fromUtf8(c.tipo));
    EXPECT_EQ(Boton("rbPYME")->isChecked(), c.pyme);
    EXPECT_EQ(Boton("rbGE")->isChecked(), !c.pyme);
    // Both radio buttons stay disabled, so the user cannot set PYME apart from the chosen type.
    EXPECT_FALSE(Boton("rbPYME")->isEnabled());
    EXPECT_FALSE(Boton("rbGE")->isEnabled());
    // Aplicar writes the page back into the members and returns them. Index 0 is the only member
    // loaded.
    const TDatosMiembro &m = Aplicar()[0];
    EXPECT_EQ(m.FormaJuridica.Pyme, c.pyme);
    EXPECT_EQ(m.FormaJuridica.Naturaleza, QString::fromUtf8(c.tipo));
}

// Of the six types, only "Gran Empresa" and "Otros" give a non-PYME company.
INSTANTIATE_TEST_SUITE_P(Miembros, TipoEmpresaTest,
                         ::testing::Values(TCasoTipo{"Gran Empresa", false}, TCasoTipo{"Mediana Empresa", true},
                                           TCasoTipo{"Pequeña Empresa", true}, TCasoTipo{"Micro Empresa", true},
                                           TCasoTipo{"Autónomo", true}, TCasoTipo{"Otros", false}));

// --- Legal nature -------------------------------------------------------------------

struct TCasoNaturaleza
{
    // Case name used by NombreDelCaso for the test's suffix.
    const char *caso;
    // Descriptor as loaded into the member.
    QString guardado;
    // What txtNatJuridica must then show.
    QString elegido;
    bool libreVisible;
    // What the free-text box must show.
    QString textoLibre;
    // Descriptor expected after writing the page back.
    QString guardadoDespues;
};

using NaturalezaTest = MiembrosCasosTest<TCasoNaturaleza>;

TEST_P(NaturalezaTest, AStoredNatureShowsAsAnItemOrAsFreeText)
{
    const TCasoNaturaleza &c = GetParam();
    TDatosZOV zov = ExampleWithMembers(1);
    zov.Miembros[0].FormaJuridica.Descriptor = c.guardado;
    Cargar(zov);
    EXPECT_EQ(Texto("txtNatJuridica"), c.elegido);
    EXPECT_EQ(Widget("txtNatOtros")->isVisible(), c.libreVisible);
    EXPECT_EQ(Texto("txtNatOtros"), c.textoLibre);
    EXPECT_EQ(Aplicar()[0].FormaJuridica.Descriptor, c.guardadoDespues);
}

// A stored descriptor matches an item after being upper-cased and trimmed, so "sociedad limitada "
// shows and stores as "SOCIEDAD LIMITADA". An unknown one shows as "(OTROS)" with the descriptor
// in the visible free text. An empty one also shows "(OTROS)" but stays empty.
INSTANTIATE_TEST_SUITE_P(Miembros, NaturalezaTest,
                         ::testing::Values(TCasoNaturaleza{"elemento", "UNIVERSIDAD", "UNIVERSIDAD", false, "",
                                                           "UNIVERSIDAD"},
                                           TCasoNaturaleza{"minusculas", "sociedad limitada ", "SOCIEDAD LIMITADA",
                                                           false, "", "SOCIEDAD LIMITADA"},
                                           TCasoNaturaleza{"desconocida", "FUNDACION PRIVADA", "(OTROS)", true,
                                                           "FUNDACION PRIVADA", "FUNDACION PRIVADA"},
                                           TCasoNaturaleza{"vacia", "", "(OTROS)", true, "", ""}),
                         NombreDelCaso);

TEST_F(MiembrosTest, TheNatureIsStoredFromTheListOrFromTheFreeText)
{
    Cargar(ExampleWithMembers(1));
    Elegir("txtNatJuridica", "SOCIEDAD ANÓNIMA");
    EXPECT_FALSE(Widget("txtNatOtros")->isVisible());
    EXPECT_EQ(Aplicar()[0].FormaJuridica.Descriptor, "SOCIEDAD ANÓNIMA");

    // Picking "(OTROS)" opens the free-text box empty, even though a descriptor was stored before.
    Elegir("txtNatJuridica", "(OTROS)");
    EXPECT_TRUE(Widget("txtNatOtros")->isVisible());
    EXPECT_TRUE(Texto("txtNatOtros").isEmpty());
    // Typed free text is stored upper-cased.
    Teclear("txtNatOtros", "cooperativa de segundo grado");
    EXPECT_EQ(Aplicar()[0].FormaJuridica.Descriptor, "COOPERATIVA DE SEGUNDO GRADO");

    // Choosing an item again hides the free text, which is not stored.
    Elegir("txtNatJuridica", "FUNDACIÓN");
    EXPECT_FALSE(Widget("txtNatOtros")->isVisible());
    EXPECT_EQ(Aplicar()[0].FormaJuridica.Descriptor, "FUNDACIÓN");
}

// --- Products -------------------------------------------------------------------------

TEST_F(MiembrosTest, TheThreeProductRowsShowAndStoreTheirLines)
{
    Cargar(ExampleApplication());
    EXPECT_EQ(Texto("txtL1Producto"), "DEPURADORAS COMPACTAS");
    EXPECT_EQ(Texto("txtL1CNAE"), "N_282");
    EXPECT_EQ(Texto("txtL1Negocio"), "2300");
    EXPECT_EQ(Texto("txtL1Exportacion"), "15");
    EXPECT_EQ(Texto("txtL2CNAE"), "N_331");
    // The code list holds a blank item plus 272 codes, running from N_011 at index 1 to N_990 at
    // index 272.
    EXPECT_EQ(Lista("txtL3CNAE")->count(), 1 + 272);
    EXPECT_EQ(Lista("txtL3CNAE")->itemText(0), "") << "the blank item first";
    EXPECT_EQ(Lista("txtL3CNAE")->itemText(1), "N_011");
    EXPECT_EQ(Lista("txtL3CNAE")->itemText(272), "N_990");

    Escribir("txtL3Producto", "consultoria");
    Elegir("txtL3CNAE", "N_702");
    Escribir("txtL3Negocio", "1250");
    Escribir("txtL3Exportacion", "7");
    // Tab leaves the last box before Aplicar, so the values written into the row are committed
    // first.
    Tabular();
    // The description is stored upper-cased, and the business figure and export percentage are
    // stored as whole Currency amounts.
    const TProductosLineas esperada{QStringLiteral("CONSULTORIA"), QStringLiteral("N_702"), Currency::FromInt(1250),
                                    Currency::FromInt(7)};
    // value(2) is the third line. If no third line exists, it yields a default line and the
    // comparison fails.
    EXPECT_EQ(Aplicar()[0].ProductosLineas.value(2), esperada);
}

TEST_F(MiembrosTest, TheClearButtonTakesTheCodeAway)
{
    Cargar(ExampleApplication());
    QAbstractButton *borrar = Boton("spbL1BorrarCNAE");
    // The tooltip is part of the shown behaviour, so its exact text is checked.
    EXPECT_EQ(borrar->toolTip(), "Borra el CNAE seleccionado");
    borrar->click();
    EXPECT_TRUE(Texto("txtL1CNAE").isEmpty());
    EXPECT_TRUE(Aplicar()[0].ProductosLineas[0].CNAE.isEmpty());
}

// The clear buttons are no Tab stops: the keyboard takes a code away by the
// list's blank item.
TEST_F(MiembrosTest, TheKeyboardTakesACodeAwayByTheBlankItem)
{
    Cargar(ExampleApplication());
    ASSERT_FALSE(Texto("txtL1CNAE").isEmpty());
    Enfocar("txtL1CNAE");
    // Home in the focused list moves to item 0, the blank item, and that counts as a user edit.
    QTest::keyClick(Lista("txtL1CNAE"), Qt::Key_Home);
    EXPECT_TRUE(Texto("txtL1CNAE").isEmpty());
    EXPECT_TRUE(Pag().Modified());
    EXPECT_TRUE(Aplicar()[0].ProductosLineas[0].CNAE.isEmpty());
    // An empty code shows as the blank item, and the clear button has nothing to take.
    Pag().RefreshView();
    EXPECT_EQ(Lista("txtL1CNAE")->currentIndex(), 0);
    // Clearing a code that is already empty must not mark the page.
    Boton("spbL1BorrarCNAE")->click();
    EXPECT_FALSE(Pag().Modified());
}

TEST_F(MiembrosTest, FewerThanThreeLinesBecomeThreeWhenWrittenBackAndLinesAfterTheThirdStay)
{
    // Member 0 and member 1 get one line each. Member 2 gets five lines, with distinct fourth and
    // fifth descriptions.
    TDatosZOV zov = ExampleWithMembers(3);
    const TProductosLineas linea{QStringLiteral("ÚNICA"), QStringLiteral("N_011"), Currency::FromInt(5),
                                 Currency::FromInt(1)};
    zov.Miembros[0].ProductosLineas = {linea};
    zov.Miembros[1].ProductosLineas = {linea};
    QList<TProductosLineas> cinco(5, linea);
    cinco[3].Descripcion = QStringLiteral("CUARTA");
    cinco[4].Descripcion = QStringLiteral("QUINTA");
    zov.Miembros[2].ProductosLineas = cinco;
    Cargar(zov);
    EXPECT_EQ(Texto("txtL2Producto"), "") << "a row without a line shows empty";
    // A row with no line behind it shows its business figure as "0", not as empty.
    EXPECT_EQ(Texto("txtL2Negocio"), "0");

    // The index is 1-based: 3 shows the third member. Moving away from the first member writes its
    // rows back.
    Pag().SetIndex(3);
    Escribir("txtL1Producto", "PRIMERA");
    const TDatosMiembros &miembros = Aplicar();
    // The shown first member comes back padded to three lines, with two default lines after its
    // own.
    EXPECT_EQ(miembros[0].ProductosLineas, (QList<TProductosLineas>{linea, {}, {}})) << "written back";
    // The second member was never shown, so it keeps its single line.
    EXPECT_EQ(miembros[1].ProductosLineas, QList{linea}) << "never shown, never written back";
    ASSERT_EQ(miembros[2].ProductosLineas.size(), 5);
    EXPECT_EQ(miembros[2].ProductosLineas[0].Descripcion, "PRIMERA");
    // Only the first three lines are shown, so the fourth and fifth lines come back untouched.
    EXPECT_EQ(miembros[2].ProductosLineas.mid(1), cinco.mid(1));
}

struct TCasoExportacion
{
    const char *caso;
    // Text written into the export box of row 2.
    QString tecleado;
    // What the box shows once Tab has left it.
    QString mostrado;
};

using ExportacionTest = MiembrosCasosTest<TCasoExportacion>;

TEST_P(ExportacionTest, LeavingTheBoxCapsThePercentage)
{
    const TCasoExportacion &c = GetParam();
    Cargar(ExampleWithMembers(1));
    Escribir("txtL2Exportacion", c.tecleado);
    Tabular();
    EXPECT_EQ(Texto("txtL2Exportacion"), c.mostrado);
}

// 150 is capped to 100, 100 and 99 stay as they are, and an empty box becomes 0.
INSTANTIATE_TEST_SUITE_P(Miembros, ExportacionTest,
                         ::testing::Values(TCasoExportacion{"tope", "150", "100"},
                                           TCasoExportacion{"cien", "100", "100"},
                                           TCasoExportacion{"menos", "99", "99"}, TCasoExportacion{"vacia", "", "0"}),
                         NombreDelCaso);

// --- Identification ---------------------------------------------------------------

TEST_F(MiembrosTest, LeavingTheTaxNumberTidiesItAndWarnsWhenItIsNotValid)
{
    Cargar(ExampleWithMembers(1));
    // On leaving, the number is upper-cased and the hyphen removed. A valid number lets focus move
    // on to txtDomicilio.
    Escribir("txtCIF", "b-23456783");
    Tabular();
    EXPECT_EQ(Texto("txtCIF"), "B23456783");
    EXPECT_EQ(Enfocado(), "txtDomicilio");

    // A number that is not valid is still tidied, to "X1", but it raises a warning and keeps the
    // focus in txtCIF.
    Escribir("txtCIF", "x-1");
    Tabular();
    EXPECT_EQ(_prompts.TakeMessages(), QList{Warning("El dato introducido no es un NIF o CIF válido.")});
    EXPECT_EQ(Enfocado(), "txtCIF");
    EXPECT_EQ(Texto("txtCIF"), "X1");
    EXPECT_EQ(Aplicar()[0].Miembro.CIF, "X1") << "the invalid number still reaches the model";
}

TEST_F(MiembrosTest, LeavingThePostalCodeFillsTheProvince)
{
    Cargar(ExampleWithMembers(1));
    const struct
    {
        const char *codigo;
        const char *provincia;
    } casos[] = {{"28001", "Madrid"}, {"38001", "Santa Cruz de Tenerife"}, {"99001", ""}};
    for (const auto &c : casos) {
        Escribir("txtCPostal", c.codigo);
        Tabular();
        EXPECT_EQ(Texto("txtProvincia"), QString::fromUtf8(c.provincia)) << c.codigo;
    }
}

TEST_F(MiembrosTest, NumberBoxesRefuseOtherCharactersWithAnInformationBox)
{
    Cargar(ExampleWithMembers(1));
    // meIndex, the navigator's index box, is checked too. It refuses a comma the same way the
    // member's fields do.
    for (const char *caja : {"txtTelefono", "txtL1Negocio", "txtPOtros", "meIndex"}) {
        const QString antes = Texto(QLatin1String(caja));
        Teclear(QLatin1String(caja), ",");
        EXPECT_EQ(_prompts.TakeMessages(), QList{Information(kNumerico)}) << caja;
        // A refused character leaves the text unchanged.
        EXPECT_EQ(Texto(QLatin1String(caja)), antes) << caja;
    }
    // Refused keys are not edits, so the page stays unmarked.
    EXPECT_FALSE(Pag().Modified());
}

TEST_F(MiembrosTest, TheFieldsShowTheMemberAndStoreItBackUnchanged)
{
    Cargar(ExampleApplication());
    const struct
    {
        const char *campo;
        const char *texto;
    } mostrados[] = {
        {"txtRazonSocial", "AQUATEC SOLUCIONES, S.L."},
        {"txtCIF", "B23456783"},
        {"txtDomicilio", "POLÍGONO INDUSTRIAL SAN CRISTÓBAL, NAVE 4"},
        {"txtLocalidad", "VALLADOLID"},
        {"txtCPostal", "47012"},
        {"txtProvincia", "Valladolid"},
        {"txtTelefono", "983555111"},
        {"txtNacionalidad", "ESPAÑA"},
        {"cmbTipoEmpresa", "Pequeña Empresa"},
        {"txtNatJuridica", "SOCIEDAD LIMITADA"},
        {"txtPDireccion", "3"},
        {"txtPProduccion", "18"},
        {"txtPInnovacion", "4"},
        {"txtPOtros", "2"},
        {"txtObservaciones", "Socio fundador.\nParticipa en el grupo de trabajo de reutilización."},
    };
    for (const auto &m : mostrados)
        EXPECT_EQ(Texto(QLatin1String(m.campo)), QString::fromUtf8(m.texto)) << m.campo;
    EXPECT_TRUE(Boton("rbPYME")->isChecked());
    EXPECT_FALSE(Boton("chkConocimiento")->isChecked());
    // The second member of the example is a large company with chkConocimiento checked, so it
    // shows the other state of both buttons.
    Pag().SetIndex(2);
    EXPECT_TRUE(Boton("rbGE")->isChecked());
    EXPECT_TRUE(Boton("chkConocimiento")->isChecked());
    // Showing both members and writing them back must reproduce the example exactly.
    EXPECT_EQ(Aplicar(), ExampleApplication().Miembros);
}

// --- The modified flag --------------------------------------------------------------

enum class TAccion
{
    Teclear, // types the value into the field
    Elegir,  // chooses the value in the list
    Pulsar,  // clicks the field
    Salir    // enters and leaves the field without typing
};

struct TCasoEdicion
{
    const char *caso;
    TAccion accion;
    const char *campo;
    const char *valor;
    // Whether the action must leave the page marked modified.
    bool marca;
};

class EdicionTest : public MiembrosCasosTest<TCasoEdicion>
{
protected:
    // Performs one case's action through the fixture's helpers.
    void Editar(const TCasoEdicion &c)
    {
        const QString campo = QString::fromLatin1(c.campo);
        const QString valor = QString::fromUtf8(c.valor);
        switch (c.accion) {
        case TAccion::Teclear:
            Teclear(campo, valor);
            break;
        case TAccion::Elegir:
            Elegir(campo, valor);
            break;
        case TAccion::Pulsar:
            Boton(campo)->click();
            break;
        case TAccion::Salir:
            // Focusing and then tabbing away runs only the field's exit handler, with no typing.
            Enfocar(campo);
            Tabular();
            break;
        }
    }
};

TEST_P(EdicionTest, EveryEditThatReachesTheModelMarksThePage)
{
    const TCasoEdicion &c = GetParam();
    TDatosZOV zov = ExampleApplication();
    // Untidy values that leaving their boxes rewrites.
    zov.Miembros[0].Miembro.CIF = QStringLiteral("b-23456783");
    // 150 makes leaving txtL1Exportacion cap the value to 100.
    zov.Miembros[0].ProductosLineas[0].Exportacion = Currency::FromInt(150);
    // An empty province makes leaving the postal code fill it in.
    zov.Miembros[0].Direccion.Provincia.clear();
    // A non-empty control identifier lets the test see whether an edit clears it.
    zov.Solicitud.Control = QStringLiteral("ABC");
    Cargar(zov);
    // Loading alone must not mark the page.
    ASSERT_FALSE(Pag().Modified());
    Editar(c);
    EXPECT_EQ(Pag().Modified(), c.marca);
    // The model as it was before Aplicar writes the page back.
    const TDatosMiembros antes = _datos.ZOV.Miembros;
    // Even the unmarked cases, whose rewrites come from the program, change the members.
    EXPECT_NE(Aplicar(), antes) << "every case changes the model";
    // The control identifier is emptied exactly when the page is marked.
    EXPECT_EQ(_datos.ZOV.Solicitud.Control.isEmpty(), c.marca) << "an edit voids the control identifier";
}

INSTANTIATE_TEST_SUITE_P(
    Miembros, EdicionTest,
    ::testing::Values(TCasoEdicion{"nombre", TAccion::Teclear, "txtRazonSocial", "X", true},
                      TCasoEdicion{"observaciones", TAccion::Teclear, "txtObservaciones", "x", true},
                      TCasoEdicion{"tipo", TAccion::Elegir, "cmbTipoEmpresa", "Micro Empresa", true},
                      TCasoEdicion{"naturaleza", TAccion::Elegir, "txtNatJuridica", "FUNDACIÓN", true},
                      TCasoEdicion{"cnae", TAccion::Elegir, "txtL3CNAE", "N_011", true},
                      TCasoEdicion{"borrarCnae", TAccion::Pulsar, "spbL1BorrarCNAE", "", true},
                      TCasoEdicion{"proveedor", TAccion::Pulsar, "chkConocimiento", "", true},
                      // The program's own rewrites on leaving a box are no edits of the user's.
                      TCasoEdicion{"nifOrdenado", TAccion::Salir, "txtCIF", "", false},
                      TCasoEdicion{"provincia", TAccion::Salir, "txtCPostal", "", false},
                      TCasoEdicion{"exportacionTope", TAccion::Salir, "txtL1Exportacion", "", false}),
    NombreDelCaso);

// --- The wheel ------------------------------------------------------------------------

// Scrolling the page over a member's lists changes none of them: neither the
// company type (nor so PYME) nor a product's code.
TEST_F(MiembrosTest, TheWheelScrollsThePageOverTheListsTheUserIsNotIn)
{
    TDatosZOV zov = ExampleWithMembers(2);
    // Forty line breaks in the observations lengthen the first member's page.
    zov.Miembros[0].Observaciones = QString(40, u'\n');
    Cargar(zov);
    const bool pyme = Boton("rbPYME")->isChecked();
    // Focus sits in a text box, so none of the lists under the wheel has focus.
    Enfocar("txtRazonSocial");
    RuedaSobreCadaLista();
    // Three downward notches over the type list, which would change the type and PYME if the list
    // took them.
    for (int muesca = 0; muesca < 3; ++muesca)
        Rueda(Lista("cmbTipoEmpresa"), -1);
    EXPECT_EQ(Texto("cmbTipoEmpresa"), zov.Miembros[0].FormaJuridica.Naturaleza);
    EXPECT_EQ(Boton("rbPYME")->isChecked(), pyme);
    EXPECT_FALSE(Pag().Modified());
    // Both the type and the product codes come back as loaded.
    EXPECT_EQ(Aplicar()[0], zov.Miembros[0]);
}

// --- Keyboard -------------------------------------------------------------------------

TEST_F(MiembrosTest, TabFollowsTheDisplayOrderDownToTheNavigator)
{
    TDatosZOV zov = ExampleWithMembers(3);
    // An unknown descriptor on the second member keeps txtNatOtros visible, so it joins the Tab
    // order.
    zov.Miembros[1].FormaJuridica.Descriptor = QStringLiteral("OTRA");
    Cargar(zov);
    Pag().SetIndex(2);
    QStringList esperado{"txtRazonSocial",  "txtCIF",         "txtDomicilio", "txtLocalidad",    "txtCPostal",
                         "txtTelefono",     "txtFAX",         "txtEMail",     "txtNacionalidad", "cmbTipoEmpresa",
                         "chkConocimiento", "txtNatJuridica", "txtNatOtros"};
    // Each of the three product rows adds its four boxes in order.
    for (int fila = 1; fila <= 3; ++fila)
        for (const char *campo : {"txtL%1Producto", "txtL%1CNAE", "txtL%1Negocio", "txtL%1Exportacion"})
            esperado.append(QString::fromLatin1(campo).arg(fila));
    // After the observations, Tab goes through the navigator: its buttons, with the index box
    // meIndex between them.
    esperado.append({"txtPDireccion", "txtPProduccion", "txtPInnovacion", "txtPOtros", "txtObservaciones", "spFirst",
                     "sbPrev", "meIndex", "sbNext", "spLast", "sbAdd", "sbRemove"});
    // Starting from txtRazonSocial, size − 1 Tab presses must visit every expected widget in
    // order.
    EXPECT_EQ(RecorridoTab(QStringLiteral("txtRazonSocial"), int(esperado.size()) - 1), esperado);
    // Tabbing through meIndex does not change the shown member.
    EXPECT_EQ(Pag().GetIndex(), 2) << "leaving the index box stays on the member";
}

} // namespace
