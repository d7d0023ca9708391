// SPDX-License-Identifier: EUPL-1.2
// The applicant page: identification and addresses, scope, contacts, nature
// and activity — their lists, filters, exit handlers, the copy from the
// application, copying to and from the model, and the check.
#include "ComprobacionFixture.h"
#include "PaginaFixture.h"
#include "Regional.h"
#include "SumaEnCurso.h"
#include "USolicitante.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

using ::PrintTo;

// Fixture for the applicant page, built on PaginaTest for TFSolicitante. It adds the regional
// separators every test needs, a handle on the applicant part of the model, a visibility probe by
// object name and the text the main window would show for a failed field.
class SolicitanteTest : public PaginaTest<TFSolicitante>
{
protected:
    // Comma and period are set as the separators for each test's lifetime, so a stored 0.35 of the
    // GDP share reads "0,35" in its box; typed figures are read the same way.
    const Regional::ScopedSeparators _espanol{u',', u'.'};

    // A reference into the fixture's own data. Assertions on it see whatever the page wrote back
    // through ApplyChanges, the copy button or hiding.
    TDatosSolicitante &Modelo() { return _datos.ZOV.Solicitante; }
    // Looks the child up by object name. A misspelt name fails the test with that name instead of
    // reading a null pointer, and then counts as not visible. isVisible is false while any
    // ancestor is hidden, so the page itself must be shown.
    bool Visible(const char *nombre) const
    {
        auto *w = Pagina()->findChild<QWidget *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w && w->isVisible();
    }
    // What the main window shows when the check stops at a field.
    QString Mensaje(const QWidget *campo) const { return Pag().MensajeDeFallo(campo); }
};

// Loading the example must report progress in two steps, enable the page and fill boxes from every
// group: name, scope, activity title and a decimal figure. The check must then pass and leave the
// data exactly as it was loaded.
TEST_F(SolicitanteTest, TheExampleApplicationShowsWithItsMessagesAndPassesTheCheckUnchanged)
{
    _datos.ZOV = ExampleApplication();
    // Empties the status log first, so the comparison below sees only the messages that SetZOV
    // posts.
    TakeStatus();
    Pag().SetZOV(&_datos);
    EXPECT_EQ(TakeStatus(),
              QStringList({"Cargando datos del formulario del solicitante...", "Datos cargados correctamente"}));
    EXPECT_TRUE(Pag().isEnabled());
    EXPECT_EQ(Texto("txtRazonSocial"), QStringLiteral("ASOCIACIÓN CLÚSTER DE TECNOLOGÍAS DEL AGUA"));
    EXPECT_EQ(Texto("txtAmbitoComunidad"), QStringLiteral("CASTILLA Y LEÓN"));
    EXPECT_EQ(Texto("txtDescCNAE"),
              QStringLiteral("Investigación y desarrollo experimental en ciencias naturales y técnicas"));
    EXPECT_EQ(Texto("txtFacturacionPIB"), QStringLiteral("0,35"));
    // ValidateView returns the widget where the check stops, or nullptr when every rule holds; the
    // error text is printed only on failure.
    EXPECT_EQ(Pag().ValidateView(), nullptr) << Pag().MsgError().toStdString();
    // Compared after the check, so neither loading nor validating may alter the data.
    EXPECT_EQ(_datos.ZOV, ExampleApplication());
}

// The fixture never calls SetZOV here, so the page has no data object to read or write.
TEST_F(SolicitanteTest, WithoutADataObjectThePageIsDisabledAndItsButtonsDoNothing)
{
    // A snapshot taken before the calls, so any write by the copy button or by ApplyChanges shows
    // up as a difference.
    const TDatosZOV antes = _datos.ZOV;
    EXPECT_FALSE(Pag().isEnabled());
    EXPECT_EQ(Pag().GetZOV(), nullptr);
    Pag().sbDatosDomicilioClick();
    Pag().ApplyChanges();
    EXPECT_EQ(_datos.ZOV, antes);
}

// --- Geographic scope ---------------------------------------------------------

TEST_F(SolicitanteTest, AStoredProvinceShowsItsListAndLabelAndHidesTheCommunities)
{
    // A province scope with no community, so only the province sublist should be shown after
    // loading.
    TDatosZOV zov = ExampleApplication();
    zov.Solicitante.ActividadPrincipal.AmbitoGeografico = QStringLiteral("Provincia");
    zov.Solicitante.ActividadPrincipal.Comunidad.clear();
    zov.Solicitante.ActividadPrincipal.Provincia = QStringLiteral("Soria");
    Cargar(zov);
    EXPECT_TRUE(Visible("txtAmbitoProvincia"));
    EXPECT_TRUE(Visible("lblAmbitoProvincia"));
    EXPECT_FALSE(Visible("txtAmbitoComunidad"));
    EXPECT_FALSE(Visible("lblAmbitoComunidad"));
    EXPECT_EQ(Texto("txtAmbitoProvincia"), QStringLiteral("Soria"));
    // Both sublists are filled whatever the scope: the test expects 52 entries for provinces and
    // 19 for communities, the hidden list included.
    EXPECT_EQ(Lista("txtAmbitoProvincia")->count(), 52);
    EXPECT_EQ(Lista("txtAmbitoComunidad")->count(), 19);
}

// Scopes are visited in an order where each case starts from the scope the one before left,
// beginning with the example's Comunidad Autónoma.
TEST_F(SolicitanteTest, EachScopeShowsOnlyItsSubListAndEveryChangeOfScopeClearsBoth)
{
    Cargar(ExampleApplication());
    const struct
    {
        const char *ambito;
        bool comunidad;
        bool provincia;
    } casos[] = {{"Provincia", false, true}, {"Comunidad Autónoma", true, false}, {"Nacional", false, false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ambito);
        // Before switching, an item is picked in the sublist that is visible at that moment, so
        // the clearing is observable. For Provincia, "ARAGÓN" is picked in the community list
        // shown by the example. For Comunidad Autónoma, "Soria" is picked in the province list
        // left shown by the previous case. Nacional follows a community scope whose list is
        // already cleared, so nothing is picked.
        if (caso.comunidad || caso.provincia)
            Elegir(caso.comunidad ? QStringLiteral("txtAmbitoProvincia") : QStringLiteral("txtAmbitoComunidad"),
                   caso.comunidad ? QStringLiteral("Soria") : QStringLiteral("ARAGÓN"));
        Elegir(QStringLiteral("cmbAmbitoGeografico"), QString::fromUtf8(caso.ambito));
        EXPECT_EQ(Visible("txtAmbitoComunidad"), caso.comunidad);
        EXPECT_EQ(Visible("lblAmbitoComunidad"), caso.comunidad);
        EXPECT_EQ(Visible("txtAmbitoProvincia"), caso.provincia);
        EXPECT_EQ(Visible("lblAmbitoProvincia"), caso.provincia);
        // An index of -1 means nothing is selected. Both lists are expected cleared after every
        // change, not only the one being hidden.
        EXPECT_EQ(Lista("txtAmbitoComunidad")->currentIndex(), -1);
        EXPECT_EQ(Lista("txtAmbitoProvincia")->currentIndex(), -1);
    }
    // The last case is Nacional, so the model must get that scope with both community and province
    // empty.
    Pag().ApplyChanges();
    EXPECT_EQ(Modelo().ActividadPrincipal.AmbitoGeografico, QStringLiteral("Nacional"));
    EXPECT_TRUE(Modelo().ActividadPrincipal.Comunidad.isEmpty());
    EXPECT_TRUE(Modelo().ActividadPrincipal.Provincia.isEmpty());
}

// --- CNAE ---------------------------------------------------------------------

TEST_F(SolicitanteTest, TheCodeAndTitleListsChooseTheSameGroupWhicheverIsUsed)
{
    // The code and title lists are kept on the same row, so picking either moves the other.
    // "Industria del tabaco" pairs with N_120 and N_011 with "Cultivos no perennes".
    Cargar(ExampleApplication());
    Elegir(QStringLiteral("txtDescCNAE"), QStringLiteral("Industria del tabaco"));
    EXPECT_EQ(Texto("txtCNAE"), QStringLiteral("N_120"));
    Elegir(QStringLiteral("txtCNAE"), QStringLiteral("N_011"));
    EXPECT_EQ(Texto("txtDescCNAE"), QStringLiteral("Cultivos no perennes"));
    // By keyboard: the next code brings the next title.
    Enfocar(QStringLiteral("txtCNAE"));
    // Down moves the code list one row, from N_011 to N_012, and the title list follows to the
    // same row.
    QTest::keyClick(Lista("txtCNAE"), Qt::Key_Down);
    EXPECT_EQ(Texto("txtCNAE"), QStringLiteral("N_012"));
    EXPECT_EQ(Texto("txtDescCNAE"), QStringLiteral("Cultivos perennes"));
    // The model stores the code, not the title, even when the last choice was made in the title
    // list.
    Elegir(QStringLiteral("txtDescCNAE"), QStringLiteral("Industria del tabaco"));
    Pag().ApplyChanges();
    EXPECT_EQ(Modelo().ActividadPrincipal.CNAE, QStringLiteral("N_120"));
}

// A lowercase stored code matches its list entry and is shown in the list's own uppercase form,
// along with its title.
TEST_F(SolicitanteTest, AStoredCodeIsFoundWhateverItsCaseAndAnUnknownOneShowsNothingAndStoresEmpty)
{
    TDatosZOV zov = ExampleApplication();
    zov.Solicitante.ActividadPrincipal.CNAE = QStringLiteral("n_990");
    Cargar(zov);
    EXPECT_EQ(Texto("txtCNAE"), QStringLiteral("N_990"));
    EXPECT_EQ(Texto("txtDescCNAE"), QStringLiteral("Actividades de organizaciones y organismos extraterritoriales"));

    // A code absent from the list leaves both lists unselected. Applying then writes an empty
    // code, and the check stops at the code list.
    zov.Solicitante.ActividadPrincipal.CNAE = QStringLiteral("N_999");
    Cargar(zov);
    EXPECT_EQ(Lista("txtCNAE")->currentIndex(), -1);
    EXPECT_EQ(Lista("txtDescCNAE")->currentIndex(), -1);
    Pag().ApplyChanges();
    EXPECT_TRUE(Modelo().ActividadPrincipal.CNAE.isEmpty());
    EXPECT_EQ(Pag().ValidateView(), Widget(QStringLiteral("txtCNAE")));
}

// --- Copy from the application ------------------------------------------------

TEST_F(SolicitanteTest, TheCopyButtonTakesTheEntityAndAddressFromTheApplicationAndKeepsTheRest)
{
    // The application's entity and notification address differ from the applicant's, so every
    // copied field can be told apart from the fields that are kept.
    TDatosZOV zov = ExampleApplication();
    zov.Solicitud.Entidad = {QStringLiteral("OTRA ENTIDAD"), QStringLiteral("B12345674")};
    TDireccion &notificacion = zov.Solicitud.DireccionNotificacion;
    // Fields in TDireccion order: address, town, postal code, province, country, phone, fax,
    // e-mail, web. The country and web differ from the applicant's so that keeping them can be
    // seen.
    notificacion = {QStringLiteral("PLAZA MAYOR 1"), QStringLiteral("SORIA"),   QStringLiteral("42001"),
                    QStringLiteral("Soria"),         QStringLiteral("FRANCIA"), QStringLiteral("975000000"),
                    QStringLiteral("975000001"),     QStringLiteral("A@B.ES"),  QStringLiteral("WWW.OTRA.ES")};
    zov.Solicitante.DireccionFiscal.Domicilio = QStringLiteral("CALLE FISCAL 3");
    Cargar(zov);
    // A contact name is typed and the modified flag is then cleared. The copy must still carry the
    // typed name into the model, showing that it applies the whole page.
    Escribir(QStringLiteral("txtCNombre"), QStringLiteral("ANA"));
    Pag().SetModified(false);
    // The control code acts as a probe: it is expected to survive a copy made while the page is
    // unmodified, and to be emptied by a copy made once the page is modified.
    _datos.ZOV.Solicitud.Control = QStringLiteral("ABC");

    Boton("sbDatosDomicilio")->click();

    // The expectation starts from the loaded applicant, so everything the copy should not touch,
    // such as the fiscal address, stays as loaded.
    TDatosSolicitante esperado = zov.Solicitante;
    esperado.Entidad = zov.Solicitud.Entidad;
    TDireccion &social = esperado.DireccionSocial;
    // Every notification field except country and web replaces the registered address; those two
    // keep the applicant's own values.
    social = {notificacion.Domicilio,
              notificacion.Localidad,
              notificacion.CPOSTAL,
              notificacion.Provincia,
              social.Pais,
              notificacion.Telefono,
              notificacion.FAX,
              notificacion.eMail,
              social.Web};
    esperado.PersonaContacto.Nombre = QStringLiteral("ANA");
    EXPECT_EQ(Modelo(), esperado);
    EXPECT_EQ(Texto("txtRazonSocial"), QStringLiteral("OTRA ENTIDAD"));
    EXPECT_EQ(Texto("txtProvincia"), QStringLiteral("Soria"));
    EXPECT_EQ(Texto("txtDFWEB"), QStringLiteral("WWW.CLUSTERAGUA.ES"));
    EXPECT_EQ(Texto("txtDFDomicilio"), QStringLiteral("CALLE FISCAL 3"));
    // The copy itself marks the page modified, which is why the second copy below empties the
    // control code.
    EXPECT_TRUE(Pag().Modified());
    EXPECT_EQ(_datos.ZOV.Solicitud.Control, QStringLiteral("ABC")) << "nothing was edited before the copy";
    TakeStatus();

    // An empty application address empties the registered one.
    _datos.ZOV.Solicitud.DireccionNotificacion = {};
    Boton("sbDatosDomicilio")->click();
    EXPECT_TRUE(Texto("txtDomicilio").isEmpty());
    EXPECT_TRUE(Texto("txtCPostal").isEmpty());
    EXPECT_EQ(Texto("txtDFDomicilio"), QStringLiteral("CALLE FISCAL 3"));
    // The first copy left the page modified, so when the second copy applied it, the control code
    // was emptied.
    EXPECT_TRUE(_datos.ZOV.Solicitud.Control.isEmpty()) << "the page was modified when the second copy applied it";
    TakeStatus();
}

// --- Exit handlers ------------------------------------------------------------

TEST_F(SolicitanteTest, LeavingTheTaxNumberTidiesItAndAnInvalidOneWarnsAndKeepsTheFocus)
{
    // On leaving, the tax number is uppercased and its separators are dropped: "b/12345674"
    // becomes "B12345674". A valid number lets focus move on to the town box.
    Cargar(ExampleApplication());
    Escribir(QStringLiteral("txtCIF"), QStringLiteral("b/12345674"));
    Tabular();
    EXPECT_EQ(Texto("txtCIF"), QStringLiteral("B12345674"));
    EXPECT_EQ(Enfocado(), QStringLiteral("txtLocalidad"));

    // An invalid number is still tidied, but it raises a warning and focus returns to the box.
    // QTRY_COMPARE retries until a timeout, since focus may come back only after pending events
    // run.
    Escribir(QStringLiteral("txtCIF"), QStringLiteral("b-12345675"));
    Tabular();
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Warning(QStringLiteral("El dato introducido no es un NIF o CIF válido."))});
    EXPECT_EQ(Texto("txtCIF"), QStringLiteral("B12345675"));
    QTRY_COMPARE(Enfocado(), QStringLiteral("txtCIF"));

    // Input made only of separators tidies to empty and counts as nothing to check: there is no
    // warning and focus moves on.
    Escribir(QStringLiteral("txtCIF"), QStringLiteral(" - "));
    Tabular();
    EXPECT_TRUE(Texto("txtCIF").isEmpty());
    EXPECT_EQ(Enfocado(), QStringLiteral("txtLocalidad"));
}

// Both the registered and the fiscal postal codes fill their own province box on exit.
TEST_F(SolicitanteTest, LeavingEachPostalCodeFillsItsProvince)
{
    Cargar(ExampleApplication());
    const struct
    {
        const char *cpostal;
        const char *provincia;
        const char *codigo;
        const char *esperada;
    } casos[] = {{"txtCPostal", "txtProvincia", "38001", "Santa Cruz de Tenerife"},
                 {"txtDFCPostal", "txtDFProvincia", "07001", "Illes Balears"},
                 {"txtCPostal", "txtProvincia", "99", ""}};
    // A code too short to match leaves its province box empty, as "99" shows.
    for (const auto &caso : casos) {
        Escribir(QString::fromLatin1(caso.cpostal), QString::fromLatin1(caso.codigo));
        Tabular();
        EXPECT_EQ(Texto(QString::fromLatin1(caso.provincia)), QString::fromUtf8(caso.esperada)) << caso.codigo;
    }
}

// --- Key filters and the modified flag ----------------------------------------

TEST_F(SolicitanteTest, NumericBoxesTakeDigitsAndHyphensAndRefuseTheRestWithTheirMessage)
{
    // Each numeric box, figures included, takes a leading hyphen and digits. A letter typed into
    // it changes nothing and raises one warning with the shared message.
    Cargar(ExampleApplication());
    const QString mensaje = QStringLiteral("Este campo sólo acepta entradas númericas sin decimales.");
    for (const char *nombre :
         {"txtCPostal", "txtTelefono", "txtFAX", "txtDFCPostal", "txtDFTelefono", "txtDFFAX", "txtCTelefono", "txtCFAX",
          "txtC2Telefono", "txtC2FAX", "txtFacturacion", "txtFacturacionPIB"}) {
        SCOPED_TRACE(nombre);
        const QString caja = QString::fromLatin1(nombre);
        Escribir(caja, QStringLiteral("-12"));
        EXPECT_EQ(Texto(caja), QStringLiteral("-12"));
        Teclear(caja, QStringLiteral("a"));
        EXPECT_EQ(Texto(caja), QStringLiteral("-12"));
        // TakeMessages empties the prompt log, so each box is checked against its own single
        // warning.
        EXPECT_EQ(_prompts.TakeMessages(), QList{Warning(mensaje)});
    }
    // The date box has its own filter and message, which allow digits and slashes.
    Teclear(QStringLiteral("dtpFConstitucion"), QStringLiteral("x"));
    EXPECT_EQ(_prompts.TakeMessages(),
              QList{Warning(QStringLiteral("Este campo sólo acepta números y barras de separación."))});
    // Separators kept as typed confirm that the tax-number box has no key filter; tidying happens
    // only on exit.
    Escribir(QStringLiteral("txtCIF"), QStringLiteral("-/"));
    EXPECT_EQ(Texto("txtCIF"), QStringLiteral("-/")) << "the tax number is not filtered";
}

// Choosing an item in any list, by mouse or by keyboard, is an edit.
TEST_F(SolicitanteTest, ChoosingInAnyListMarksThePageModified)
{
    // Each list is loaded under a scope that shows it. Only the province sublist needs the
    // Provincia scope; the others are shown under Comunidad Autónoma.
    for (const char *nombre :
         {"cmbAmbitoGeografico", "txtAmbitoComunidad", "txtAmbitoProvincia", "txtCNAE", "txtDescCNAE"}) {
        SCOPED_TRACE(nombre);
        const QString lista = QString::fromLatin1(nombre);
        TDatosZOV zov = ExampleApplication();
        zov.Solicitante.ActividadPrincipal.AmbitoGeografico = lista == QLatin1String("txtAmbitoProvincia")
                                                                  ? QStringLiteral("Provincia")
                                                                  : QString::fromUtf8("Comunidad Autónoma");
        Cargar(zov);
        // The flag is cleared after loading, so only the choice that follows can set it.
        Pag().SetModified(false);
        // Choosing the item at index 1 stands for a mouse pick; the keyboard pass then moves one
        // row down from it.
        Elegir(lista, Lista(lista)->itemText(1));
        EXPECT_TRUE(Pag().Modified()) << "mouse";

        Pag().SetModified(false);
        Enfocar(lista);
        QTest::keyClick(Lista(lista), Qt::Key_Down);
        EXPECT_TRUE(Pag().Modified()) << "keyboard";
    }
}

// Scrolling the page with the wheel while the pointer passes over the lists
// changes none of them; once the user is in a list, the wheel is theirs for it.
TEST_F(SolicitanteTest, TheWheelScrollsThePageOverTheListsTheUserIsNotIn)
{
    // Focus is put on a text box first, so none of the lists is the one the user is in.
    Cargar(ExampleApplication());
    Enfocar(QStringLiteral("txtActividad"));
    RuedaSobreCadaLista();
    EXPECT_FALSE(Pag().Modified());

    QComboBox *cnae = Lista(QStringLiteral("txtCNAE"));
    const int elegido = cnae->currentIndex();
    Enfocar(QStringLiteral("txtCNAE"));
    // A wheel step of -1 moves the focused list one row forward, and that change counts as an
    // edit.
    Rueda(cnae, -1);
    EXPECT_EQ(cnae->currentIndex(), elegido + 1);
    EXPECT_TRUE(Pag().Modified());
}

// Page Down scrolls the page from a list as from a box: the scope and its
// community stay as they were.
TEST_F(SolicitanteTest, ThePageKeysScrollThePageFromAListTheUserIsIn)
{
    Cargar(ExampleApplication());
    // Page Down starts from the top and Page Up from the bottom, so the page always has room to
    // move; -1 stands for the scroll bar's maximum.
    for (const auto &[tecla, desde] : {std::pair{Qt::Key_PageDown, 0}, {Qt::Key_PageUp, -1}}) {
        SCOPED_TRACE(tecla);
        Desplazamiento()->setValue(desde < 0 ? Desplazamiento()->maximum() : desde);
        Enfocar(QStringLiteral("cmbAmbitoGeografico"));
        const int antes = Desplazamiento()->value();
        QTest::keyClick(Lista(QStringLiteral("cmbAmbitoGeografico")), tecla);
        EXPECT_NE(Desplazamiento()->value(), antes);
        // The focused list keeps its value while the page scrolls, and the community chosen under
        // it is not cleared.
        EXPECT_EQ(Texto("cmbAmbitoGeografico"), QStringLiteral("Comunidad Autónoma"));
        EXPECT_EQ(Texto("txtAmbitoComunidad"), QStringLiteral("CASTILLA Y LEÓN"));
    }
    EXPECT_FALSE(Pag().Modified());
}

TEST_F(SolicitanteTest, HidingAfterAnEditEmptiesTheControlCodeAndWithoutOneKeepsIt)
{
    // The same load is run once without and once with an edit, so the control code's fate depends
    // only on the modified flag.
    for (const bool editar : {false, true}) {
        SCOPED_TRACE(editar);
        TDatosZOV zov = ExampleApplication();
        zov.Solicitud.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
        Cargar(zov);
        if (editar)
            Teclear(QStringLiteral("txtActividad"), QStringLiteral("S"));
        // Hiding applies a modified page: the typed "S" reaches the activity descriptor, the
        // control code is emptied and the flag is reset. Hiding an unmodified page writes nothing.
        Pagina()->hide();
        EXPECT_EQ(_datos.ZOV.Solicitud.Control.isEmpty(), editar);
        EXPECT_FALSE(Pag().Modified());
        EXPECT_EQ(Modelo().ActividadPrincipal.Descriptor.endsWith(u'S'), editar);
        // Shown again, so the next pass loads into a visible page.
        Pagina()->show();
    }
}

TEST_F(SolicitanteTest, AWindowMinimisedCopiesNothingItsPagesAreCopiedWhenTheProgramHidesThem)
{
    // Ocultada receives whether the hiding came from the user's minimising rather than from the
    // program.
    TDatosZOV zov = ExampleApplication();
    zov.Solicitud.Control = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    Cargar(zov);
    Teclear(QStringLiteral("txtActividad"), QStringLiteral("S"));
    // The window minimised by the user hides its pages spontaneously.
    Pag().Ocultada(true);
    EXPECT_EQ(_datos.ZOV, zov);
    EXPECT_TRUE(Pag().Modified());
    // The program hides the page to show another.
    Pag().Ocultada(false);
    EXPECT_TRUE(Modelo().ActividadPrincipal.Descriptor.endsWith(u'S'));
    EXPECT_TRUE(_datos.ZOV.Solicitud.Control.isEmpty());
    EXPECT_FALSE(Pag().Modified());
}

// --- The check ----------------------------------------------------------------

struct TCasoRegla
{
    // The name by which the parameterised test finds the case's own entry in kReglas; each name
    // must be unique.
    const char *caso;
    // Breaks the rule in the model (the page shows it) or on the page.
    std::function<void(TDatosSolicitante &)> romper;
    // Object name of the widget where the check must stop.
    const char *campo;
    // UTF-8 text expected from MensajeDeFallo for that widget.
    const char *mensaje;
};

// Shorthand for the main activity, which most of the rule lambdas change.
TActividad &Actividad(TDatosSolicitante &s)
{
    return s.ActividadPrincipal;
}

// The rules in their order; each case breaks one rule.
const TCasoRegla kReglas[] = {
    {"r01RazonSocialEnBlanco", [](TDatosSolicitante &s) { s.Entidad.RazonSocial = QStringLiteral("   "); },
     "txtRazonSocial", "La razón social es obligatoria"},
    {"r02RazonSocialLarga", [](TDatosSolicitante &s) { s.Entidad.RazonSocial = QString(201, u'A'); }, "txtRazonSocial",
     "El tamaño máximo de la razón social son 200 caracteres"},
    {"r03CIF", [](TDatosSolicitante &s) { s.Entidad.CIF = QStringLiteral("B12345675"); }, "txtCIF",
     "El CIF no tiene un formato correcto"},
    {"r04Domicilio", [](TDatosSolicitante &s) { s.DireccionSocial.Domicilio.clear(); }, "txtDomicilio",
     "El domicilio es obligatorio"},
    {"r05CodigoPostal", [](TDatosSolicitante &s) { s.DireccionSocial.CPOSTAL = QStringLiteral(" 4700 "); },
     "txtCPostal", "El código postal debe tener 5 dígitos"},
    {"r06Localidad", [](TDatosSolicitante &s) { s.DireccionSocial.Localidad = QStringLiteral(" "); }, "txtLocalidad",
     "La localidad es obligatoria"},
    {"r07Telefono", [](TDatosSolicitante &s) { s.DireccionSocial.Telefono = QStringLiteral("12345678"); },
     "txtTelefono", "El número de teléfono debe tener al menos 9 dígitos"},
    {"r08FechaVacia", [](TDatosSolicitante &s) { Actividad(s).FechaConstitucion.clear(); }, "dtpFConstitucion",
     "La fecha de constitución es obligatoria"},
    {"r09FechaInexistente", [](TDatosSolicitante &s) { Actividad(s).FechaConstitucion = QStringLiteral("31/04/2024"); },
     "dtpFConstitucion", "La fecha de constitución no tiene un formato correcto (dd/mm/aaaa)"},
    {"r10Ambito", [](TDatosSolicitante &s) { Actividad(s).AmbitoGeografico.clear(); }, "cmbAmbitoGeografico",
     "Se debe indicar el ámbito geográfico del solicitante"},
    {"r11Comunidad",
     [](TDatosSolicitante &s) {
         // A community name that is not in the community list, so under this scope no community
         // counts as chosen.
         Actividad(s).AmbitoGeografico = QStringLiteral("Comunidad Autónoma");
         Actividad(s).Comunidad = QStringLiteral("ATLÁNTIDA");
     },
     "txtAmbitoComunidad", "Se debe indicar la comunidad autónoma"},
    {"r12Provincia",
     [](TDatosSolicitante &s) {
         // A province scope with no province chosen.
         Actividad(s).AmbitoGeografico = QStringLiteral("Provincia");
         Actividad(s).Provincia.clear();
     },
     "txtAmbitoProvincia", "Se debe indicar la provincia"},
    {"r13Contacto", [](TDatosSolicitante &s) { s.PersonaContacto.Nombre = QStringLiteral("\t "); }, "txtCNombre",
     "Es obligatorio indicar una persona de contacto."},
    {"r14Cargo", [](TDatosSolicitante &s) { s.PersonaContacto.Cargo.clear(); }, "txtCCargo",
     "Indique el cargo de la persona de contacto."},
    {"r15TelefonoContacto", [](TDatosSolicitante &s) { s.PersonaContacto.Telefono = QStringLiteral(" 12345678 "); },
     "txtCTelefono", "Introduzca el teléfono de la persona de contacto."},
    {"r16Naturaleza", [](TDatosSolicitante &s) { s.FormaJuridica.Descriptor = QStringLiteral(" "); }, "txtNatJuridica",
     "Se debe introducir la forma jurídica del solicitante."},
    {"r17CNAE", [](TDatosSolicitante &s) { Actividad(s).CNAE = QStringLiteral("N_000"); }, "txtCNAE",
     "Se debe indicar la actividad principal del solicitante."},
    {"r18Actividad", [](TDatosSolicitante &s) { Actividad(s).Descriptor = QString(256, u'X'); }, "txtActividad",
     "El tamaño máximo de la actividad son 255 caracteres"},
    {"r19FacturacionPIB", [](TDatosSolicitante &s) { Actividad(s).FacturacionPIB = Currency::FromInt(150); },
     "txtFacturacionPIB", "No es coherente una facturación superior al 100% del PIB en su ámbito geográfico."},
    // The figures.
    {"r20MasaEmpresas", [](TDatosSolicitante &s) { s.MasaCritica.Empresas = Currency::FromInt(101); }, "txtMCEmpresas",
     "El porcentaje de empresas de la masa crítica debe ser un número entre 0 y 100"},
    {"r21MasaFacturacion", [](TDatosSolicitante &s) { s.MasaCritica.Facturacion = Currency::FromInt(-1); },
     "txtMCFacturacion", "El porcentaje de facturación debe ser un número entre 0 y 100"},
    {"r22MasaEmpleo", [](TDatosSolicitante &s) { s.MasaCritica.Empleo = Currency::FromInt(150); }, "txtMCEmpleo",
     "El porcentaje de empleo debe ser un número entre 0 y 100"},
    {"r23MasaPIB", [](TDatosSolicitante &s) { s.MasaCritica.PIB = Currency::FromInt(200); }, "txtMCPIB",
     "El porcentaje del PIB debe ser un número entre 0 y 100"},
    {"r24MasaPYMES", [](TDatosSolicitante &s) { s.MasaCritica.PYMES = Currency::FromInt(101); }, "txtMCPYMES",
     "El porcentaje de PYMEs debe ser un número entre 0 y 100"},
    {"r25FuenteEmpresas", [](TDatosSolicitante &s) { s.MasaCritica.FuenteEmpresas = QString(251, u'F'); },
     "txtMCFuenteEmpresas", "El tamaño máximo del campo son 250 caracteres"},
    {"r26FuenteFacturacion", [](TDatosSolicitante &s) { s.MasaCritica.FuenteFacturacion = QString(251, u'F'); },
     "txtMCFuenteFacturacion", "El tamaño máximo del campo son 250 caracteres"},
    {"r27FuenteEmpleo", [](TDatosSolicitante &s) { s.MasaCritica.FuenteEmpleo = QString(251, u'F'); },
     "txtMCFuenteEmpleo", "El tamaño máximo del campo son 250 caracteres"},
    {"r28FuentePIB", [](TDatosSolicitante &s) { s.MasaCritica.FuentePIB = QString(251, u'F'); }, "txtMCFuentePIB",
     "El tamaño máximo del campo son 250 caracteres"},
    {"r29Privada", [](TDatosSolicitante &s) { s.OrigenPatrimonio.FinanciacionPrivada = Currency::FromInt(101); },
     "txtFinanciacionPrivada", "La suma de la financiación pública más la privada ha de ser igual al 100%."},
    {"r30Publica",
     [](TDatosSolicitante &s) {
         // Public funding above 100 with private funding set to zero, so only the public limit is
         // broken.
         s.OrigenPatrimonio.FinanciacionPublica = Currency::FromInt(120);
         s.OrigenPatrimonio.FinanciacionPrivada = Currency();
     },
     "txtFinanciacionPublica", "La financiación pública no puede ser mayor del 100%."},
    {"r31SumaFinanciacion",
     [](TDatosSolicitante &s) { s.OrigenPatrimonio.FinanciacionPrivada = Currency::FromInt(50); },
     "txtFinanciacionPublica", "La financiación pública no puede ser mayor del 100%."},
    {"r32Socios", [](TDatosSolicitante &s) { s.ComposicionSocios.Tecnologicas = Currency::FromInt(101); },
     "txtCOSocios", "El porcentaje de socios tecnoloógicos debe ser un número entre 0 y 100"},
    {"r33Empresas", [](TDatosSolicitante &s) { s.ComposicionSocios.Empresas = Currency::FromInt(101); },
     "txtCOEmpresas", "La suma de la Composición de los Órganos de Gobierno ha de ser igual al 100%."},
    {"r34Otros", [](TDatosSolicitante &s) { s.ComposicionSocios.Otros = Currency::FromInt(-5); }, "txtCOOtros",
     "El porcentaje de otros órganos de gobierno debe ser un número entre 0 y 100"},
    {"r35SumaGobierno",
     [](TDatosSolicitante &s) {
         // Governing bodies at 50, 30 and 30 add up to 110, so each share is within range but the
         // total is not 100.
         s.ComposicionSocios = {Currency::FromInt(50), Currency::FromInt(30), Currency::FromInt(30)};
     },
     "txtCOEmpresas", "La suma de la Composición de los Órganos de Gobierno ha de ser igual al 100%."},
};

// The same fixture, fed each entry of kReglas as its parameter.
class ReglasSolicitanteTest : public SolicitanteTest, public ::testing::WithParamInterface<TCasoRegla>
{
};

// Each rule stops the check at its field with its message, before the rules
// after it: every later rule of the table is broken too.
TEST_P(ReglasSolicitanteTest, StopsAtItsFieldWithItsMessage)
{
    TDatosZOV zov = ExampleApplication();
    // The entry is looked up in the table by name because its position matters: the loop below
    // needs the rules that follow it.
    const TCasoRegla *caso = std::find_if(std::begin(kReglas), std::end(kReglas), [](const TCasoRegla &c) {
        return std::string_view(c.caso) == GetParam().caso;
    });
    // Every later rule is broken first, walking back from the last entry, and the case's own rule
    // is broken last. Where two cases touch the same value, as r30 and r31 do with private
    // funding, the case's own value wins.
    for (const TCasoRegla *despues = std::end(kReglas) - 1; despues > caso; --despues)
        despues->romper(zov.Solicitante);
    caso->romper(zov.Solicitante);
    Cargar(zov);
    // The problem list's first entry is where the check stops.
    QWidget *campo = ComprobarComoLaLista(Pag(), _datos);
    // ASSERT stops the test here, so a passing check never reaches the dereference below.
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->objectName(), QString::fromLatin1(GetParam().campo));
    EXPECT_EQ(Mensaje(campo), QString::fromUtf8(GetParam().mensaje));
}

// The running sums beside the governing bodies and the funding agree with the
// check on each case of the table, its rule alone broken: a marked sum means
// the check fails, and a check that stops at a sum's field marks that sum.
TEST_P(ReglasSolicitanteTest, TheRunningSumsAgreeWithTheCheck)
{
    // Only this case's rule is broken, unlike the test above.
    TDatosZOV zov = ExampleApplication();
    GetParam().romper(zov.Solicitante);
    Cargar(zov);
    // Exactly two running sums are expected on the page: the governing bodies and the funding.
    const QList<TSumaEnCurso *> sumas = Pagina()->findChildren<TSumaEnCurso *>();
    ASSERT_EQ(sumas.size(), 2);
    QList<bool> cuadran;
    // Each sum's state is read before the check runs, since the check can change the page, as its
    // trimming shows.
    for (const TSumaEnCurso *suma : sumas)
        cuadran.append(suma->Cuadra());
    const QWidget *campo = Pag().ValidateView();
    for (qsizetype i = 0; i < sumas.size(); ++i) {
        SCOPED_TRACE(sumas[i]->objectName().toStdString() + ": " + sumas[i]->Texto().toStdString());
        if (!cuadran[i]) {
            EXPECT_NE(campo, nullptr) << "a marked sum, a check that passes";
        }
        // campo is tested first, so a passing check never matches a sum. Registro maps the sum's
        // field key to its widget, and a stop there must come with the sum marked.
        if (campo && campo == Pag().Registro().Campo(sumas[i]->Suma().campo)) {
            EXPECT_FALSE(cuadran[i]) << "the check stops at the sum's field, the sum unmarked";
        }
    }
}

// NombreDelCaso is passed as the name generator for the instantiated cases.
INSTANTIATE_TEST_SUITE_P(Reglas, ReglasSolicitanteTest, ::testing::ValuesIn(kReglas), NombreDelCaso);

// Leading and trailing blanks are given to the entity name and both phone numbers, so what the
// check trims can be told apart from what it only measures.
TEST_F(SolicitanteTest, TheCheckTrimsWhatItTrimsAndTheModelTakesIt)
{
    TDatosZOV zov = ExampleApplication();
    zov.Solicitante.Entidad.RazonSocial = QStringLiteral("  ACME  ");
    zov.Solicitante.PersonaContacto.Telefono = QStringLiteral(" 983123457 ");
    zov.Solicitante.DireccionSocial.Telefono = QStringLiteral(" 983123456 ");
    Cargar(zov);
    EXPECT_EQ(ComprobarComoLaLista(Pag(), _datos), nullptr) << Pag().MsgError().toStdString();
    // The entity name and the contact phone are trimmed on the page, and the trimmed name reaches
    // the model.
    EXPECT_EQ(Texto("txtRazonSocial"), QStringLiteral("ACME"));
    EXPECT_EQ(Texto("txtCTelefono"), QStringLiteral("983123457"));
    EXPECT_EQ(Texto("txtTelefono"), QStringLiteral(" 983123456 ")) << "measured trimmed, left as it is";
    EXPECT_EQ(Modelo().Entidad.RazonSocial, QStringLiteral("ACME"));
}

// The postal code is typed with no tab, so only the check itself can run the box's exit handler.
// The province filled by that handler must reach both the page and the model.
TEST_F(SolicitanteTest, ValidationRunsTheFocusedFieldsExitHandlerFirst)
{
    Cargar(ExampleApplication());
    Escribir(QStringLiteral("txtCPostal"), QStringLiteral("42001"));
    EXPECT_EQ(Pag().ValidateView(), nullptr);
    EXPECT_EQ(Texto("txtProvincia"), QStringLiteral("Soria"));
    EXPECT_EQ(Modelo().DireccionSocial.Provincia, QStringLiteral("Soria"));
}

TEST_F(SolicitanteTest, TabFollowsTheDisplayOrderOfTheIdentification)
{
    // The tab test also checks that the copy button cannot be reached by accident but can be
    // reached on purpose.
    Cargar(ExampleApplication());
    // Space on the copy button would replace the entity unasked: Shift+Tab
    // from the first box goes round past it; Alt+P reaches it on purpose.
    Enfocar(QStringLiteral("txtRazonSocial"));
    QTest::keyClick(Widget(QStringLiteral("txtRazonSocial")), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(Enfocado(), QStringLiteral("sbDatosDomicilio"));
    // The application's entity is changed first, so the Alt+P copy has a visible effect on the
    // name box. QTRY_COMPARE waits in case the shortcut is handled by a later event.
    _datos.ZOV.Solicitud.Entidad.RazonSocial = QStringLiteral("OTRA ENTIDAD");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(Texto("txtRazonSocial"), QStringLiteral("OTRA ENTIDAD"));
    EXPECT_TRUE(Pag().Modified());

    // Ten tab steps from the name box give eleven names, the start included; the copy button is
    // not among them.
    EXPECT_EQ(RecorridoTab(QStringLiteral("txtRazonSocial"), 10),
              QStringList({"txtRazonSocial", "txtDomicilio", "txtCIF", "txtLocalidad", "txtCPostal", "txtTelefono",
                           "txtFAX", "txtEMail", "txtDFWEB", "dtpFConstitucion", "cmbAmbitoGeografico"}));
}

} // namespace
