// SPDX-License-Identifier: EUPL-1.2
// The applicant page's figures: critical mass, composition of the governing
// bodies, staff and expenses over four years, origin of funds.
#include "USolicitante.h"

#include "FiltrosTeclado.h"
#include "UAuxiliar.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

using TCampoSolicitante = TCampo<TFSolicitante, TDatosSolicitante>;
using S = TDatosSolicitante;
using namespace ReglasCampos;

constexpr char kFuente[] = "FUENTE PÚBLICA DE INFORMACIÓN UTILIZADA PARA EL CÁLCULO";
constexpr char kEuros[] = "Datos en euros sin decimales.";
constexpr char kMilesDeEuros[] = "Datos en miler de euros sin decimales.";
constexpr char kAnterior[] = "Asocia todos los datos al año anterior";
constexpr char kSiguiente[] = "Asocia todos los datos al año siguiente";
constexpr char kMaximo250[] = "El tamaño máximo del campo son 250 caracteres";
constexpr char kSumaGobierno[] = "La suma de la Composición de los Órganos de Gobierno ha de ser igual al 100%.";
constexpr char kMensajePublica[] = "La financiación pública no puede ser mayor del 100%.";

// A percentage box: right-aligned, "0" until the model is shown.
TCampoSolicitante Porcentaje(const char *nombre, const char *etiqueta, const char *mensaje, TPosicion pos,
                             Currency &(*importe)(S &, int), void (TFSolicitante::*alSalir)(QWidget *))
{
    // The box takes five characters under the kNumericoConSigno filter, so text outside 0..100 can
    // be typed; the exit handlers in this file clamp such a value once it reads as a whole number,
    // and ReglasCifras checks the range when the page is validated.
    return {.v = {.nombre = nombre,
                  .etiqueta = etiqueta,
                  .alineacion = TAlignEdit::eaRight,
                  .filtro = &kNumericoConSigno,
                  .mensaje = mensaje,
                  .textoInicial = "0",
                  .pos = pos,
                  .caracteres = 5},
            .importe = importe,
            .alSalir = alSalir};
}

// The public source of a critical-mass figure, beside it.
TCampoSolicitante Fuente(const char *nombre, int fila, QString &(*texto)(S &, int))
{
    // A source sits in column 1 of the same row as its percentage in column 0, and is shown in
    // upper case; ReglasCifras limits it to 250 characters.
    return {.v = {.nombre = nombre, .etiqueta = kFuente, .upper = true, .filtro = &kCheckChanges, .pos = {fila, 1}},
            .texto = texto};
}

// One instantiation per member of MasaCritica gives a plain function that fits the grid's binding
// signature; the column argument is ignored because these boxes are not repeated per year.
template <auto Campo> auto &Masa(S &s, int)
{
    return s.MasaCritica.*Campo;
}

// Five percentages fill column 0, rows 0 to 4; the first four have a source box beside them, while
// the PYMES row has none.
const TCampoSolicitante kMasaCritica[] = {
    Porcentaje("txtMCEmpresas",
               "PORCENTAJE QUE REPRESENTAN LAS EMPRESAS DE LA ENTIDAD SOLICITANTE RESPECTO AL TOTAL DE EMPRESAS DEL "
               "SECTOR EN SU ÁMBITO GEOGRÁFICO",
               "El porcentaje de empresas de la masa crítica debe ser un número entre 0 y 100", {0, 0},
               Masa<&TMasaCritica::Empresas>, &TFSolicitante::txtFondosUEChange),
    Fuente("txtMCFuenteEmpresas", 0, Masa<&TMasaCritica::FuenteEmpresas>),
    Porcentaje("txtMCFacturacion",
               "PORCENTAJE DE FACTURACIÓN QUE REPRESENTAN LAS EMPRESAS DE LA ENTIDAD SOLICITANTE RESPECTO AL TOTAL DE "
               "FACTURACIÓN DEL SECTOR EN SU ÁMBITO GEOGRÁFICO",
               "El porcentaje de facturación debe ser un número entre 0 y 100", {1, 0},
               Masa<&TMasaCritica::Facturacion>, &TFSolicitante::txtFondosUEChange),
    Fuente("txtMCFuenteFacturacion", 1, Masa<&TMasaCritica::FuenteFacturacion>),
    Porcentaje("txtMCEmpleo",
               "PORCENTAJE DE EMPLEO QUE REPRESENTAN LAS EMPRESAS DE LA ENTIDAD SOLICITANTE RESPECTO AL TOTAL DE "
               "EMPLEO DEL SECTOR EN SU ÁMBITO GEOGRÁFICO",
               "El porcentaje de empleo debe ser un número entre 0 y 100", {2, 0}, Masa<&TMasaCritica::Empleo>,
               &TFSolicitante::txtFondosUEChange),
    Fuente("txtMCFuenteEmpleo", 2, Masa<&TMasaCritica::FuenteEmpleo>),
    Porcentaje("txtMCPIB", "PORCENTAJE DEL PIB REGIONAL QUE REPRESENTA LA ENTIDAD SOLICITANTE",
               "El porcentaje del PIB debe ser un número entre 0 y 100", {3, 0}, Masa<&TMasaCritica::PIB>,
               &TFSolicitante::txtFondosUEChange),
    Fuente("txtMCFuentePIB", 3, Masa<&TMasaCritica::FuentePIB>),
    Porcentaje("txtMCPYMES", "PORCENTAJE DE EMPRESAS DE LA ENTIDAD SOLICITANTE QUE SON PYMES",
               "El porcentaje de PYMEs debe ser un número entre 0 y 100", {4, 0}, Masa<&TMasaCritica::PYMES>,
               &TFSolicitante::txtFondosUEChange),
};

// Unlike its two neighbours, this box carries the message about the governing bodies adding up to
// 100%.
const TCampoSolicitante kCOEmpresas =
    Porcentaje("txtCOEmpresas", "EMPRESAS", kSumaGobierno, {0, 0},
               Dato<&S::ComposicionSocios, &TComposicionSocios::Empresas>, &TFSolicitante::txtCOEmpresasExit);
const TCampoSolicitante kCOSocios = Porcentaje(
    "txtCOSocios", "SOCIOS TECNOLÓGICOS", "El porcentaje de socios tecnoloógicos debe ser un número entre 0 y 100",
    {0, 1}, Dato<&S::ComposicionSocios, &TComposicionSocios::Tecnologicas>, &TFSolicitante::txtCOEmpresasExit);
const TCampoSolicitante kCOOtros =
    Porcentaje("txtCOOtros", "OTROS", "El porcentaje de otros órganos de gobierno debe ser un número entre 0 y 100",
               {0, 2}, Dato<&S::ComposicionSocios, &TComposicionSocios::Otros>, &TFSolicitante::txtCOEmpresasExit);
// The three shares share row 0, in columns 0, 1 and 2.
const TCampoSolicitante kGobierno[] = {kCOEmpresas, kCOSocios, kCOOtros};
// The check wants the three to make 100, and the page shows their sum.
const TSuma kSumaOrganos{kCOEmpresas, {kCOSocios, kCOEmpresas, kCOOtros}, 100};

// --- The grids: a year per column ---------------------------------------------

constexpr TTramoColumnas kTramos[] = {{"HISTÓRICO", 1, 2}, {"PREVISTO", 3, 2}};

// `columna` picks the year through the kAniosPersonal table of year members, and `Campo` then
// picks the row's head count within that year.
template <qint32 TDesglosePersonal::*Campo> qint32 &Personal(S &s, int columna)
{
    return (s.DesglosePersonalAnual.*kAniosPersonal[columna]).*Campo;
}

// Three steps reach a figure: the year from kAniosGastos, then the part (investments or running
// costs), then the item within that part.
template <auto Parte, auto Campo> Currency &Gasto(S &s, int columna)
{
    return ((s.DesgloseGastos.*kAniosGastos[columna]).*Parte).*Campo;
}

// A row of a grid: a box per year, tidied when it is left.
TCampoSolicitante Fila(const char *nombre, const char *etiqueta, const char *ayuda)
{
    // No position or width is set here, because the grid places one box per year column; leaving a
    // box rewrites it through AlignEditCurrExit.
    return {.v = {.nombre = nombre,
                  .etiqueta = etiqueta,
                  .ayuda = ayuda,
                  .alineacion = TAlignEdit::eaRight,
                  .filtro = &kNumericoConSigno},
            .alSalir = &TFSolicitante::AlignEditCurrExit};
}

// Staff rows bind a whole number (`entero`) and have no help text.
TCampoSolicitante FilaPersonal(const char *nombre, const char *etiqueta, qint32 &(*entero)(S &, int))
{
    TCampoSolicitante fila = Fila(nombre, etiqueta, "");
    fila.entero = entero;
    return fila;
}

// Expense rows bind an amount (`importe`) and have the euros help text.
TCampoSolicitante FilaGasto(const char *nombre, const char *etiqueta, Currency &(*importe)(S &, int))
{
    TCampoSolicitante fila = Fila(nombre, etiqueta, kEuros);
    fila.importe = importe;
    return fila;
}

// A heading over the rows that follow.
TCampoSolicitante Cabecera(const char *titulo)
{
    // It has no name and no binding, so it adds only a label row and holds no data.
    return {.v = {.etiqueta = titulo, .ayuda = kEuros}};
}

// The `%1` in each name is filled with the column number, as NombreRepetido does for the year
// headings in MostrarAnios.
const TCampoSolicitante kPersonal[] = {
    FilaPersonal("txtA%1Direccion", "DIRECCIÓN Y ADMINISTRACIÓN", Personal<&TDesglosePersonal::Direccion>),
    FilaPersonal("txtA%1Produccion", "PRODUCCIÓN DE BIENES Y SERVICIOS", Personal<&TDesglosePersonal::BienesServicios>),
    FilaPersonal("txtA%1Innovacion", "INNOVACIÓN E I+D POR LA ENTIDAD", Personal<&TDesglosePersonal::Innovacion>),
    FilaPersonal("txtA%1POtros", "OTROS", Personal<&TDesglosePersonal::Otros>),
};
// The first year's staff boxes take at most 12 characters.
constexpr int kLimitesPersonal[] = {12};
// Its previous and next buttons are the ones CrearCifras binds to the year shift.
const TColumnasCuadro kColumnasPersonal{.nombreCabecera = "lblPAnioA%1",
                                        .tramos = kTramos,
                                        .maxLength = kLimitesPersonal,
                                        .anterior = {"sbPAnioMenos", "<", kAnterior},
                                        .siguiente = {"sbPAnioMas", ">", kSiguiente},
                                        .etiquetaTotal = "TOTALES",
                                        .nombreTotal = "txtSumaPA%1"};

using I = TDesgloseInversiones;
using G = TDesgloseGastos;
// Shorthands for the `Parte` argument of Gasto: the investments part and the running-costs part of
// a year.
constexpr auto kActivos = &TDesgloseGastosAnuales::InversionesActivos;
constexpr auto kCorrientes = &TDesgloseGastosAnuales::GastosCorrientes;

// Two headings, each followed by its three rows, so only six of the eight entries hold data.
const TCampoSolicitante kGastos[] = {
    Cabecera("INVERSIONES EN ACTIVOS"),
    FilaGasto("txtA%1Terrenos", "- TERRENOS Y OFICIOS", Gasto<kActivos, &I::Terrenos>),
    FilaGasto("txtA%1Equipos", "- APARATOS Y EQUIPOS", Gasto<kActivos, &I::Equipos>),
    FilaGasto("txtA%1GIOtros", "- OTROS", Gasto<kActivos, &I::Otros>),
    Cabecera("GASTOS CORRIENTES"),
    FilaGasto("txtA%1GPersonal", "- PERSONAL", Gasto<kCorrientes, &G::Personal>),
    FilaGasto("txtA%1GMateriales", "- MATERIALES", Gasto<kCorrientes, &G::Materiales>),
    FilaGasto("txtA%1GCOtros", "- OTROS", Gasto<kCorrientes, &G::Otros>),
};
// The heading labels use the `lblGAAnioA%1` pattern that MostrarAnios fills with years, and each
// total box gets the ".000€" unit.
const TColumnasCuadro kColumnasGastos{.nombreCabecera = "lblGAAnioA%1",
                                      .ayudaCabeceras = kMilesDeEuros,
                                      .tramos = kTramos,
                                      .anterior = {"sbAnioMenos", "<", kAnterior},
                                      .siguiente = {"sbAnioMas", ">", kSiguiente},
                                      .etiquetaTotal = "TOTAL DE INV. Y GASTOS",
                                      .nombreTotal = "txtSumaGC%1",
                                      .unidadTotal = ".000€"};

// --- Origin of funds ----------------------------------------------------------

template <auto Campo> Currency &Patrimonio(S &s, int)
{
    // Origin-of-funds figures are single values, so the column is ignored.
    return s.OrigenPatrimonio.*Campo;
}

// Leaving either foreign-share box runs txtFondosUEChange, which always recomputes the split from
// the European box.
const TCampoSolicitante kFondosUE = Porcentaje("txtFondosUE", "DE LA UNIÓN EUROPEA (%)", "", {0, 0},
                                               Patrimonio<&TResumenPatrimonio::UE>, &TFSolicitante::txtFondosUEChange);
const TCampoSolicitante kFondosResto =
    Porcentaje("txtFondosResto", "RESTO (%)", "", {0, 1}, Patrimonio<&TResumenPatrimonio::Resto>,
               &TFSolicitante::txtFondosUEChange);
// The two foreign shares sit in the framed "EXTRANJERO" section, side by side.
const TCampoSolicitante kExtranjero[] = {kFondosUE, kFondosResto};

// The national share follows the others (the page disables it); the total
// is always 100.
const TCampoSolicitante kFondosSP{.v = {.nombre = "txtFondosSP",
                                        .etiqueta = "NACIONAL",
                                        .alineacion = TAlignEdit::eaRight,
                                        .textoInicial = "100",
                                        .pos = {0, 0},
                                        .caracteres = 5,
                                        .unidad = "(%)"},
                                  .importe = Patrimonio<&TResumenPatrimonio::Nacional>};
// The total box has no binding: it is never copied into the model or filled from it, and it keeps
// whatever text it was given.
const TCampoSolicitante kNacional[] = {
    kFondosSP,
    {.v = {.nombre = "txtTotalPatrimonio",
           .etiqueta = "TOTAL (%)",
           .alineacion = TAlignEdit::eaRight,
           .soloLectura = true,
           .textoInicial = "100",
           .pos = {0, 1},
           .caracteres = 5}},
};

// Leaving this box sets the private share to 100 minus the clamped public share.
const TCampoSolicitante kFinanciacionPublica =
    Porcentaje("txtFinanciacionPublica", "FINANCIACIÓN PÚBLICA (%)", kMensajePublica, {0, 0},
               Patrimonio<&TResumenPatrimonio::FinanciacionPublica>, &TFSolicitante::txtFinanciacionPublicaExit);
// The box is read-only; its value comes from txtFinanciacionPublicaExit.
const TCampoSolicitante kFinanciacionPrivada{
    .v = {.nombre = "txtFinanciacionPrivada",
          .etiqueta = "FINANCIACIÓN PRIVADA (%)",
          .alineacion = TAlignEdit::eaRight,
          .soloLectura = true,
          .mensaje = "La suma de la financiación pública más la privada ha de ser igual al 100%.",
          .textoInicial = "100",
          .pos = {0, 1},
          .caracteres = 5},
    .importe = Patrimonio<&TResumenPatrimonio::FinanciacionPrivada>,
    .alSalir = &TFSolicitante::txtFondosUEChange};
// Public financing in column 0 and private financing in column 1, on one row.
const TCampoSolicitante kFinanciacion[] = {kFinanciacionPublica, kFinanciacionPrivada};
// The check wants public and private financing to make 100, and the page shows their sum.
const TSuma kSumaFinanciacion{kFinanciacionPublica, {kFinanciacionPrivada, kFinanciacionPublica}, 100};

} // namespace

// Each section gets its parts in the order written; _origen takes the national grid, a note, the
// financing grid and a running sum.
void TFSolicitante::CrearCifras()
{
    _masaCritica.Rejilla(kMasaCritica);
    _gobierno.Rejilla(kGobierno);
    _gobierno.SumaEnCurso(kSumaOrganos, "lblSumaOrganos");
    _personal.Cuadro(kPersonal, kColumnasPersonal);
    _extranjero.Rejilla(kExtranjero);
    _origen.Rejilla(kNacional);
    _origen.Nota(QStringLiteral("LA SUMA DARÁ COMO RESULTADO EL 100% DEL PATRIMONIO DE LA ENTIDAD"));
    _origen.Rejilla(kFinanciacion);
    _origen.SumaEnCurso(kSumaFinanciacion, "lblSumaFinanciacion");
    _gastos.Cuadro(kGastos, kColumnasGastos);
    // The national share is computed, not typed: disabled, yet readable.
    QWidget *nacional = Registro().Campo(kFondosSP);
    nacional->setEnabled(false);
    QPalette legible = nacional->palette();
    // The disabled text colour takes the active one, so the computed share is not greyed out.
    legible.setColor(QPalette::Disabled, QPalette::Text, legible.color(QPalette::Active, QPalette::Text));
    nacional->setPalette(legible);

    // Both grids' buttons call the same handlers, and DesplazarAnios shifts both grids and the
    // year, so a click on either grid moves the other as well.
    for (const TColumnasCuadro *columnas : {&kColumnasPersonal, &kColumnasGastos}) {
        AlEmitir(Registro().Boton(Utf8(columnas->anterior.nombre)), &QAbstractButton::clicked,
                 &TFSolicitante::sbAnioMenosClick);
        AlEmitir(Registro().Boton(Utf8(columnas->siguiente.nombre)), &QAbstractButton::clicked,
                 &TFSolicitante::sbAnioMasClick);
    }
}

// Writes each figure section's boxes into `s`; no handler runs and Modified is left alone.
void TFSolicitante::CopiarCifras(TDatosSolicitante &s) const
{
    _origen.Copiar(s);
    _extranjero.Copiar(s);
    _masaCritica.Copiar(s);
    _gobierno.Copiar(s);
    _personal.Copiar(s);
    _gastos.Copiar(s);
}

// Column c (1 to kAnios) is labelled anio − 3 + c, so for a year A the four columns read A−2, A−1,
// A and A+1; widening to 64 bits keeps the sum from overflowing when A is at the edge of the
// 32-bit range.
void TFSolicitante::MostrarAnios(qint32 anio)
{
    for (const TColumnasCuadro *columnas : {&kColumnasPersonal, &kColumnasGastos}) {
        for (int columna = 1; columna <= kAnios; ++columna) {
            auto *etiqueta =
                qobject_cast<QLabel *>(Registro().Campo(NombreRepetido(columnas->nombreCabecera, columna)));
            // The cast is to QLabel, so it relies on each heading box registered under that name
            // being a label.
            etiqueta->setText(QString::number(qint64(anio) - 3 + columna));
        }
    }
}

// Fills every figure section's boxes from `s`.
void TFSolicitante::MostrarCifras(TDatosSolicitante &s) const
{
    _origen.Mostrar(s);
    _extranjero.Mostrar(s);
    _masaCritica.Mostrar(s);
    _gobierno.Mostrar(s);
    _personal.Mostrar(s);
    _gastos.Mostrar(s);
}

// The checks run in list order: every critical-mass percentage first, then every source, then
// financing, then the governing bodies, each group ending with its sum of 100.
QList<TReglaCampos> TFSolicitante::ReglasCifras()
{
    QList<TReglaCampos> reglas;
    // The critical-mass percentages (the amounts), then their sources.
    for (const TCampoSolicitante &campo : kMasaCritica) {
        // Only the percentage entries bind an amount (`importe`), so the sources are skipped here.
        if (campo.importe)
            reglas.append(EnteroEntre(campo, 0, 100));
    }
    for (const TCampoSolicitante &campo : kMasaCritica) {
        // Only the source entries bind text.
        if (campo.texto)
            reglas.append(Maximo(campo, 250, Utf8(kMaximo250)));
    }
    reglas.append({
        EnteroEntre(kFinanciacionPrivada, 0, 100),
        EnteroEntre(kFinanciacionPublica, 0, 100),
        SumanEnteros(kSumaFinanciacion),
        EnteroEntre(kCOSocios, 0, 100),
        EnteroEntre(kCOEmpresas, 0, 100),
        EnteroEntre(kCOOtros, 0, 100),
        SumanEnteros(kSumaOrganos),
    });
    return reglas;
}

// Reads the box strictly as a whole number; on failure, the message box quotes the rejected text
// and the caller receives no value.
std::optional<qint32> TFSolicitante::EnteroDe(QWidget *caja)
{
    const QString texto = TextoCampo(caja);
    const std::optional<qint32> valor = LeerEntero(texto);
    if (!valor)
        ::MsgError(Prompts(), QStringLiteral("«%1» no es un número entero válido.").arg(texto));
    return valor;
}

void TFSolicitante::txtFondosUEChange(QWidget *)
{
    // The argument is ignored: the split is always recomputed from the European box, whichever box
    // was left.
    if (const std::optional<qint32> ue = EnteroDe(Registro().Campo(kFondosUE)))
        SetUEFounds(ControlRango(*ue, 0, 100));
}

// Worked examples: UE 30 with a rest of 20 gives rest 20 and national 50; UE 30 with a rest of 90
// cuts the rest to 70, leaving national 0; UE 100 sets both the rest and the national share to 0.
// All three boxes are then rewritten.
void TFSolicitante::SetUEFounds(qint32 argUE)
{
    // The clamp is repeated here so that callers passing unchecked values still get a share within
    // 0..100.
    argUE = ControlRango(argUE, 0, 100);
    // 64 bits: a rest far below zero makes the national share far above 100.
    qint64 otros = LeerEnteroDef(Registro().Texto(kFondosResto));
    qint64 nacional = 0;
    if (argUE == 100) {
        otros = 0;
    } else {
        const qint64 resto = 100 - argUE;
        // The rest is only capped from above, never raised to zero.
        otros = std::min(otros, resto);
        nacional = resto - otros;
    }
    PonerTexto(Registro().Campo(kFondosUE), QString::number(argUE));
    PonerTexto(Registro().Campo(kFondosResto), QString::number(otros));
    PonerTexto(Registro().Campo(kFondosSP), QString::number(nacional));
}

// Worked examples: 130 becomes 100 with private 0; −5 becomes 0 with private 100. Text that is not
// a whole number changes neither box.
void TFSolicitante::txtFinanciacionPublicaExit(QWidget *)
{
    QWidget *publica = Registro().Campo(kFinanciacionPublica);
    if (const std::optional<qint32> valor = EnteroDe(publica)) {
        const qint32 porcentaje = ControlRango(*valor, 0, 100);
        PonerTexto(publica, QString::number(porcentaje));
        PonerTexto(Registro().Campo(kFinanciacionPrivada), QString::number(100 - porcentaje));
    }
}

// Only the box just left is clamped; the sum of the three shares is checked later by
// SumanEnteros(kSumaOrganos).
void TFSolicitante::txtCOEmpresasExit(QWidget *campo)
{
    if (const std::optional<qint32> valor = EnteroDe(campo))
        PonerTexto(campo, QString::number(ControlRango(*valor, 0, 100)));
}

void TFSolicitante::AlignEditCurrExit(QWidget *campo)
{
    // The amount is parsed and then printed back, so the box always ends up holding the formatted
    // value.
    PonerTexto(campo, TextoImporte(LeerImporte(TextoCampo(campo))));
}

void TFSolicitante::sbAnioMenosClick()
{
    DesplazarAnios(-1, QStringLiteral("Esta acción borrará los datos de la última anualidad. ¿Desea continuar?"));
}

void TFSolicitante::sbAnioMasClick()
{
    DesplazarAnios(+1, QStringLiteral("Esta acción borrará los datos de la primera anualidad. ¿Desea continuar?"));
}

// Order: ask first, require data, check the new year fits in 32 bits, copy the page into the
// model, shift the years, then show the page again.
void TFSolicitante::DesplazarAnios(int paso, const QString &pregunta)
{
    if (!MsgConfirm(Prompts(), pregunta) || !Datos())
        return;
    // A year read from a file may be the largest or the smallest: there is none beyond it.
    const qint64 anio = qint64(Solicitante().ActividadPrincipal.Anio) + paso;
    // A stored year at the 32-bit limit cannot be moved past it, so the click does nothing even
    // after the user has confirmed.
    if (anio != qint32(anio))
        return;
    // Figures typed and not yet copied, anywhere on the page, move too.
    CopiarPagina();
    TDatosSolicitante &s = Solicitante();
    s.ActividadPrincipal.Anio = qint32(anio);
    TDPersonalAnios &personal = s.DesglosePersonalAnual;
    TDGastosAnios &gastos = s.DesgloseGastos;
    // Stepping back from year Y to Y−1: the old Anio1..Anio3 become Anio2..Anio4 and the old Anio4
    // is dropped. Since the third column now reads Y−1, each figure keeps the label of its own
    // year.
    if (paso < 0) {
        // The whole new value is built from the old years before it is assigned, so no year is
        // overwritten before it has been read.
        personal = {{}, personal.Anio1, personal.Anio2, personal.Anio3};
        gastos = {{}, gastos.Anio1, gastos.Anio2, gastos.Anio3};
    } else {
        personal = {personal.Anio2, personal.Anio3, personal.Anio4, {}};
        gastos = {gastos.Anio2, gastos.Anio3, gastos.Anio4, {}};
    }
    // RefreshView shows the shifted model but leaves Modified as it is.
    RefreshView();
    // The shift changed the application: it is an edit to save.
    SetModified(true);
}
