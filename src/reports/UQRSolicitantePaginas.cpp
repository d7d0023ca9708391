// SPDX-License-Identifier: EUPL-1.2
// The two pages of the printed applicant questionnaire.
#include "Bloques.h"
#include "UQRSolicitante.h"
#include "UQRSolicitanteFilas.h"

#include <numeric>

using namespace FilasSolicitante;

namespace {

// Header text of both pages: Paginar prints it first on the first page and again on the second.
const QString kTitulo = QStringLiteral("CUESTIONARIO DE DATOS DE LA ENTIDAD SOLICITANTE");
// Spans every year column in the first header row of each table that TablaAnual builds.
const QString kFechaDatos = QStringLiteral("- DATOS A 31 DE DICIEMBRE DE CADA AÑO -");
// Caption of the second row of a critical-mass box, which is added only when the figure has a
// source.
const QString kFuente = QStringLiteral("FUENTE PÚBLICA DE INFORMACIÓN UTILIZADA PARA EL CÁLCULO");
// Height of every body row. TablaAnual's three header rows use kFilaCabecera instead.
constexpr qreal kFila = 19;
constexpr qreal kFilaCabecera = 16;

// A numeric field cell made from a UTF-16 caption, a Latin-1 label name and a width fraction. The
// widths of each line in this file add up to 1.0, for example 0.5 + 0.5 in NaturalezaYSector.
TCelda Numero(const char16_t *rotulo, const char *etiqueta, qreal ancho)
{
    return {TCelda::Numero, QString::fromUtf16(rotulo), QLatin1String(etiqueta), ancho};
}

// Turns a null-terminated UTF-16 literal, such as a caption from the FilasSolicitante tables, into
// a QString.
QString Texto(const char16_t *texto)
{
    return QString::fromUtf16(texto);
}

// One box with two groups: the social data and the fiscal address. The second argument of
// LineasDireccion tells the two address blocks apart: empty for the social one and "Fiscal" for
// the fiscal one.
void Identificacion(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.1. IDENTIFICACIÓN DE LA ENTIDAD SOLICITANTE"));
    QList<TLinea> social{
        {Campo(u"RAZÓN SOCIAL:", QStringLiteral("qrRazSocial"), 0.72), Campo(u"NIF:", QStringLiteral("qrCIF"), 0.28)}};
    social += LineasDireccion(QStringLiteral("DOMICILIO SOCIAL:"), {});
    social.append({Campo(u"WEB", QStringLiteral("qrWeb"), 1.0)});
    // The scope's community or province, with its caption, only for those scopes.
    const QString rotulo = e.Pintar(QStringLiteral("qlblComunidadProvincia"));
    // An empty caption still takes a blank Rotulo cell of the same width. This keeps the line at
    // 0.26 + 0.36 + 0.38 = 1.0, so the other two cells keep their places.
    const TCelda comunidad = rotulo.isEmpty()
                                 ? TCelda{TCelda::Rotulo, {}, {}, 0.38}
                                 : TCelda{TCelda::Campo, rotulo, QStringLiteral("qrComunidadProvincia"), 0.38};
    social.append({Campo(u"F. CONSTITUCIÓN:", QStringLiteral("qrFConstitucion"), 0.26),
                   Campo(u"ÁMBITO GEOGRÁFICO:", QStringLiteral("qrAmbito"), 0.36), comunidad});
    // The fiscal group opens with its note line, before its address lines.
    QList<TLinea> fiscal{{Nota(u"(Datos del domicilio fiscal si este difiere del domicilio social)")}};
    fiscal += LineasDireccion(QStringLiteral("DOMICILIO FISCAL:"), QStringLiteral("Fiscal"));
    l.Caja({TGrupo{{}, social}, TGrupo{{}, fiscal}}, e);
}

// Every label is the prefix c plus a field name, so "qrC" gives "qrCNombre" and "qrC2" gives
// "qrC2Nombre". This keeps the two contacts' labels apart. The widths are 0.62 + 0.38 and 0.3 +
// 0.28 + 0.42.
QList<TLinea> LineasContacto(const QString &c)
{
    return {{Campo(u"NOMBRE Y APELLIDOS:", c + QStringLiteral("Nombre"), 0.62),
             Campo(u"CARGO:", c + QStringLiteral("Cargo"), 0.38)},
            {Campo(u"TELÉFONO:", c + QStringLiteral("Telefono"), 0.3), Campo(u"FAX:", c + QStringLiteral("FAX"), 0.28),
             Campo(u"C. ELECTRÓNICO:", c + QStringLiteral("EMail"), 0.42)}};
}

void Contactos(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.2 PERSONA DE CONTACTO DE LA ENTIDAD"));
    // Only the second contact gets the explanatory note line. The first group is the contact lines
    // alone.
    QList<TLinea> segunda{{Nota(u"(Datos de la segunda persona de contacto de la entidad si la hubiera)")}};
    segunda += LineasContacto(QStringLiteral("qrC2"));
    l.Caja({TGrupo{{}, LineasContacto(QStringLiteral("qrC"))}, TGrupo{{}, segunda}}, e);
}

void NaturalezaYSector(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.3 NATURALEZA JURÍDICA (SIN FIN DE LUCRO) DE LA ENTIDAD SOLICITANTE"));
    l.Caja({{Campo(u"NATURALEZA JURÍDICA:", QStringLiteral("qrNatJuridica"), 1.0)}}, e);
    l.Seccion(QStringLiteral("1.4 SECTOR O MERCADO EN EL QUE OPERA LA ENTIDAD SOLICITANTE"));
    l.Caja({{Campo(u"CNAE / ACTIVIDAD:", QStringLiteral("qrActividad"), 1.0)},
            {Numero(u"FACTURACIÓN SECTOR (€):", "qrFacturacionSector", 0.5),
             Numero(u"FACTURACIÓN SECTOR/PIB (%):", "qrFacturacionPIB", 0.5)}},
           e);
}

// One framed box per figure: the caption and the value, then the source.
void MasaCritica(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.5 MASA CRÍTICA DE LA ENTIDAD SOLICITANTE"));
    for (const TMasaCriticaFila &m : kMasaCritica) {
        // Three columns of widths 0.40, 0.44 and 0.16, and one row 28 high. The cell fields are
        // row, column, style, text, row span and column span, so the caption spans columns 0 and 1
        // and the value sits in column 2.
        TTabla t{{0.40, 0.44, 0.16}, {28}, {}};
        t.celdas = {{0, 0, TCeldaTabla::Rotulo, Texto(m.rotulo), 1, 2},
                    {0, 2, TCeldaTabla::Valor, QLatin1String(m.valor)}};
        // With a null source the box stays a single row. Otherwise a row of height kFila adds
        // kFuente in column 0 and the source text across columns 1 and 2.
        if (m.fuente) {
            t.altos.append(kFila);
            t.celdas +=
                {{1, 0, TCeldaTabla::Rotulo, kFuente}, {1, 1, TCeldaTabla::Texto, QLatin1String(m.fuente), 1, 2}};
        }
        l.Tabla(t, e);
    }
}

// The head of a table of four years: the title over the caption columns, then
// the date note, "HISTÓRICO" and "PREVISTO" and the years over the four columns.
TTabla TablaAnual(const QString &titulo, QList<qreal> anchosRotulos, const char *patronAnio)
{
    // c is the number of caption columns; the year columns start at index c and share the width
    // left over equally. For Personal's {0.40}, each of the kAnios columns gets 0.60 / kAnios.
    const int c = int(anchosRotulos.size());
    const qreal anchoAnio = (1.0 - std::accumulate(anchosRotulos.begin(), anchosRotulos.end(), 0.0)) / kAnios;
    // Three header rows. Body rows are appended later, and each one adds a height, so
    // t.altos.size() is always the index of the next row.
    TTabla t{anchosRotulos, {kFilaCabecera, kFilaCabecera, kFilaCabecera}, {}};
    for (int k = 0; k < kAnios; ++k)
        t.anchos.append(anchoAnio);
    // The title spans all three header rows and the c caption columns. In row 1, HISTÓRICO covers
    // columns c and c+1, and PREVISTO covers c+2 and c+3.
    t.celdas = {{0, 0, TCeldaTabla::Cabecera, titulo, 3, c},
                {0, c, TCeldaTabla::Nota, kFechaDatos, 1, kAnios},
                {1, c, TCeldaTabla::Cabecera, QStringLiteral("HISTÓRICO"), 1, 2},
                {1, c + 2, TCeldaTabla::Cabecera, QStringLiteral("PREVISTO"), 1, 2}};
    // Year labels on row 2 fill %1 with 0 to kAnios-1, so "qrAnio%1" gives "qrAnio0" first.
    // FilaAnual instead passes 1 to kAnios to Etiqueta.
    for (int k = 0; k < kAnios; ++k)
        t.celdas.append({2, c + k, TCeldaTabla::CabeceraEtiqueta, QString::fromLatin1(patronAnio).arg(k)});
    return t;
}

// A body row: its caption cells are already in place; the four values follow.
void FilaAnual(TTabla &t, int columnaValores, const char *patron, TCeldaTabla::TEstilo estilo = TCeldaTabla::Valor)
{
    // The row index is read before the height is appended. The caller must therefore add the
    // caption cells for this row, which it computes the same way, before calling. If it called
    // first, its captions would land one row lower.
    const int fila = int(t.altos.size());
    t.altos.append(kFila);
    for (int k = 1; k <= kAnios; ++k)
        t.celdas.append({fila, columnaValores + k - 1, estilo, Etiqueta(patron, k)});
}

void Composicion(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.6 COMPOSICIÓN DE LOS ÓRGANOS DE GOBIERNO (%)"));
    l.Caja({{Numero(u"EMPRESAS (%)", "qrCOEmpresas", 0.3), Numero(u"SOCIOS TECNOLÓGICOS (%)", "qrCOSocios", 0.4),
             Numero(u"OTROS (%)", "qrCOOtros", 0.3)}},
           e);
}

void Personal(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.7 PERSONAL TOTAL DE LA ENTIDAD SOLICITANTE (Datos a 31 de diciembre)"));
    // One caption column, so the values start at column 1.
    TTabla t = TablaAnual(QStringLiteral("PERSONAL (Nº DE PERSONAS)"), {0.40}, "qrAnio%1");
    for (const TFilaPersonal &f : kPersonal) {
        t.celdas.append({int(t.altos.size()), 0, TCeldaTabla::Rotulo, Texto(f.rotulo)});
        FilaAnual(t, 1, f.patron);
    }
    // The TOTAL row is styled as a header and reads its values from kPersonalTotal.
    t.celdas.append({int(t.altos.size()), 0, TCeldaTabla::Cabecera, QStringLiteral("TOTAL")});
    FilaAnual(t, 1, kPersonalTotal);
    l.Tabla(t, e);
}

void Fondos(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.8 ORIGEN DEL PATRIMONIO DE LOS FONDOS"));
    // Values always go in column 2. The rotulo helper spans columns 0 and 1 for rows that have no
    // sub-caption.
    const auto valor = [](int fila, const char *etiqueta) {
        return TCeldaTabla{fila, 2, TCeldaTabla::Valor, QLatin1String(etiqueta)};
    };
    const auto rotulo = [](int fila, const char16_t *texto) {
        return TCeldaTabla{fila, 0, TCeldaTabla::Rotulo, Texto(texto), 1, 2};
    };
    // Seven rows of height kFila. "EXTRANJERO" spans rows 0 and 1 in column 0, with its two
    // sub-captions in column 1. The note in row 3 spans all three columns.
    TTabla t{{0.24, 0.46, 0.30}, QList<qreal>(7, kFila), {}};
    t.celdas = {
        {0, 0, TCeldaTabla::Rotulo, QStringLiteral("EXTRANJERO"), 2},
        {0, 1, TCeldaTabla::Rotulo, QStringLiteral("DE LA UNIÓN EUROPEA (%)")},
        valor(0, "qrFondosUE"),
        {1, 1, TCeldaTabla::Rotulo, QStringLiteral("RESTO (%)")},
        valor(1, "qrFondosResto"),
        rotulo(2, u"NACIONAL (%)"),
        valor(2, "qrFondosSP"),
        {3, 0, TCeldaTabla::Nota, QStringLiteral("LA SUMA DEBE SER EL 100% DEL PATRIMONIO DE LA ENTIDAD"), 1, 3},
        {4, 0, TCeldaTabla::Cabecera, QStringLiteral("SUMA TOTAL (%)"), 1, 2},
        valor(4, "qrFondosTotal"),
        rotulo(5, u"FINANCIACIÓN PÚBLICA (%)"),
        valor(5, "qrFinanciacionPublica"),
        rotulo(6, u"FINANCIACIÓN PRIVADA (%)"),
        valor(6, "qrFinanciacionPrivada")};
    l.Tabla(t, e);
}

void Gastos(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.9 GASTOS ANUALES DE LA ENTIDAD SOLICITANTE"));
    // Two caption columns (group, then item), so the values start at column 2 and the years share
    // 1 - 0.44 = 0.56.
    TTabla t = TablaAnual(QStringLiteral("GASTOS ANUALES (EUROS)"), {0.19, 0.25}, "qrGAAnio%1");
    // Each group's caption spans its rows.
    const qsizetype n = qsizetype(std::size(kGastos));
    for (qsizetype i = 0; i < n; ++i) {
        const int fila = int(t.altos.size());
        // A group caption is written only on the first row of a run of equal, adjacent grupo
        // texts. The while loop counts that run and uses it as the row span. If entries 0 to 2
        // share a group, then at i = 0 filas becomes 3 and i = 1 and i = 2 add no caption.
        // QStringView compares the contents, not the pointers.
        if (i == 0 || QStringView(kGastos[i].grupo) != QStringView(kGastos[i - 1].grupo)) {
            int filas = 1;
            while (i + filas < n && QStringView(kGastos[i + filas].grupo) == QStringView(kGastos[i].grupo))
                ++filas;
            t.celdas.append({fila, 0, TCeldaTabla::Rotulo, Texto(kGastos[i].grupo), filas});
        }
        t.celdas.append({fila, 1, TCeldaTabla::Rotulo, Texto(kGastos[i].rotulo)});
        FilaAnual(t, 2, kGastos[i].patron);
    }
    // The total's caption spans both caption columns, above the values from kGastosTotal.
    t.celdas.append(
        {int(t.altos.size()), 0, TCeldaTabla::Cabecera, QStringLiteral("TOTAL DE INVERSIONES Y GASTOS"), 1, 2});
    FilaAnual(t, 2, kGastosTotal);
    l.Tabla(t, e);
}

} // namespace

// Lays out two pages. The braces end the first TLienzo before the second is made, which also frees
// the name l. Only the first page gets the footer with the control code.
TPaginas TFQRSolicitante::Paginar() const
{
    const TEtiquetas &e = _etiquetas;
    TPaginas paginas(2);
    {
        TLienzo l(paginas[0]);
        l.Cabecera(kTitulo);
        Identificacion(l, e);
        Contactos(l, e);
        NaturalezaYSector(l, e);
        MasaCritica(l, e);
        l.Pie(e.Pintar(QStringLiteral("qrControl")));
    }
    TLienzo l(paginas[1]);
    l.Cabecera(kTitulo);
    Composicion(l, e);
    Personal(l, e);
    Fondos(l, e);
    Gastos(l, e);
    return paginas;
}
