// SPDX-License-Identifier: EUPL-1.2
// Pasting a block copied from a spreadsheet into the blocks of fields: the
// staff grid (whole numbers), the expense grid (amounts, rows under headings)
// and the members' product rows (texts, a list of codes, amounts that take
// digits only). Every kind of block meets the same table of clipboard texts.
#include "MiembrosFixture.h"
#include "PegadoBloque.h"
#include "Regional.h"
#include "USolicitante.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace {

// --- Reading what a spreadsheet puts on the clipboard ---------------------------------

TEST(CeldasCopiadasTest, RowsOfTabSeparatedCellsQuotedCellsAndLineEnds)
{
    const struct
    {
        const char *texto;
        QList<QStringList> celdas;
    } casos[] = {
        {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"\t\n\t\n", {{"", ""}, {"", ""}}},
        {"7\n", {{"7"}}},
        {"", {}},
        {"\"a\tb\"\t\"dos\nlíneas\"\n\"con \"\"comillas\"\"\"\tx\n",
         {{"a\tb", "dos\nlíneas"}, {"con \"comillas\"", "x"}}},
        {"5 \"pulgadas\"\t1\n", {{"5 \"pulgadas\"", "1"}}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CeldasCopiadas(QString::fromUtf8(c.texto)), c.celdas) << c.texto;
}

TEST(CifraDeHojaTest, SpanishWholeNumbersAsASpreadsheetShowsThem)
{
    const Regional::ScopedSeparators espanol(u',', u'.');
    const struct
    {
        const char *celda;
        std::optional<const char *> cifra;
    } casos[] = {
        {"1250", "1250"},
        {"1.250", "1250"},
        {"1.250.000", "1250000"},
        {"2.300 €", "2300"},
        {"2.300\u00a0€", "2300"},
        {"15 %", "15"},
        {"15%", "15"},
        {" 7 ", "7"},
        {"-7", "-7"},
        {"1.250,00", "1250"},
        {"1.250,00 €", "1250"},
        {"007", "007"},
        {"1.250,5", {}},
        {"1.25", {}},
        {"12.50", {}},
        {"1,5", {}},
        {"abc", {}},
        {"-", {}},
        {"1 250", {}},
        {"%", {}},
        {"1.2345", {}},
        {".250", {}},
        {"--7", {}},
        {"7-", {}},
    };
    for (const auto &c : casos) {
        const std::optional<QString> cifra = CifraDeHoja(QString::fromUtf8(c.celda));
        if (c.cifra)
            EXPECT_EQ(cifra, QString::fromLatin1(*c.cifra)) << c.celda;
        else
            EXPECT_EQ(cifra, std::nullopt) << c.celda;
    }
}

// --- The table of clipboard texts, against each kind of block ---------------------------

struct TCasoPegado
{
    const char *caso;
    const char *desde;  // the box the paste goes into
    const char *pegado; // the clipboard
    QStringList cajas;  // fields looked at afterwards...
    QStringList quedan; // ...and what they show
    QString aviso = {}; // the one warning; empty: the paste went in
};

const QString kSinDecimales = QStringLiteral("Este campo sólo acepta entradas númericas sin decimales.");

QString UnaRechazada(const char *celda)
{
    return QStringLiteral("No se ha pegado nada: una celda no vale en su casilla.\n\n") + QString::fromUtf8(celda);
}

// What every paste case checks, whatever the page: the fields afterwards, the
// one warning or none, the focus kept in the box, one edit for a paste that
// went in and none for a refused one.
template <class Base> class PegadoTest : public Base, public ::testing::WithParamInterface<TCasoPegado>
{
protected:
    void Comprobar(TVistaPagina *pagina, const std::function<void()> &preparar)
    {
        const TCasoPegado &c = GetParam();
        preparar();
        const QString desde = QString::fromLatin1(c.desde);
        QStringList antes;
        for (const QString &caja : c.cajas)
            antes.append(this->Texto(caja));
        this->Enfocar(desde);
        // Entered by the keyboard, a box has its whole text selected: a block
        // still starts at it, a single value replaces the text.
        if (auto *caja = qobject_cast<TAlignEdit *>(this->Widget(desde)))
            caja->SeleccionarTodo();
        QSignalSpy ediciones(pagina, &TVistaPagina::Editada);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pegado));
        QTest::keyClick(this->Widget(desde), Qt::Key_V, Qt::ControlModifier);

        const QList<TScriptedPrompts::TShownMessage> avisos = this->_prompts.TakeMessages();
        QStringList despues;
        for (const QString &caja : c.cajas)
            despues.append(this->Texto(caja));
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(avisos.isEmpty()) << ::testing::PrintToString(avisos.value(0));
            EXPECT_EQ(despues, c.quedan);
            EXPECT_EQ(ediciones.size(), 1) << "one paste, one edit";
        } else {
            EXPECT_EQ(avisos, QList{Warning(c.aviso)});
            EXPECT_EQ(despues, antes) << "nothing pasted";
            EXPECT_EQ(ediciones.size(), 0);
        }
        EXPECT_EQ(this->Enfocado(), desde);
    }
};

// The applicant page, every figure of its grids 9.
class CuadroPegadoTest : public PaginaTest<TFSolicitante>
{
protected:
    const Regional::ScopedSeparators _espanol{u',', u'.'};

    void CargarNueves()
    {
        TDatosZOV zov = ExampleApplication(); // years 2023 to 2026
        const Currency nueve = Currency::FromInt(9);
        for (int anio = 0; anio < kAnios; ++anio) {
            zov.Solicitante.DesglosePersonalAnual.*kAniosPersonal[anio] = {9, 9, 9, 9};
            zov.Solicitante.DesgloseGastos.*kAniosGastos[anio] = {{nueve, nueve, nueve}, {nueve, nueve, nueve}};
        }
        Cargar(zov);
        Pag().SetModified(false);
    }
};

using PegadoCuadroTest = PegadoTest<CuadroPegadoTest>;

TEST_P(PegadoCuadroTest, TheBlockGoesInWholeOrNotAtAll)
{
    Comprobar(&Pag(), [this] { CargarNueves(); });
    EXPECT_EQ(Pag().Modified(), GetParam().aviso.isEmpty());
}

QStringList Fila(const char *patron, int desde = 1, int hasta = 4)
{
    QStringList cajas;
    for (int c = desde; c <= hasta; ++c)
        cajas.append(QString::fromLatin1(patron).arg(c));
    return cajas;
}

const QStringList kPersonal12 = Fila("txtA%1Direccion") + Fila("txtA%1Produccion") + Fila("txtSumaPA%1");

INSTANTIATE_TEST_SUITE_P(
    Cifras, PegadoCuadroTest,
    ::testing::Values(
        // Staff: whole numbers; the first year's boxes take 12 characters.
        TCasoPegado{"personalBueno",
                    "txtA1Direccion",
                    "1\t2\t3\t4\n5\t6\t7\t8\n",
                    kPersonal12,
                    {"1", "2", "3", "4", "5", "6", "7", "8", "       24", "       26", "       28", "       30"}},
        TCasoPegado{"personalMillares",
                    "txtA2Produccion",
                    "1.250\t-7\t2.300 €\n",
                    Fila("txtA%1Produccion") + Fila("txtSumaPA%1"),
                    {"9", "1250", "-7", "2300", "       36", "    1.277", "       20", "    2.327"}},
        TCasoPegado{"personalEnBlanco",
                    "txtA3Innovacion",
                    "\t9\n8\t\n",
                    Fila("txtA%1Innovacion", 3) + Fila("txtA%1POtros", 3),
                    {"0", "9", "8", "0"}},
        TCasoPegado{"personalDecimales",
                    "txtA1Direccion",
                    "1.250,5\t7\n",
                    kPersonal12,
                    {},
                    UnaRechazada(
                        "Fila «DIRECCIÓN Y ADMINISTRACIÓN», columna «2023»: «1.250,5». Este campo sólo acepta entradas "
                        "númericas sin decimales.")},
        TCasoPegado{"personalDemasiadoGrande",
                    "txtA2POtros",
                    "1\t2\t3\t4\n5\t6\t7\t8\n",
                    kPersonal12,
                    {},
                    QStringLiteral("No se ha pegado nada: lo copiado tiene 2 filas y 4 columnas, y desde la fila "
                                   "«OTROS», columna «2024» sólo caben 1 fila y 3 columnas.")},
        TCasoPegado{
            "personalLimiteYRango",
            "txtA1Direccion",
            "1234567890123\t99999999999\tdoce\n",
            kPersonal12,
            {},
            QStringLiteral("No se ha pegado nada: 3 celdas no valen en sus casillas.\n\n"
                           "Fila «DIRECCIÓN Y ADMINISTRACIÓN», columna «2023»: «1234567890123». Tiene más de 12 "
                           "caracteres.\n"
                           "Fila «DIRECCIÓN Y ADMINISTRACIÓN», columna «2024»: «99999999999». Es un número demasiado "
                           "grande para esta casilla.\n"
                           "Fila «DIRECCIÓN Y ADMINISTRACIÓN», columna «2025»: «doce». Este campo sólo acepta entradas "
                           "númericas sin decimales.")},
        // A single value pastes at the cursor as any paste does.
        TCasoPegado{"personalUnValor", "txtA2Direccion", "42\r\n", Fila("txtA%1Direccion"), {"9", "42", "9", "9"}},

        // Expenses: amounts, six rows under two headings, the block below them.
        TCasoPegado{"gastosBueno4x4",
                    "txtA1Terrenos",
                    "100\t200\t300\t400\n1.000\t2.000\t3.000\t4.000\n5\t6\t7\t8\n10 €\t20 €\t30 €\t40 €\n",
                    Fila("txtA%1GIOtros") + Fila("txtA%1GPersonal") + Fila("txtSumaGC%1"),
                    {"5", "6", "7", "8", "10", "20", "30", "40", "    1.133", "    2.244", "    3.355", "    4.466"}},
        TCasoPegado{
            "gastosConDecimalesCero", "txtA3GCOtros", "7\t2.500,00\n", Fila("txtA%1GCOtros"), {"9", "9", "7", "2500"}},
        TCasoPegado{"gastosDemasiadoGrande",
                    "txtA1Terrenos",
                    "1\n2\n3\n4\n5\n6\n7\n",
                    Fila("txtA%1Terrenos") + Fila("txtA%1GCOtros"),
                    {},
                    QStringLiteral("No se ha pegado nada: lo copiado tiene 7 filas y 1 columna, y desde la fila "
                                   "«TERRENOS Y OFICIOS», columna «2023» sólo caben 6 filas y 4 columnas.")},
        TCasoPegado{"gastosFueraDeRango",
                    "txtA3Equipos",
                    "900.000.000.000.000\t1.000.000.000.000.000\n",
                    Fila("txtA%1Equipos"),
                    {},
                    UnaRechazada("Fila «APARATOS Y EQUIPOS», columna «2026»: «1.000.000.000.000.000». Es un número "
                                 "demasiado grande para esta casilla.")},
        // Two rows are "- OTROS": the heading each lies under tells them apart.
        TCasoPegado{"gastosFilasDelMismoNombre",
                    "txtA3GIOtros",
                    "x\t1\n\t\n\t\n1\ty\n",
                    Fila("txtA%1GIOtros") + Fila("txtA%1GCOtros"),
                    {},
                    QStringLiteral("No se ha pegado nada: 2 celdas no valen en sus casillas.\n\n"
                                   "Fila «OTROS (INVERSIONES EN ACTIVOS)», columna «2025»: «x». Este campo sólo acepta "
                                   "entradas númericas sin decimales.\n"
                                   "Fila «OTROS (GASTOS CORRIENTES)», columna «2026»: «y». Este campo sólo acepta "
                                   "entradas númericas sin decimales.")},
        TCasoPegado{"gastosEnBlanco",
                    "txtA2GMateriales",
                    "\t\n7\t\n",
                    Fila("txtA%1GMateriales", 2, 3) + Fila("txtA%1GCOtros", 2, 3),
                    {"0", "0", "7", "0"}}),
    NombreDelCaso);

// The context menu, the middle button and a drop paste through the box as
// the paste keys do: a block fills the grid from that box.
TEST_F(CuadroPegadoTest, EveryWayOfPastingFillsTheBlock)
{
    CargarNueves();
    Enfocar(QStringLiteral("txtA2Equipos"));
    Caja(QStringLiteral("txtA2Equipos"))->PegarTexto(QStringLiteral("1\t2\n3\t4\n"));
    EXPECT_EQ(Texto(QStringLiteral("txtA3Equipos")), QStringLiteral("2"));
    EXPECT_EQ(Texto(QStringLiteral("txtA3GIOtros")), QStringLiteral("4"));
    EXPECT_TRUE(Pag().Modified());
    // Shift+Insert is a paste key too; a refused block changes nothing.
    Pag().SetModified(false);
    QApplication::clipboard()->setText(QStringLiteral("x\ty\n"));
    QTest::keyClick(Caja(QStringLiteral("txtA2Equipos")), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(_prompts.TakeMessages().size(), 1);
    EXPECT_EQ(Texto(QStringLiteral("txtA2Equipos")), QStringLiteral("1"));
    EXPECT_FALSE(Pag().Modified());
}

// The members page, showing a new member.
class FilasPegadoTest : public MiembrosTest
{
protected:
    void Nuevo()
    {
        Cargar(ExampleWithMembers(1));
        Pulsar(QStringLiteral("sbAdd"));
        Pag().SetModified(false);
        TakeStatus();
    }
};

using PegadoFilasTest = PegadoTest<FilasPegadoTest>;

TEST_P(PegadoFilasTest, TheBlockGoesInWholeOrNotAtAll)
{
    Comprobar(&Pag(), [this] { Nuevo(); });
    EXPECT_EQ(Pag().Modified(), GetParam().aviso.isEmpty());
}

const QStringList kProductos12{"txtL1Producto", "txtL1CNAE", "txtL1Negocio", "txtL1Exportacion",
                               "txtL2Producto", "txtL2CNAE", "txtL2Negocio", "txtL2Exportacion"};

INSTANTIATE_TEST_SUITE_P(
    Miembros, PegadoFilasTest,
    ::testing::Values(
        // Texts are upper-cased as typed ones, codes are items of the list,
        // an export above 100 becomes 100 as when its box is left.
        TCasoPegado{"productosBueno",
                    "txtL1Producto",
                    "Línea a\tN_011\t1.250\t15 %\nlínea b\tn_120\t2.300 €\t150\n",
                    kProductos12,
                    {"LÍNEA A", "N_011", "1250", "15", "LÍNEA B", "N_120", "2300", "100"}},
        TCasoPegado{"productosEnBlanco",
                    "txtL1Producto",
                    "X\t\t\t\n\tN_990\t\t\n",
                    kProductos12,
                    {"X", "", "0", "0", "", "N_990", "0", "0"}},
        TCasoPegado{"productosDesdeLaListaDeCodigos",
                    "txtL2CNAE",
                    "N_011\t5\n",
                    kProductos12,
                    {"", "", "0", "0", "", "N_011", "5", "0"}},
        TCasoPegado{"productosRechazados",
                    "txtL2Producto",
                    "Z\tN_999\t-5\t1,5\n",
                    kProductos12,
                    {},
                    QStringLiteral("No se ha pegado nada: 3 celdas no valen en sus casillas.\n\n"
                                   "Fila «2», columna «CNAE 2009»: «N_999». No es ninguno de los valores de la lista.\n"
                                   "Fila «2», columna «CIFRA DE NEGOCIOS (MILES DE EUROS DE ÚLTIMO EJERCICIO)»: "
                                   "«-5». Este campo sólo acepta entradas númericas sin decimales.\n"
                                   "Fila «2», columna «EXPORTACIÓN EN ÚLTIMO EJERCICIO (%)»: «1,5». Este campo sólo "
                                   "acepta entradas númericas sin decimales.")},
        TCasoPegado{"productosDemasiadoGrande",
                    "txtL2Negocio",
                    "1\t2\t3\n",
                    kProductos12,
                    {},
                    QStringLiteral(
                        "No se ha pegado nada: lo copiado tiene 1 fila y 3 columnas, y desde la fila «2», columna "
                        "«CIFRA DE NEGOCIOS (MILES DE EUROS DE ÚLTIMO EJERCICIO)» sólo caben 2 filas y 2 columnas.")},
        TCasoPegado{"productosUnValor", "txtL1Negocio", "7\n", kProductos12, {"", "", "7", "0", "", "", "0", "0"}}),
    NombreDelCaso);

} // namespace
