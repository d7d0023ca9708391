// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The rows of the printed applicant questionnaire that repeat one pattern:
// the critical-mass figures and the rows of the staff and expenses tables.
// Filling and painting both read them.

#include "ZovRecords.h"

#include <QString>

namespace FilasSolicitante {

// A critical-mass figure: caption, value label and figure, source label and
// source (none for the last).
struct TMasaCriticaFila
{
    const char16_t *rotulo;
    const char *valor;
    Currency TMasaCritica::*cifra;
    const char *fuente;
    QString TMasaCritica::*texto;
};
inline const TMasaCriticaFila kMasaCritica[] = {
    {u"PORCENTAJE QUE REPRESENTAN LAS EMPRESAS DE LA ENTIDAD SOLICITANTE RESPECTO AL TOTAL DE EMPRESAS DEL SECTOR "
     u"EN SU ÁMBITO GEOGRÁFICO",
     "qrMCEmpresas", &TMasaCritica::Empresas, "qrMCFuenteEmpresas", &TMasaCritica::FuenteEmpresas},
    {u"PORCENTAJE DE FACTURACIÓN QUE REPRESENTAN LAS EMPRESAS DE LA ENTIDAD SOLICITANTE RESPECTO AL TOTAL DE "
     u"FACTURACIÓN DEL SECTOR EN SU ÁMBITO GEOGRÁFICO",
     "qrMCFacturacion", &TMasaCritica::Facturacion, "qrMCFuenteFacturacion", &TMasaCritica::FuenteFacturacion},
    {u"PORCENTAJE DE EMPLEO QUE REPRESENTAN LAS EMPRESAS DE LA ENTIDAD SOLICITANTE RESPECTO AL TOTAL DE EMPLEO DEL "
     u"SECTOR EN SU ÁMBITO GEOGRÁFICO",
     "qrMCEmpleo", &TMasaCritica::Empleo, "qrMCFuenteEmpleo", &TMasaCritica::FuenteEmpleo},
    {u"PORCENTAJE DEL PIB REGIONAL QUE REPRESENTA LA ENTIDAD SOLICITANTE", "qrMCPIB", &TMasaCritica::PIB,
     "qrMCFuentePIB", &TMasaCritica::FuentePIB},
    {u"PORCENTAJE DE EMPRESAS DE LA ENTIDAD SOLICITANTE QUE SON PYMES", "qrMCPYMES", &TMasaCritica::PYMES, nullptr,
     nullptr},
};

// A row of the staff table: caption, label pattern (%1: the column 1 to 4), count.
struct TFilaPersonal
{
    const char16_t *rotulo;
    const char *patron;
    qint32 TDesglosePersonal::*cuenta;
};
inline const TFilaPersonal kPersonal[] = {
    {u"DIRECCIÓN Y ADMINISTRACIÓN", "qrPA%1Direccion", &TDesglosePersonal::Direccion},
    {u"PRODUCCIÓN DE BIENES Y SERVICIOS", "qrPA%1Produccion", &TDesglosePersonal::BienesServicios},
    {u"INNOVACIÓN E I+D POR LA ENTIDAD", "qrPA%1Innovacion", &TDesglosePersonal::Innovacion},
    {u"OTROS", "qrPA%1Otros", &TDesglosePersonal::Otros},
};
inline constexpr const char *kPersonalTotal = "qrPA%1Total";

// A row of the expenses table: group, caption, label pattern and amount.
struct TFilaGastos
{
    const char16_t *grupo;
    const char16_t *rotulo;
    const char *patron;
    Currency (*importe)(const TDesgloseGastosAnuales &);
};
inline const TFilaGastos kGastos[] = {
    {u"INVERSIONES EN ACTIVOS", u"TERRENOS Y EDIFICIOS", "qrGA%1Terrenos",
     [](const TDesgloseGastosAnuales &g) { return g.InversionesActivos.Terrenos; }},
    {u"INVERSIONES EN ACTIVOS", u"APARATOS Y EQUIPOS", "QRGA%1Aparatos",
     [](const TDesgloseGastosAnuales &g) { return g.InversionesActivos.Equipos; }},
    {u"INVERSIONES EN ACTIVOS", u"OTROS", "qrGA%1IOtros",
     [](const TDesgloseGastosAnuales &g) { return g.InversionesActivos.Otros; }},
    {u"GASTOS CORRIENTES", u"PERSONAL", "qrGA%1Personal",
     [](const TDesgloseGastosAnuales &g) { return g.GastosCorrientes.Personal; }},
    {u"GASTOS CORRIENTES", u"MATERIALES", "qrGA%1Materiales",
     [](const TDesgloseGastosAnuales &g) { return g.GastosCorrientes.Materiales; }},
    {u"GASTOS CORRIENTES", u"OTROS", "qrGA%1COtros",
     [](const TDesgloseGastosAnuales &g) { return g.GastosCorrientes.Otros; }},
};
inline constexpr const char *kGastosTotal = "qrGTotalA%1";

// The label of a pattern in column 1 to 4.
inline QString Etiqueta(const char *patron, int columna)
{
    return QString::fromLatin1(patron).arg(columna);
}

} // namespace FilasSolicitante
