// SPDX-License-Identifier: EUPL-1.2
// The application page: its key filters, exit handlers, position lists and
// signature rules, copying to and from the model, the modified flag, the tab
// order and its check.
#include "ComprobacionFixture.h"
#include "PaginaFixture.h"
#include "USolicitud.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <variant>

namespace {

using ::PrintTo;

// Warning texts are compared character for character with what the page shows. They keep the
// page's own wording and spelling, including the trailing blank in kMsgFechaInvalida.
const QString kMsgNumerico = QStringLiteral("Este campo sólo acepta entradas númericas.");
const QString kMsgNIF = QStringLiteral("Este campo no acepta caracteres que no sean números o letras.");
const QString kMsgFecha = QStringLiteral("Este campo sólo acepta números y barras de separación.");
const QString kMsgFechaInvalida = QStringLiteral(
    "Debe introducir una fecha válida. El formato aceptado es: (dd/mm/aaaa). Ejemplo de fecha válida: 22/05/2014 ");
const QString kMsgNIFInvalido = QStringLiteral("Debe introducir un NIF válido.");
const QString kMsgNotificacion = QStringLiteral("Se debe introducir la dirección completa de notificación.");
const QString kMsgDosRepresentantes = QStringLiteral("No puede haber dos representantes con el mismo NIF");

// Valid personal tax numbers beside the example's own (50123456Q, 71234567W).
const QString kNIF1 = QStringLiteral("12345678Z");
const QString kNIF2 = QStringLiteral("87654321X");
const QString kNIF3 = QStringLiteral("11111111H");

// Every test starts from the example application loaded in SetUp; tests that need other data load
// again over it.
class SolicitudTest : public PaginaTest<TFSolicitud>
{
protected:
    void SetUp() override
    {
        PaginaTest::SetUp();
        Cargar(ExampleApplication());
    }
    // What the main window shows when the check stops at a field.
    QString Mensaje(const QWidget *campo) const { return Pag().MensajeDeFallo(campo); }
    // Sets the text directly, with no key events, so the key filters see none of it. Tests use it
    // to plant values a filter would refuse, such as a dash in a tax number.
    void Poner(const QString &name, const QString &text) { Caja(name)->setText(text); }
    // Uses setChecked rather than click, so the state changes without a user's click.
    void Marcar(const QString &name, bool marcado) { Boton(name)->setChecked(marcado); }
    TDatosSolicitud &Modelo() { return _datos.ZOV.Solicitud; }
};

// --- Key filters -------------------------------------------------------------

struct TCasoTeclas
{
    const char *caso;
    const char *caja;
    QString tecleado;
    // True pastes the whole text at once; false types it key by key. Both go through the box's
    // filter.
    bool pegado;
    QString resultado;
    QString aviso; // empty: no box
    // The expected Modified flag. It is false when the filter kept nothing, since a refused key is
    // no edit.
    bool modificado;
};

class TeclasTest : public SolicitudTest, public ::testing::WithParamInterface<TCasoTeclas>
{
};

TEST_P(TeclasTest, TheFilterKeepsWhatItAcceptsAndWarnsOfTheRest)
{
    const TCasoTeclas &c = GetParam();
    const QString caja = QString::fromLatin1(c.caja);
    // Emptied first, so the box ends up holding exactly what the filter let through.
    Poner(caja, QString());
    if (c.pegado)
        Pegar(caja, c.tecleado);
    else
        Teclear(caja, c.tecleado);
    EXPECT_EQ(Caja(caja)->text(), c.resultado);
    // Only the first recorded message is compared against the warning. When aviso is empty, no
    // message at all may have been shown.
    const QList<TScriptedPrompts::TShownMessage> cajas = _prompts.TakeMessages();
    if (c.aviso.isEmpty())
        EXPECT_TRUE(cajas.isEmpty());
    else
        EXPECT_EQ(cajas.value(0), Warning(c.aviso));
    // After the warning box, the focus must be back in the box that was typed into.
    EXPECT_EQ(Enfocado(), caja) << "the focus goes back to the box";
    EXPECT_EQ(Pag().Modified(), c.modificado);
}

// Postal and phone boxes take digits only (47a keeps 47). Tax-number boxes keep letters and digits
// in upper case (b-1 gives B1; ñ is refused). Date boxes take digits and slashes (1.2 gives 12).
// Free text is upper-cased with its punctuation kept. The protocol box is neither filtered nor
// upper-cased.
INSTANTIATE_TEST_SUITE_P(
    Solicitud, TeclasTest,
    ::testing::Values(
        TCasoTeclas{"postalConLetra", "txtCPostal", QStringLiteral("47a"), false, QStringLiteral("47"), kMsgNumerico,
                    true},
        TCasoTeclas{"soloLetraRechazada", "txtCPostal", QStringLiteral("a"), false, QString(), kMsgNumerico, false},
        TCasoTeclas{
            "telefono", "txtTelefono", QStringLiteral("983123456"), false, QStringLiteral("983123456"), {}, true},
        TCasoTeclas{"nifConGuion", "txtCIF", QStringLiteral("b-1"), false, QStringLiteral("B1"), kMsgNIF, true},
        TCasoTeclas{"nifConEnye", "txtR1NIF", QStringLiteral("ñ"), false, QString(), kMsgNIF, false},
        TCasoTeclas{"fechaConPunto", "dtpR1Fecha", QStringLiteral("1.2"), false, QStringLiteral("12"), kMsgFecha, true},
        TCasoTeclas{"fecha",
                    "dtpP2FechaApoderamiento",
                    QStringLiteral("22/05/2014"),
                    false,
                    QStringLiteral("22/05/2014"),
                    {},
                    true},
        TCasoTeclas{"textoLibre",
                    "txtRazonSocial",
                    QStringLiteral("acme-1, s.l."),
                    false,
                    QStringLiteral("ACME-1, S.L."),
                    {},
                    true},
        TCasoTeclas{"protocoloSinMayusculas",
                    "txtR1Protocolo",
                    QStringLiteral("ab/1"),
                    false,
                    QStringLiteral("ab/1"),
                    {},
                    true},
        // A paste goes through the same filter: one warning, the rest kept.
        TCasoTeclas{"pegadoPostal", "txtCPostal", QStringLiteral("12-34"), true, QStringLiteral("1234"), kMsgNumerico,
                    true},
        TCasoTeclas{"pegadoNIF", "txtCIF", QStringLiteral("x-y 1"), true, QStringLiteral("XY1"), kMsgNIF, true},
        TCasoTeclas{"pegadoRechazado", "dtpR2Fecha", QStringLiteral("abc"), true, QString(), kMsgFecha, false},
        TCasoTeclas{"pegadoLibre", "txtLocalidad", QStringLiteral("león"), true, QStringLiteral("LEÓN"), {}, true}),
    NombreDelCaso);

TEST_F(SolicitudTest, AKeyWithControlHeldIsRefusedByAFilteredBox)
{
    // 4 is typed first so there is text to keep, then the flag is cleared. The clipboard holds x,
    // but Ctrl+V itself is refused with the numeric warning, the text stays 4, and the flag stays
    // false.
    Poner(QStringLiteral("txtCPostal"), QString());
    Teclear(QStringLiteral("txtCPostal"), QStringLiteral("4"));
    Pag().SetModified(false);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(Caja(QStringLiteral("txtCPostal")), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(_prompts.TakeMessages(), QList{Warning(kMsgNumerico)});
    EXPECT_EQ(Texto(QStringLiteral("txtCPostal")), QStringLiteral("4"));
    EXPECT_FALSE(Pag().Modified());
}

TEST_F(SolicitudTest, EnterMovesTheFocusOnAndShiftEnterBackWithoutChangingModified)
{
    // The phone box starts at 983, and one typed 9 marks the page. Return moves on to the fax box
    // and Shift with keypad Enter moves back; neither move touches the text 9839 or the flag. Once
    // the flag is cleared, a further Return leaves it false.
    Poner(QStringLiteral("txtTelefono"), QStringLiteral("983"));
    Teclear(QStringLiteral("txtTelefono"), QStringLiteral("9"));
    ASSERT_TRUE(Pag().Modified());
    QTest::keyClick(Caja(QStringLiteral("txtTelefono")), Qt::Key_Return);
    EXPECT_EQ(Enfocado(), QStringLiteral("txtFax"));
    QTest::keyClick(Caja(QStringLiteral("txtFax")), Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(Enfocado(), QStringLiteral("txtTelefono"));
    EXPECT_EQ(Texto(QStringLiteral("txtTelefono")), QStringLiteral("9839"));
    EXPECT_TRUE(Pag().Modified());
    Pag().SetModified(false);
    QTest::keyClick(Caja(QStringLiteral("txtTelefono")), Qt::Key_Return);
    EXPECT_FALSE(Pag().Modified());
}

// --- Exit handlers -----------------------------------------------------------

TEST_F(SolicitudTest, LeavingATaxNumberTidiesItAndLeavingThePostalCodeFillsTheProvince)
{
    // Both values are planted without handlers. Leaving the tax number drops the blank and the
    // dash and upper-cases the letter, giving 1234567Z. Leaving 08001 fills the province with
    // Barcelona.
    Poner(QStringLiteral("txtR1NIF"), QStringLiteral(" 1234567-z"));
    Poner(QStringLiteral("txtCPostal"), QStringLiteral("08001"));
    Pag().SetModified(false);
    Enfocar(QStringLiteral("txtR1NIF"));
    Tabular();
    EXPECT_EQ(Texto(QStringLiteral("txtR1NIF")), QStringLiteral("1234567Z"));
    Enfocar(QStringLiteral("txtCPostal"));
    Tabular();
    EXPECT_EQ(Texto(QStringLiteral("txtProvincia")), QStringLiteral("Barcelona"));
    // Tidying is no edit of the user's; an invalid number is left for the check.
    EXPECT_FALSE(Pag().Modified());
    // The slash is dropped and the letter upper-cased, giving X1, though no valid number results.
    Poner(QStringLiteral("txtCIF"), QStringLiteral("x/1"));
    Enfocar(QStringLiteral("txtCIF"));
    Tabular();
    EXPECT_EQ(Texto(QStringLiteral("txtCIF")), QStringLiteral("X1"));
}

TEST_F(SolicitudTest, HidingThePageRunsTheFocusedFieldsExitHandlerAndCopiesThePage)
{
    // The postal code is focused but never left. Hiding the page must both run its exit handler,
    // which fills in Madrid, and copy the page into the model, so both values land there.
    Poner(QStringLiteral("txtCPostal"), QStringLiteral("28001"));
    Enfocar(QStringLiteral("txtCPostal"));
    Pag().hide();
    EXPECT_EQ(Modelo().DireccionNotificacion.CPOSTAL, QStringLiteral("28001"));
    EXPECT_EQ(Modelo().DireccionNotificacion.Provincia, QStringLiteral("Madrid"));
}

// --- Positions -----------------------------------------------------------------

struct TCasoCargo
{
    const char *caso;
    QString guardado;
    QString lista;
    bool detalleVisible;
    QString detalle;
};

class CargoTest : public SolicitudTest, public ::testing::WithParamInterface<TCasoCargo>
{
};

TEST_P(CargoTest, AStoredPositionShowsAsItsItemOrUnderOtro)
{
    const TCasoCargo &c = GetParam();
    // An earlier application leaves a detail behind, which must not stay.
    TDatosZOV antes = ExampleApplication();
    antes.Solicitud.Representantes[0].Persona.Cargo = QStringLiteral("ANTERIOR");
    Cargar(antes);
    TDatosZOV zov = ExampleApplication();
    zov.Solicitud.Representantes[0].Persona.Cargo = c.guardado;
    Cargar(zov);
    // A stored position that matches an item, ignoring case, selects that item and hides the
    // detail. Anything else, the literal Otro included, selects Otro and shows the stored text as
    // the detail.
    EXPECT_EQ(Texto(QStringLiteral("cmbR1Cargo")), c.lista);
    EXPECT_EQ(!Widget(QStringLiteral("txtR1Cargo"))->isHidden(), c.detalleVisible);
    EXPECT_EQ(!Widget(QStringLiteral("lblR1Cargo"))->isHidden(), c.detalleVisible);
    EXPECT_EQ(Texto(QStringLiteral("txtR1Cargo")), c.detalle);
    // GetZOV writes back the detail when it is shown and the item text otherwise, so a lower-case
    // gerente comes back as Gerente.
    Pag().GetZOV();
    EXPECT_EQ(Modelo().Representantes[0].Persona.Cargo, c.detalleVisible ? c.guardado : c.lista);
}

INSTANTIATE_TEST_SUITE_P(
    Solicitud, CargoTest,
    ::testing::Values(
        TCasoCargo{"item", QStringLiteral("Gerente"), QStringLiteral("Gerente"), false, QString()},
        TCasoCargo{"otraCaja", QStringLiteral("gerente"), QStringLiteral("Gerente"), false, QString()},
        TCasoCargo{"vacio", QString(), QString(), false, QString()},
        TCasoCargo{"desconocido", QStringLiteral("TESORERO"), QStringLiteral("Otro"), true, QStringLiteral("TESORERO")},
        TCasoCargo{"otroLiteral", QStringLiteral("Otro"), QStringLiteral("Otro"), true, QStringLiteral("Otro")}),
    NombreDelCaso);

TEST_F(SolicitudTest, ChoosingOtroShowsTheDetailWhoseTextIsStoredAsTyped)
{
    Pag().SetModified(false);
    // Choosing Otro counts as an edit and shows the detail box. The typed Secretario is then
    // stored with its case as typed.
    Elegir(QStringLiteral("cmbR2Cargo"), QStringLiteral("Otro"));
    EXPECT_TRUE(Pag().Modified());
    ASSERT_FALSE(Widget(QStringLiteral("txtR2Cargo"))->isHidden());
    Teclear(QStringLiteral("txtR2Cargo"), QStringLiteral("Secretario"));
    Pag().GetZOV();
    EXPECT_EQ(Modelo().Representantes[1].Persona.Cargo, QStringLiteral("Secretario"));

    // "Otro" with an empty detail stores nothing, and shows as the blank item.
    Escribir(QStringLiteral("txtR2Cargo"), QString());
    Pag().GetZOV();
    EXPECT_EQ(Modelo().Representantes[1].Persona.Cargo, QString());
    // After an empty position is stored, a refresh maps it to the blank first item and hides the
    // detail again.
    Pag().RefreshView();
    EXPECT_EQ(Lista(QStringLiteral("cmbR2Cargo"))->currentIndex(), 0);
    EXPECT_TRUE(Widget(QStringLiteral("txtR2Cargo"))->isHidden());
}

// --- Signature pairs -------------------------------------------------------------

TEST_F(SolicitudTest, TheRepresentativesSignatureOpensWithASecondNameAndChoosesJointSignature)
{
    // Representative 2's name is emptied and left, leaving only the first representative. Both
    // signature choices are disabled and cleared, and the model has neither flag.
    Poner(QStringLiteral("txtR2Nombre"), QString());
    Enfocar(QStringLiteral("txtR2Nombre"));
    Tabular();
    for (const char *radio : {"rbMancomunada", "rbSolidaria"}) {
        EXPECT_FALSE(Boton(QString::fromLatin1(radio))->isEnabled()) << radio;
        EXPECT_FALSE(Boton(QString::fromLatin1(radio))->isChecked()) << radio;
    }
    Pag().GetZOV();
    EXPECT_FALSE(Modelo().FirmaMancomunada || Modelo().FirmaSolidaria);

    // A name in row 3 counts as a second representative even though row 2 is empty. Leaving it
    // enables the choices, picks joint signature and marks the page.
    Pag().SetModified(false);
    Teclear(QStringLiteral("txtR3Nombre"), QStringLiteral("ana"));
    Tabular();
    EXPECT_TRUE(Boton(QStringLiteral("rbMancomunada"))->isEnabled());
    EXPECT_TRUE(Boton(QStringLiteral("rbMancomunada"))->isChecked());
    EXPECT_TRUE(Pag().Modified());

    // Leaving any representative's name chooses joint signature again.
    Boton(QStringLiteral("rbSolidaria"))->click();
    EXPECT_FALSE(Boton(QStringLiteral("rbMancomunada"))->isChecked());
    Enfocar(QStringLiteral("txtR1Nombre"));
    Tabular();
    EXPECT_TRUE(Boton(QStringLiteral("rbMancomunada"))->isChecked());
    EXPECT_FALSE(Boton(QStringLiteral("rbSolidaria"))->isChecked());
}

TEST_F(SolicitudTest, TheAuthorisedPersonsSignatureOpensOnlyWithBothNames)
{
    // Each name is left with Tab so its exit handler updates the choices. One authorised person
    // keeps them closed; the second opens both and picks joint signature.
    Teclear(QStringLiteral("txtP1Nombre"), QStringLiteral("uno"));
    Tabular();
    EXPECT_FALSE(Boton(QStringLiteral("rbAPMancomunada"))->isEnabled());
    Teclear(QStringLiteral("txtP2Nombre"), QStringLiteral("dos"));
    Tabular();
    EXPECT_TRUE(Boton(QStringLiteral("rbAPMancomunada"))->isEnabled());
    EXPECT_TRUE(Boton(QStringLiteral("rbAPMancomunada"))->isChecked());
    EXPECT_TRUE(Boton(QStringLiteral("rbAPSolidaria"))->isEnabled());
}

TEST_F(SolicitudTest, StoredSignatureChoicesWinOnRefresh)
{
    TDatosZOV zov = ExampleApplication();
    // Solidaria is stored alone. Loading shows it instead of the joint default, and loading is no
    // edit.
    zov.Solicitud.FirmaMancomunada = false;
    zov.Solicitud.FirmaSolidaria = true;
    Cargar(zov);
    EXPECT_TRUE(Boton(QStringLiteral("rbSolidaria"))->isChecked());
    EXPECT_FALSE(Boton(QStringLiteral("rbMancomunada"))->isChecked());
    EXPECT_FALSE(Pag().Modified());
}

// --- Copying and the modified flag ------------------------------------------------------

TEST_F(SolicitudTest, CopyingStoresThreeRepresentativesAndTwoAuthorisedPersons)
{
    TDatosZOV zov = ExampleApplication();
    // One representative and no authorised persons are stored, loaded over a first application
    // whose authorised person was named ANTERIOR.
    zov.Solicitud.Representantes.resize(1);
    zov.Solicitud.PersonasApoderadas.clear();
    zov.Solicitud.Tipo = QStringLiteral("Solicitud de Renovación");
    zov.Solicitud.Representantes[0].Persona.Telefono = QStringLiteral("600000000");
    // What an earlier application showed in rows the new one lacks does not stay.
    TDatosZOV antes = ExampleApplication();
    antes.Solicitud.PersonasApoderadas[0].Persona.Nombre = QStringLiteral("ANTERIOR");
    Cargar(antes);
    Cargar(zov);
    EXPECT_EQ(Texto(QStringLiteral("txtR2Nombre")), QString());
    // GetZOV writes three representative rows and two authorised-person rows even when fewer were
    // stored. Rows shown empty come back as default records, and fields without a box, the type
    // and the phone, keep their stored values.
    Pag().GetZOV();
    ASSERT_EQ(Modelo().Representantes.size(), 3);
    ASSERT_EQ(Modelo().PersonasApoderadas.size(), 2);
    EXPECT_EQ(Modelo().Representantes[1], TRepresentante());
    EXPECT_EQ(Modelo().PersonasApoderadas[0], TRepresentante());
    // Fields the page does not show are left as they were.
    EXPECT_EQ(Modelo().Tipo, QStringLiteral("Solicitud de Renovación"));
    EXPECT_EQ(Modelo().Representantes[0].Persona.Telefono, QStringLiteral("600000000"));
}

TEST_F(SolicitudTest, TickingADocumentIsAnEditButRefreshingAndTidyingAreNot)
{
    // A click on a document box marks the page and a refresh clears the flag. ApplyChanges copies
    // the changed consent and clears the flag too. The status texts taken are the loading and
    // loaded ones.
    Boton(QStringLiteral("chkSubvenciones"))->click();
    EXPECT_TRUE(Pag().Modified());
    Pag().RefreshView();
    EXPECT_FALSE(Pag().Modified());
    Boton(QStringLiteral("chkAutorizacion"))->click();
    EXPECT_TRUE(Pag().Modified());
    Pag().ApplyChanges();
    EXPECT_TRUE(Modelo().Documentacion.Autorizaciones != ExampleApplication().Solicitud.Documentacion.Autorizaciones);
    EXPECT_FALSE(Pag().Modified());
    EXPECT_EQ(TakeStatus(), QStringList({QStringLiteral("Cargando datos del formulario de solicitud..."),
                                         QStringLiteral("Datos cargados correctamente")}));
}

// The consent's long caption ticks its box as the box's own caption does: only
// a left click let go over it. A right click (to copy the text), a middle one,
// or a press taken away from the caption change nothing.
TEST_F(SolicitudTest, OnlyALeftClickOnTheConsentsCaptionTicksIt)
{
    QAbstractButton *consentimiento = Boton(QStringLiteral("chkAutorizacion"));
    QLabel *texto = nullptr;
    // The caption is the label whose buddy is the consent box; if several match, the last one
    // found wins.
    for (QLabel *etiqueta : Pagina()->findChildren<QLabel *>())
        if (etiqueta->buddy() == consentimiento)
            texto = etiqueta;
    ASSERT_NE(texto, nullptr);
    const bool marcado = consentimiento->isChecked();
    QTest::mouseClick(texto, Qt::RightButton);
    QTest::mouseClick(texto, Qt::MiddleButton);
    // A press on the caption released 40 pixels past its right edge counts as a press taken away.
    QTest::mousePress(texto, Qt::LeftButton);
    QTest::mouseRelease(texto, Qt::LeftButton, {}, QPoint(texto->width() + 40, texto->height() / 2));
    EXPECT_EQ(consentimiento->isChecked(), marcado);
    EXPECT_FALSE(Pag().Modified());
    // A full left click toggles the box and marks the page.
    QTest::mouseClick(texto, Qt::LeftButton);
    EXPECT_NE(consentimiento->isChecked(), marcado);
    EXPECT_TRUE(Pag().Modified());
}

TEST_F(SolicitudTest, ApplyingAnEditedPageEmptiesTheControlCodeAndAnUneditedOneKeepsIt)
{
    // The control code is planted in the model without touching the view, and an unedited apply
    // keeps it. After one typed x, the apply empties it and copies the e-mail with an upper-case X
    // added.
    Modelo().Control = QStringLiteral("ABC");
    Pag().ApplyChanges();
    EXPECT_EQ(Modelo().Control, QStringLiteral("ABC"));
    Teclear(QStringLiteral("txtEMail"), QStringLiteral("x"));
    Pag().ApplyChanges();
    EXPECT_EQ(Modelo().Control, QString());
    EXPECT_EQ(Modelo().DireccionNotificacion.eMail, ExampleApplication().Solicitud.DireccionNotificacion.eMail + "X");
}

TEST_F(SolicitudTest, WithoutADataObjectThePageIsDisabledAndCopiesNothing)
{
    // Built with only the prompts and no data: the page is disabled and GetZOV gives null.
    // RefreshView still clears the flag, and no status text is posted.
    TFSolicitud sola(_prompts);
    EXPECT_FALSE(sola.isEnabled());
    EXPECT_EQ(sola.GetZOV(), nullptr);
    sola.SetModified(true);
    sola.RefreshView();
    EXPECT_FALSE(sola.Modified());
    EXPECT_TRUE(TakeStatus().isEmpty());
}

// --- Layout: labels and the Tab key -------------------------------------------------------

TEST_F(SolicitudTest, EveryFieldIsNamedByItsLabelOrItsCaption)
{
    // Only fields held in the page's registry are checked. A field passes with an accessible name,
    // a label tied to it, or, for a button, its own text.
    for (QWidget *campo : Pag().findChildren<QWidget *>()) {
        if (!Pag().Registro().Registrado(campo))
            continue;
        SCOPED_TRACE(campo->objectName().toStdString());
        bool nombrado = !campo->accessibleName().isEmpty() || TieneEtiqueta(campo);
        if (auto *boton = qobject_cast<QAbstractButton *>(campo))
            nombrado = nombrado || !boton->text().isEmpty();
        EXPECT_TRUE(nombrado);
    }
}

TEST_F(SolicitudTest, TabFollowsTheDisplayOrder)
{
    // The order is the company name and tax number, five boxes per representative row, the two
    // signature choices, four boxes per authorised-person row, then the address, contact and
    // document boxes. That is 2 + 15 + 2 + 8 + 13 = 40 names, walked in 39 Tab steps.
    QStringList esperado{QStringLiteral("txtRazonSocial"), QStringLiteral("txtCIF")};
    for (int fila = 1; fila <= 3; ++fila)
        for (const char *campo : {"txtR%1Nombre", "txtR%1NIF", "dtpR%1Fecha", "txtR%1Protocolo", "cmbR%1Cargo"})
            esperado.append(QString::fromLatin1(campo).arg(fila));
    esperado.append({QStringLiteral("rbMancomunada"), QStringLiteral("rbSolidaria")});
    for (int fila = 1; fila <= 2; ++fila)
        for (const char *campo : {"txtP%1Nombre", "txtP%1NIF", "dtpP%1FechaApoderamiento", "txtP%1Protocolo"})
            esperado.append(QString::fromLatin1(campo).arg(fila));
    // The read-only province is passed by.
    esperado.append({QStringLiteral("txtDomicilio"), QStringLiteral("txtLocalidad"), QStringLiteral("txtCPostal"),
                     QStringLiteral("txtTelefono"), QStringLiteral("txtFax"), QStringLiteral("txtEMail"),
                     QStringLiteral("chkEscrituras"), QStringLiteral("chkCIF"), QStringLiteral("chkApoderamiento"),
                     QStringLiteral("chkSubvenciones"), QStringLiteral("chkResolucion"), QStringLiteral("chkNIFs"),
                     QStringLiteral("chkAutorizacion")});
    EXPECT_EQ(RecorridoTab(esperado.first(), int(esperado.size()) - 1), esperado);
}

// --- The check ---------------------------------------------------------------------

// A change to one field: a box's text or a tick box's state.
struct TCambio
{
    // The variant's type decides how the change is applied: a text is set into a box, and a bool
    // ticks or clears a box.
    const char *campo;
    std::variant<QString, bool> valor;
};

struct TCasoRegla
{
    const char *caso;
    QList<TCambio> cambios;
    const char *campo;
    QString mensaje;
};

// The example's own numbers, used to make a later row repeat an earlier one.
const QString kR1NIF = QStringLiteral("50123456Q"); // the example's first representative
const QString kR2NIF = QStringLiteral("71234567W");

// The rules in their order. Case i applies its own changes and those of every
// later case, so it fails at its own rule only if no later rule is checked
// first; the earlier case's change wins where two touch the same field.
const TCasoRegla kReglas[] = {
    {"razonSocialVacia",
     {{"txtRazonSocial", QStringLiteral("  ")}},
     "txtRazonSocial",
     QStringLiteral("No se ha introducido la Razón Social en la solicitud.")},
    {"razonSocialLarga",
     {{"txtRazonSocial", QString(201, u'A')}},
     "txtRazonSocial",
     QStringLiteral("El tamaño máximo de la razón social son 200 caracteres")},
    {"cif", {{"txtCIF", QStringLiteral("X1")}}, "txtCIF", QStringLiteral("Se debe intorducir un CIF válido.")},
    {"representanteVacio",
     {{"txtR1Nombre", QStringLiteral(" ")}},
     "txtR1Nombre",
     QStringLiteral("Es necesario introducir al menos un representante legal.")},
    {"nifR1", {{"txtR1NIF", QStringLiteral("123")}}, "txtR1NIF", kMsgNIFInvalido},
    {"protocoloR1",
     {{"txtR1Protocolo", QString()}},
     "txtR1Protocolo",
     QStringLiteral("Se debe indicar el Nº de Protocolo Notarial en el que aparece el representante.")},
    {"nifR2", {{"txtR2NIF", QStringLiteral("999")}}, "txtR2NIF", kMsgNIFInvalido},
    {"protocoloR2",
     {{"txtR2Protocolo", QString()}},
     "txtR2Protocolo",
     QStringLiteral("Se debe indicar el Nº de Protocolo Notarial en el que aparece el representante.")},
    {"r2IgualR1", {{"txtR2NIF", kR1NIF}}, "txtR2NIF", kMsgDosRepresentantes},
    {"nifR3", {{"txtR3Nombre", QStringLiteral("ANA")}, {"txtR3NIF", QStringLiteral("X")}}, "txtR3NIF", kMsgNIFInvalido},
    {"protocoloR3",
     {{"txtR3Nombre", QStringLiteral("ANA")}, {"txtR3NIF", kNIF1}, {"txtR3Protocolo", QString()}},
     "txtR3Protocolo",
     QStringLiteral("Se debe indicar el Nº de Protocolo Notarial en el que aparece el representante.")},
    {"r3IgualR1",
     {{"txtR3Nombre", QStringLiteral("ANA")}, {"txtR3NIF", kR1NIF}, {"txtR3Protocolo", QStringLiteral("7")}},
     "txtR3NIF",
     kMsgDosRepresentantes},
    {"r3IgualR2",
     {{"txtR3Nombre", QStringLiteral("ANA")}, {"txtR3NIF", kR2NIF}, {"txtR3Protocolo", QStringLiteral("7")}},
     "txtR3NIF",
     kMsgDosRepresentantes},
    {"nifP1",
     {{"txtP1Nombre", QStringLiteral("PEDRO")}, {"txtP1NIF", QStringLiteral("1")}},
     "txtP1NIF",
     kMsgNIFInvalido},
    {"protocoloP1",
     {{"txtP1Nombre", QStringLiteral("PEDRO")}, {"txtP1NIF", kNIF2}, {"txtP1Protocolo", QString()}},
     "txtP1Protocolo",
     QStringLiteral("Se debe indicar el Nº de Protocolo Notarial en el que aparece el apoderado.")},
    {"nifP2",
     {{"txtP2Nombre", QStringLiteral("LUIS")}, {"txtP2NIF", QStringLiteral("2")}},
     "txtP2NIF",
     kMsgNIFInvalido},
    {"protocoloP2",
     {{"txtP2Nombre", QStringLiteral("LUIS")}, {"txtP2NIF", kNIF3}, {"txtP2Protocolo", QString()}},
     "txtP2Protocolo",
     QStringLiteral("Se debe indicar el Nº de Protocolo Notarial en el que aparece el apoderado.")},
    {"p2IgualP1",
     {{"txtP1Nombre", QStringLiteral("PEDRO")},
      {"txtP1NIF", kNIF2},
      {"txtP1Protocolo", QStringLiteral("9")},
      {"txtP2Nombre", QStringLiteral("LUIS")},
      {"txtP2NIF", kNIF2},
      {"txtP2Protocolo", QStringLiteral("8")}},
     "txtP2NIF",
     QStringLiteral("Los apoderados no pueden tener el mismo NIF")},
    {"fechaR1", {{"dtpR1Fecha", QStringLiteral("31/02/2014")}}, "dtpR1Fecha", kMsgFechaInvalida},
    {"fechaR3", {{"dtpR3Fecha", QStringLiteral("1/13/2014")}}, "dtpR3Fecha", kMsgFechaInvalida},
    {"fechaP2",
     {{"dtpP2FechaApoderamiento", QStringLiteral("32/01/2014")}},
     "dtpP2FechaApoderamiento",
     kMsgFechaInvalida},
    {"domicilio", {{"txtDomicilio", QStringLiteral(" ")}}, "txtDomicilio", kMsgNotificacion},
    {"postal", {{"txtCPostal", QStringLiteral("4700")}}, "txtCPostal", kMsgNotificacion},
    {"localidad", {{"txtLocalidad", QString()}}, "txtLocalidad", kMsgNotificacion},
    {"telefonoVacio",
     {{"txtTelefono", QString()}},
     "txtTelefono",
     QStringLiteral("Es necesario indicar un teléfono de contacto.")},
    {"telefonoCorto",
     {{"txtTelefono", QStringLiteral("12345678")}},
     "txtTelefono",
     QStringLiteral("El número de teléfono debe tener al menos 9 dígitos")},
    {"sinDocumentos",
     {{"chkEscrituras", false},
      {"chkCIF", false},
      {"chkApoderamiento", false},
      {"chkResolucion", false},
      {"chkSubvenciones", false},
      {"chkNIFs", true}},
     "chkEscrituras",
     QStringLiteral("No se aporta la documentación requerida.")},
    {"sinDNIsNiAutorizacion",
     {{"chkNIFs", false}, {"chkAutorizacion", false}},
     "chkAutorizacion",
     QStringLiteral("Se han de aportar los DNI de los representantes o autorizar la consuta de los datos de "
                    "identidad.")},
};

TEST_F(SolicitudTest, EveryRuleFailsAtItsFieldWithItsMessageInOrder)
{
    // For case i, the example is reloaded and changes are applied from the last case back to i, so
    // earlier cases write last and win. For nifR2, r2IgualR1 first sets R2's number to R1's, then
    // nifR2 overwrites it with 999. For sinDocumentos, its ticked chkNIFs overrides the last
    // case's clearing, so the consent rule holds.
    const int n = int(std::size(kReglas));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(kReglas[i].caso);
        Cargar(ExampleApplication());
        for (int j = n - 1; j >= i; --j) {
            for (const TCambio &cambio : kReglas[j].cambios) {
                const QString campo = QString::fromLatin1(cambio.campo);
                if (const auto *texto = std::get_if<QString>(&cambio.valor))
                    Poner(campo, *texto);
                else
                    Marcar(campo, std::get<bool>(cambio.valor));
            }
        }
        // The problem list's first entry is where the check stops.
        QWidget *campo = ComprobarComoLaLista(Pag(), _datos);
        ASSERT_NE(campo, nullptr);
        // Both where the check stops and the message the main window would show for that field
        // must match the case.
        EXPECT_EQ(campo->objectName(), QString::fromLatin1(kReglas[i].campo));
        EXPECT_EQ(Mensaje(campo), kReglas[i].mensaje);
    }
}

TEST_F(SolicitudTest, ACompletePageFromTheEdgeValuesPasses)
{
    // Edge values that pass: a company name of exactly 200 characters, one fewer than in
    // razonSocialLarga, and a phone number of exactly nine digits.
    Poner(QStringLiteral("txtRazonSocial"), QString(200, u'A'));
    Poner(QStringLiteral("txtTelefono"), QStringLiteral("123456789"));
    // A second representative with a number but no name loses both.
    Poner(QStringLiteral("txtR2Nombre"), QStringLiteral("  "));
    Poner(QStringLiteral("txtR2NIF"), QStringLiteral("X"));
    // With no identity documents, the consent alone satisfies the last rule.
    Marcar(QStringLiteral("chkNIFs"), false);
    Marcar(QStringLiteral("chkAutorizacion"), true);
    EXPECT_EQ(ComprobarComoLaLista(Pag(), _datos), nullptr) << Pag().MsgError().toStdString();
    // The check itself empties the nameless row's number and protocol, both in the boxes and in
    // the model.
    EXPECT_EQ(Texto(QStringLiteral("txtR2NIF")), QString());
    EXPECT_EQ(Texto(QStringLiteral("txtR2Protocolo")), QString());
    EXPECT_EQ(Modelo().Representantes[1].Persona.NIF, QString());
    EXPECT_EQ(Modelo().Representantes[1].Protocolo, QString());
}

TEST_F(SolicitudTest, TheCheckTrimsTheBoxesAndTheModelTakesTheTrimmedTexts)
{
    // Blanks are planted around the company name and tax number; the check trims them in the boxes
    // and copies the trimmed texts.
    Poner(QStringLiteral("txtRazonSocial"), QStringLiteral("  ACME  "));
    Poner(QStringLiteral("txtCIF"), QStringLiteral(" G87654323 "));
    Poner(QStringLiteral("txtP1Nombre"), QStringLiteral("  "));
    Poner(QStringLiteral("txtP1NIF"), QStringLiteral(" X "));
    EXPECT_EQ(ComprobarComoLaLista(Pag(), _datos), nullptr) << Pag().MsgError().toStdString();
    EXPECT_EQ(Texto(QStringLiteral("txtRazonSocial")), QStringLiteral("ACME"));
    EXPECT_EQ(Modelo().Entidad.RazonSocial, QStringLiteral("ACME"));
    EXPECT_EQ(Modelo().Entidad.CIF, QStringLiteral("G87654323"));
    // An authorised person without a name keeps the row's other boxes.
    EXPECT_EQ(Modelo().PersonasApoderadas[0].Persona.NIF, QStringLiteral(" X "));
    // Trimming done by the check is no edit, so the flag stays false.
    EXPECT_FALSE(Pag().Modified());
}

// The problems read what the check tidies without tidying it: a name whose
// blanks the check trims away, a number with blanks around it, a row without a
// name whose number the check empties before the next row is compared with
// it. Each application is complete, for the problems and for the check.
TEST_F(SolicitudTest, TheProblemsReadWhatTheCheckWouldTidyWithoutWritingIt)
{
    const struct
    {
        const char *caso;
        QList<std::pair<const char *, QString>> cambios;
        const char *tidied;
        QString trasComprobar;
    } casos[] = {
        {"razonSocialDe200TrasRecortar",
         {{"txtRazonSocial", QStringLiteral("  ") + QString(200, u'A') + QStringLiteral(" ")}},
         "txtRazonSocial",
         QString(200, u'A')},
        {"cifEntreBlancos", {{"txtCIF", QStringLiteral(" G87654323 ")}}, "txtCIF", QStringLiteral("G87654323")},
        {"filaSinNombreConElNifDeLaSiguiente",
         {{"txtR2Nombre", QStringLiteral(" ")},
          {"txtR2NIF", kNIF1},
          {"txtR3Nombre", QStringLiteral("ANA")},
          {"txtR3NIF", kNIF1},
          {"txtR3Protocolo", QStringLiteral("7")}},
         "txtR2NIF",
         QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Cargar(ExampleApplication());
        for (const auto &[campo, texto] : c.cambios)
            Poner(QString::fromLatin1(campo), texto);
        // The problem list is read before the check runs; reading it after would hide whether
        // Problemas itself tidies. The tidied text is then read last, so it shows the check did
        // the tidying.
        EXPECT_EQ(Pag().Problemas(), QList<TProblema>());
        EXPECT_EQ(ComprobarComoLaLista(Pag(), _datos), nullptr) << Pag().MsgError().toStdString();
        EXPECT_EQ(Texto(QString::fromLatin1(c.tidied)), c.trasComprobar) << "the check itself tidies";
    }
}

} // namespace

namespace {

// The length limits hold what the user types and pastes; what a file brings
// is shown and kept whole, so no stored datum is cut without a word.
TEST_F(SolicitudTest, LengthLimitsBindTheUserButNotTheStoredData)
{
    TDatosZOV zov = ExampleApplication();
    // A 13-character tax number and a six-digit postal code are stored; the postal code is longer
    // than the five digits the box takes from the keyboard. Both are shown whole and copied back
    // unchanged.
    zov.Solicitud.Entidad.CIF = QStringLiteral("G876543231234");
    zov.Solicitud.DireccionNotificacion.CPOSTAL = QStringLiteral("470011");
    Cargar(zov);
    EXPECT_EQ(Texto(QStringLiteral("txtCIF")), QStringLiteral("G876543231234"));
    Pag().GetZOV();
    EXPECT_EQ(Modelo().Entidad.CIF, QStringLiteral("G876543231234"));
    EXPECT_EQ(Modelo().DireccionNotificacion.CPOSTAL, QStringLiteral("470011"));

    // Typing seven digits keeps five. Pasting seven digits after 12 keeps 12345, so the paste is
    // cut to the room left.
    Escribir(QStringLiteral("txtCPostal"), QStringLiteral("1234567"));
    EXPECT_EQ(Texto(QStringLiteral("txtCPostal")), QStringLiteral("12345"));
    Poner(QStringLiteral("txtCPostal"), QStringLiteral("12"));
    Pegar(QStringLiteral("txtCPostal"), QStringLiteral("3456789"));
    EXPECT_EQ(Texto(QStringLiteral("txtCPostal")), QStringLiteral("12345"));
    // A paste into a box without a filter keeps to the limit as well.
    Poner(QStringLiteral("txtR1Protocolo"), QString());
    // Sixteen letters pasted into the protocol box keep only the first twelve.
    Pegar(QStringLiteral("txtR1Protocolo"), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(Texto(QStringLiteral("txtR1Protocolo")), QStringLiteral("ABCDEFGHIJKL"));
}

} // namespace
