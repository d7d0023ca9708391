// SPDX-License-Identifier: EUPL-1.2
// The running sums beside the groups of percentages that the check wants to
// add up to 100: what they show, that they agree with the check, and when
// they follow the boxes.
#include "PaginaFixture.h"
#include "Regional.h"
#include "SumaEnCurso.h"
#include "USolicitante.h"

#include <QLabel>
#include <QTest>

namespace {

const QString kMensajeOrganos =
    QStringLiteral("La suma de la Composición de los Órganos de Gobierno ha de ser igual al 100%.");
const QString kMensajePublica = QStringLiteral("La financiación pública no puede ser mayor del 100%.");

// Stored values of a group of percentages (each × 10,000, as amounts hold them).
struct TCasoSuma
{
    const char *caso;
    const char *suma;      // objectName of the running sum
    QList<qint64> valores; // governing bodies: companies, partners, others; funds: public, private
    QString muestra;       // what the running sum says
    const char *paraEn;    // where the check stops ("" when it passes)
    QString mensaje;       // and what it says there
};

void Poner(TDatosSolicitante &s, const TCasoSuma &c)
{
    const auto importe = [&c](int i) { return Currency::FromRaw(c.valores.value(i)); };
    if (QByteArray(c.suma) == "lblSumaOrganos") {
        s.ComposicionSocios.Empresas = importe(0);
        s.ComposicionSocios.Tecnologicas = importe(1);
        s.ComposicionSocios.Otros = importe(2);
    } else {
        s.OrigenPatrimonio.FinanciacionPublica = importe(0);
        s.OrigenPatrimonio.FinanciacionPrivada = importe(1);
    }
}

constexpr qint64 kUno = 10000;

class SumasTest : public PaginaTest<TFSolicitante>, public ::testing::WithParamInterface<TCasoSuma>
{
protected:
    const Regional::ScopedSeparators _espanol{u',', u'.'};

    TSumaEnCurso *Suma(const char *nombre) const
    {
        return qobject_cast<TSumaEnCurso *>(Widget(QString::fromLatin1(nombre)));
    }
    // The label that carries the sum's words.
    QLabel *Palabras(const TSumaEnCurso *suma) const
    {
        for (QLabel *etiqueta : suma->findChildren<QLabel *>()) {
            if (!etiqueta->text().isEmpty())
                return etiqueta;
        }
        return nullptr;
    }
};

// What the sum shows is what the check adds up, and it is marked exactly when
// the check's sum rule fails; where nothing before the sum rule fails, the
// check stops at the sum's field.
TEST_P(SumasTest, TheRunningSumAgreesWithTheCheck)
{
    const TCasoSuma &c = GetParam();
    TDatosZOV zov = ExampleApplication();
    Poner(zov.Solicitante, c);
    Cargar(zov);
    TSumaEnCurso *suma = Suma(c.suma);
    ASSERT_NE(suma, nullptr);
    EXPECT_EQ(suma->Texto(), c.muestra);
    EXPECT_EQ(suma->accessibleName(), c.muestra);
    TRevisionCampos revision(Pag().Registro(), TRevisionCampos::TModo::SoloLeer);
    EXPECT_EQ(suma->Valor(), ReglasCampos::SumaEnteros(revision, suma->Suma().cajas));
    EXPECT_EQ(suma->Cuadra(), ReglasCampos::SumanEnteros(suma->Suma()).cumple(revision));

    QWidget *campo = Pag().ValidateView();
    if (!*c.paraEn) {
        EXPECT_EQ(campo, nullptr) << Pag().MsgError().toStdString();
        return;
    }
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->objectName(), QString::fromLatin1(c.paraEn));
    EXPECT_EQ(Pag().MensajeDeFallo(campo), c.mensaje);
}

INSTANTIATE_TEST_SUITE_P(
    Sumas, SumasTest,
    ::testing::Values(
        TCasoSuma{
            "organosCien", "lblSumaOrganos", {50 * kUno, 30 * kUno, 20 * kUno}, QStringLiteral("Suma: 100 %"), "", {}},
        TCasoSuma{"organosDeMas",
                  "lblSumaOrganos",
                  {50 * kUno, 30 * kUno, 30 * kUno},
                  QStringLiteral("Suma: 110 % ≠ 100 %"),
                  "txtCOEmpresas",
                  kMensajeOrganos},
        TCasoSuma{"organosDeMenos",
                  "lblSumaOrganos",
                  {40 * kUno, 30 * kUno, 20 * kUno},
                  QStringLiteral("Suma: 90 % ≠ 100 %"),
                  "txtCOEmpresas",
                  kMensajeOrganos},
        TCasoSuma{"organosCeros",
                  "lblSumaOrganos",
                  {0, 0, 0},
                  QStringLiteral("Suma: 0 % ≠ 100 %"),
                  "txtCOEmpresas",
                  kMensajeOrganos},
        // A share with decimals is no whole number: the check counts it as 0.
        TCasoSuma{"organosConDecimales",
                  "lblSumaOrganos",
                  {335000, 335000, 33 * kUno},
                  QStringLiteral("Suma: 33 % ≠ 100 %"),
                  "txtCOEmpresas",
                  kMensajeOrganos},
        // Shares outside 0..100 that add up to 100: the sum is right, the
        // check stops at a share's own range first.
        TCasoSuma{"organosFueraDeRango",
                  "lblSumaOrganos",
                  {150 * kUno, -50 * kUno, 0},
                  QStringLiteral("Suma: 100 %"),
                  "txtCOSocios",
                  QStringLiteral("El porcentaje de socios tecnoloógicos debe ser un número entre 0 y 100")},
        TCasoSuma{
            "financiacionCien", "lblSumaFinanciacion", {25 * kUno, 75 * kUno}, QStringLiteral("Suma: 100 %"), "", {}},
        TCasoSuma{"financiacionCeros",
                  "lblSumaFinanciacion",
                  {0, 0},
                  QStringLiteral("Suma: 0 % ≠ 100 %"),
                  "txtFinanciacionPublica",
                  kMensajePublica},
        TCasoSuma{"financiacionDeMas",
                  "lblSumaFinanciacion",
                  {60 * kUno, 60 * kUno},
                  QStringLiteral("Suma: 120 % ≠ 100 %"),
                  "txtFinanciacionPublica",
                  kMensajePublica}),
    NombreDelCaso);

// The sum follows a box when the user leaves it, not while typing; marked,
// it carries an icon and the words "≠ 100 %" besides its colour, and back at
// 100 it has the page's own colour.
TEST_F(SumasTest, TheSumFollowsEachBoxWhenItIsLeft)
{
    Cargar(ExampleApplication()); // companies 60, partners 30, others 10
    TSumaEnCurso *suma = Suma("lblSumaOrganos");
    QLabel *palabras = Palabras(suma);
    ASSERT_NE(palabras, nullptr);
    const QColor normal = Pag().palette().color(QPalette::WindowText);
    ASSERT_EQ(suma->Texto(), QStringLiteral("Suma: 100 %"));
    EXPECT_EQ(palabras->palette().color(QPalette::WindowText), normal);

    Escribir(QStringLiteral("txtCOOtros"), QStringLiteral("30"));
    EXPECT_EQ(suma->Texto(), QStringLiteral("Suma: 100 %")) << "not while typing";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(suma->Texto(), QStringLiteral("Suma: 120 % ≠ 100 %"));
    EXPECT_EQ(palabras->text(), suma->Texto());
    EXPECT_NE(palabras->palette().color(QPalette::WindowText), normal);
    EXPECT_EQ(suma->findChildren<QLabel *>().size(), 2);
    const QList<QLabel *> etiquetas = suma->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(etiquetas.begin(), etiquetas.end(), [](const QLabel *l) {
        return l->isVisible() && !l->pixmap().isNull();
    })) << "an icon besides the colour";

    // Clamped by the box's own handler first, then summed.
    Escribir(QStringLiteral("txtCOEmpresas"), QStringLiteral("250"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(suma->Texto(), QStringLiteral("Suma: 160 % ≠ 100 %"));
    Escribir(QStringLiteral("txtCOEmpresas"), QStringLiteral("40"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(suma->Texto(), QStringLiteral("Suma: 100 %"));
    EXPECT_EQ(palabras->palette().color(QPalette::WindowText), normal);
    for (QLabel *l : etiquetas) {
        if (!l->pixmap().isNull()) {
            EXPECT_FALSE(l->isVisible()) << "no icon at 100";
        }
    }
}

// The private financing follows the public one when that is left; the sum
// follows both.
TEST_F(SumasTest, TheFundingSumFollowsThePublicShareAndItsRest)
{
    TDatosZOV zov = ExampleApplication();
    zov.Solicitante.OrigenPatrimonio.FinanciacionPublica = Currency::FromInt(30);
    zov.Solicitante.OrigenPatrimonio.FinanciacionPrivada = Currency::FromInt(30);
    Cargar(zov);
    TSumaEnCurso *suma = Suma("lblSumaFinanciacion");
    EXPECT_EQ(suma->Texto(), QStringLiteral("Suma: 60 % ≠ 100 %"));
    Escribir(QStringLiteral("txtFinanciacionPublica"), QStringLiteral("45"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(suma->Texto(), QStringLiteral("Suma: 100 %"));
}

// The sums are no fields: they are neither copied into the model nor
// registered, and refreshing the page shows the model's own sum again.
TEST_F(SumasTest, TheSumsAreNoFieldsAndFollowTheModelOnRefresh)
{
    Cargar(ExampleApplication());
    for (const char *nombre : {"lblSumaOrganos", "lblSumaFinanciacion"}) {
        EXPECT_FALSE(Pag().Registro().Registrado(Suma(nombre))) << nombre;
        EXPECT_TRUE(Suma(nombre)->isVisible()) << nombre;
    }
    const TDatosSolicitante antes = _datos.ZOV.Solicitante;
    Pag().ApplyChanges();
    EXPECT_TRUE(_datos.ZOV.Solicitante.ComposicionSocios == antes.ComposicionSocios);
    EXPECT_TRUE(_datos.ZOV.Solicitante.OrigenPatrimonio == antes.OrigenPatrimonio);

    _datos.ZOV.Solicitante.ComposicionSocios.Otros = Currency::FromInt(25);
    Pag().RefreshView();
    EXPECT_EQ(Suma("lblSumaOrganos")->Texto(), QStringLiteral("Suma: 115 % ≠ 100 %"));
}

} // namespace
