// SPDX-License-Identifier: EUPL-1.2
#include "UQRParticipantes.h"

#include "Bloques.h"
#include "Totales.h"
#include "UDatos.h"

namespace {

// The observations: 44.7 mm high, wrapped at 173.8 mm; the box does not grow.
constexpr qreal kAltoObservaciones = 44.7 * Pagina::kMm;
// Passed to CajaTexto as the wrap width, so it must stay within the box's inner width.
constexpr qreal kAnchoObservaciones = 173.8 * Pagina::kMm;

// A row of the member's staff table: the caption printed in the table, the fixed label that
// carries its count, and the count read from the member's staff breakdown. Its labels are fixed
// names, not patterns, because a member page has a single count column.
struct TFilaPersonal
{
    const char16_t *rotulo;
    const char *etiqueta;
    qint32 TDesglosePersonal::*cuenta;
};
// RellenarMiembro and Personal both walk this list, so its order is both the order of the table
// rows and the order of the sum; a row added here gets its label and its table row together.
const TFilaPersonal kPersonal[] = {
    {u"DIRECCIÓN Y ADMINISTRACIÓN", "qrAmbDireccion", &TDesglosePersonal::Direccion},
    {u"PRODUCCIÓN DE BIENES Y SERVICIOS", "qrAmbProduccion", &TDesglosePersonal::BienesServicios},
    {u"INNOVACIÓN E I+D", "qrAmbInnovacion", &TDesglosePersonal::Innovacion},
    {u"OTROS", "qrAmbOtros", &TDesglosePersonal::Otros},
};

// The columns of the products table: heading, label of product row n and
// the cells' style.
struct TColumnaProducto
{
    const char16_t *cabecera;
    const char *patron;
    TCeldaTabla::TEstilo estilo;
};
// The values built in RellenarMiembro's textos must be listed in this same column order, or a
// value lands under another heading.
const TColumnaProducto kColumnasProducto[] = {
    {u"PRODUCTO / LÍNEA / ACTIVIDAD", "qrActividadL%1", TCeldaTabla::Texto},
    {u"CNAE", "qrCNAEL%1", TCeldaTabla::Centrado},
    {u"CIFRA DE NEGOCIOS (EUROS)", "qrNegocioL%1", TCeldaTabla::Centrado},
    {u"EXPORTACIÓN EJERCICIO (%) ", "qrExportacionL%1", TCeldaTabla::Centrado},
};
// Sizes the textos array in RellenarMiembro; a column added without a text there gets an empty
// string for it.
constexpr int kColumnasProductos = int(std::size(kColumnasProducto));

// The label of a column (0 to 3) in product row n: column 1 of row 3 gives "qrCNAEL3". The column
// is not checked.
QString Producto(int columna, int n)
{
    return QString::fromLatin1(kColumnasProducto[columna].patron).arg(n);
}

// Builds one member's label set; control is the application's control code, the same on every
// member page.
TEtiquetas RellenarMiembro(const TDatosMiembro &m, const QString &control)
{
    TEtiquetas e;
    e[QStringLiteral("qrRazSocial")] = m.Miembro.RazonSocial;
    e[QStringLiteral("qrCIF")] = m.Miembro.CIF;
    RellenarDireccion(e, m.Direccion);
    e[QStringLiteral("qrTipoEntidad")] = m.FormaJuridica.Naturaleza;
    e[QStringLiteral("qrNatJuridica")] = m.FormaJuridica.Descriptor;
    // The SI and NO marks get opposite values of Pyme, so only one of them reads as marked.
    e[QStringLiteral("qrPYMESI")] = Marca(m.FormaJuridica.Pyme);
    e[QStringLiteral("QRpymeno")] = Marca(!m.FormaJuridica.Pyme);
    e[QStringLiteral("qrConocimiento")] = Marca(m.FormaJuridica.Proveedor);
    // Rows without a product print blank.
    for (int n = 1; n <= kLineasProducto; ++n) {
        // Rows past the member's products get a default record and blank figures, so every label
        // from row 1 to kLineasProducto exists; products beyond kLineasProducto are not printed.
        const bool hay = n <= m.ProductosLineas.size();
        const TProductosLineas p = hay ? m.ProductosLineas[n - 1] : TProductosLineas();
        // The member questionnaire takes the business figure in thousands of euros.
        const QString textos[kColumnasProductos] = {
            p.Descripcion, p.CNAE,
            hay ? FormatoOMarca(Multiplicado(p.Negocio, 1000), &Currency::ToMoneyField) : QString(),
            hay ? p.Exportacion.ToNumberField() : QString()};
        // Each column of row n gets its label, blank or not.
        for (int c = 0; c < kColumnasProductos; ++c)
            e[Producto(c, n)] = textos[c];
    }
    // Summed in 64 bits so the four 32-bit counts cannot overflow: counts 3, 10, 2 and 0 put "15"
    // in qrAmbTotal.
    qint64 total = 0;
    for (const TFilaPersonal &f : kPersonal) {
        e[QLatin1String(f.etiqueta)] = QString::number(m.Personal.*f.cuenta);
        total += m.Personal.*f.cuenta;
    }
    e[QStringLiteral("qrAmbTotal")] = QString::number(total);
    // Stored as labels so Paginar reads them back through Pintar like any other value.
    e[QStringLiteral("qrControl")] = control;
    e[QStringLiteral("qrmObservaciones")] = m.Observaciones;
    return e;
}

// Sections 1.1 and 1.2. The shares of each line add up to 1: 0.72 + 0.28, and 0.07 + 0.06 + 0.09 +
// 0.78 on the PYME line.
void Identificacion(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.1. IDENTIFICACIÓN DE LA ENTIDAD MIEMBRO"));
    QList<TLinea> lineas{
        {Campo(u"RAZÓN SOCIAL:", QStringLiteral("qrRazSocial"), 0.72), Campo(u"NIF:", QStringLiteral("qrCIF"), 0.28)}};
    lineas += LineasDireccion(QStringLiteral("DOMICILIO SOCIAL:"), {});
    lineas.append({{TCelda::Rotulo, QStringLiteral("PYME:"), {}, 0.07},
                   {TCelda::RotuloMarca, QStringLiteral("SI"), QStringLiteral("qrPYMESI"), 0.06},
                   {TCelda::RotuloMarca, QStringLiteral("NO"), QStringLiteral("QRpymeno"), 0.09},
                   Campo(u"TIPO DE ENTIDAD:", QStringLiteral("qrTipoEntidad"), 0.78)});
    lineas.append({Marcada(u"ENTIDAD PROVEEDORA DE CONOCIMIENTO/TECNOLOGÍA", QStringLiteral("qrConocimiento"), 1.0)});
    l.Caja(lineas, e);
    l.Seccion(QStringLiteral("1.2. NATURALEZA JURÍDICA (SIN FIN DE LUCRO) DE LA ENTIDAD SOLICITANTE"));
    l.Caja({{Campo(u"NATURALEZA JURÍDICA:", QStringLiteral("qrNatJuridica"), 1.0)}}, e);
}

// A 28 px heading row, then kLineasProducto rows of 22 px; the cells of row n name the labels
// Producto(c, n), which RellenarMiembro fills for every n. The column shares add up to 1 (0.46 +
// 0.12 + 0.22 + 0.20).
void Productos(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(QStringLiteral("1.3 PRINCIPALES PRODUCTOS / LÍNEAS DE PRODUCTO O ACTIVIDADES"));
    TTabla t{{0.46, 0.12, 0.22, 0.20}, {28}, {}};
    for (int c = 0; c < kColumnasProductos; ++c)
        t.celdas.append({0, c, TCeldaTabla::Cabecera, QString::fromUtf16(kColumnasProducto[c].cabecera)});
    for (int n = 1; n <= kLineasProducto; ++n) {
        t.altos.append(22);
        for (int c = 0; c < kColumnasProductos; ++c)
            t.celdas.append({n, c, kColumnasProducto[c].estilo, Producto(c, n)});
    }
    l.Tabla(t, e);
}

// A 16 px heading row, one 19 px row per staff category, then the TOTAL row.
void Personal(TLienzo &l, const TEtiquetas &e)
{
    l.Seccion(
        QStringLiteral("1.4. PERSONAL TOTAL DE LA ENTIDAD MIEMBRO (Datos a 31 de diciembre de último ejercicio)"));
    TTabla t{{0.6, 0.4}, {16}, {}};
    t.celdas = {{0, 0, TCeldaTabla::Cabecera, QStringLiteral("ÁMBITO")},
                {0, 1, TCeldaTabla::Cabecera, QStringLiteral("Nº DE PERSONAS")}};
    for (const TFilaPersonal &f : kPersonal) {
        // The row index is taken before its height is appended, so each cell's row matches its
        // height: the four categories are rows 1 to 4 and the total is row 5.
        const int fila = int(t.altos.size());
        t.altos.append(19);
        t.celdas += {{fila, 0, TCeldaTabla::Rotulo, QString::fromUtf16(f.rotulo)},
                     {fila, 1, TCeldaTabla::Valor, QLatin1String(f.etiqueta)}};
    }
    const int total = int(t.altos.size());
    t.altos.append(19);
    t.celdas += {{total, 0, TCeldaTabla::Cabecera, QStringLiteral("TOTAL")},
                 {total, 1, TCeldaTabla::Valor, QStringLiteral("qrAmbTotal")}};
    l.Tabla(t, e);
}

} // namespace

TFQRMiembros::TFQRMiembros() : TInforme(QStringLiteral("Cuestionario de datos de los miembros"), 1) {}

// Clearing first keeps no member of an earlier run; one label set is added per member, in list
// order.
void TFQRMiembros::Rellenar(const TDatosZOV &zov)
{
    _miembros.clear();
    for (const TDatosMiembro &m : zov.Miembros)
        _miembros.append(RellenarMiembro(m, zov.Solicitud.Control));
}

// One page per member, in _miembros order. Each painting call draws at the canvas's current height
// and moves it down, so the order of the calls is the order on the page. The canvas ends its page
// when it is destroyed at the end of each pass.
TPaginas TFQRMiembros::Paginar() const
{
    TPaginas paginas(_miembros.size());
    for (qsizetype i = 0; i < _miembros.size(); ++i) {
        const TEtiquetas &e = _miembros[i];
        TLienzo l(paginas[i]);
        l.Cabecera(QStringLiteral("CUESTIONARIO MIEMBROS DE LA ENTIDAD SOLICITANTE"));
        Identificacion(l, e);
        Productos(l, e);
        Personal(l, e);
        l.Seccion(QStringLiteral("1.5. OBSERVACIONES"));
        l.CajaTexto(e.Pintar(QStringLiteral("qrmObservaciones")), kAnchoObservaciones, kAltoObservaciones);
        l.Pie(e.Pintar(QStringLiteral("qrControl")));
    }
    return paginas;
}
