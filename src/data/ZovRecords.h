// SPDX-License-Identifier: EUPL-1.2
#pragma once

// The records of one application: plain value types, fields in declared order.
// Strings are QString; amounts and percentages Currency (100 means 100 %);
// counts and years qint32; flags bool.

#include "Currency.h"

#include <QList>
#include <QString>

// The name and tax code of one entity; the application, the applicant and each member each hold
// one. The defaulted == here, as in every record below, compares fields in declared order, so two
// TDatosZOV are equal only when every nested field and list element match.
struct TEntidad
{
    QString RazonSocial;
    QString CIF;

    bool operator==(const TEntidad &) const = default;
};

// Postal and contact details. The applicant holds two (registered and fiscal), and the application
// holds one for notifications.
struct TDireccion
{
    QString Domicilio;
    QString Localidad;
    QString CPOSTAL;
    QString Provincia;
    QString Pais;
    QString Telefono;
    QString FAX;
    QString eMail;
    QString Web;

    bool operator==(const TDireccion &) const = default;
};

// One person: used directly for the applicant's two contacts and inside each representative.
struct TPersona
{
    QString Nombre;
    QString NIF;
    QString Cargo;
    QString Telefono;
    QString FAX;
    QString eMail;

    bool operator==(const TPersona &) const = default;
};

// A person, plus the date and protocol of their power of attorney. Both are kept as text, not
// parsed.
struct TRepresentante
{
    TPersona Persona;
    QString FechaApoderamiento;
    QString Protocolo;

    bool operator==(const TRepresentante &) const = default;
};

// The flags default to false, so a default-built legal form has empty strings and every flag off.
struct TNaturalezaJuridica
{
    QString Descriptor;
    bool AnimoDeLucro = false;
    bool Pyme = false;
    QString Naturaleza;
    bool Proveedor = false;

    bool operator==(const TNaturalezaJuridica &) const = default;
};

// Anio is the year the staff and expense breakdowns count from: with Anio 2024, Anio1 to Anio4
// cover 2022 to 2025. It stays 0 until set.
struct TActividad
{
    QString CNAE;
    QString Descriptor;
    QString FechaConstitucion;
    Currency FacturacionSector;
    Currency FacturacionPIB;
    QString AmbitoGeografico;
    QString Comunidad;
    QString Provincia;
    qint32 Anio = 0;

    bool operator==(const TActividad &) const = default;
};

// Each figure is paired with the text naming its source, except PYMES, which has none.
struct TMasaCritica
{
    Currency Empresas;
    QString FuenteEmpresas;
    Currency Facturacion;
    QString FuenteFacturacion;
    Currency Empleo;
    QString FuenteEmpleo;
    Currency PIB;
    QString FuentePIB;
    Currency PYMES;

    bool operator==(const TMasaCritica &) const = default;
};

struct TComposicionSocios
{
    Currency Empresas;
    Currency Tecnologicas;
    Currency Otros;

    bool operator==(const TComposicionSocios &) const = default;
};

struct TResumenPatrimonio
{
    Currency Nacional;
    Currency UE;
    Currency Resto;
    Currency FinanciacionPublica;
    Currency FinanciacionPrivada;

    bool operator==(const TResumenPatrimonio &) const = default;
};

// Headcounts per category for one year; each starts at 0.
struct TDesglosePersonal
{
    qint32 Direccion = 0;
    qint32 BienesServicios = 0;
    qint32 Innovacion = 0;
    qint32 Otros = 0;

    bool operator==(const TDesglosePersonal &) const = default;
};

// Staff for the years Anio - 2, Anio - 1, Anio and Anio + 1 of the main activity.
struct TDPersonalAnios
{
    // Anio1 is the earliest year (Anio - 2) and Anio4 the latest (Anio + 1).
    TDesglosePersonal Anio1;
    TDesglosePersonal Anio2;
    TDesglosePersonal Anio3;
    TDesglosePersonal Anio4;

    bool operator==(const TDPersonalAnios &) const = default;
};

struct TDesgloseInversiones
{
    Currency Terrenos;
    Currency Equipos;
    Currency Otros;

    bool operator==(const TDesgloseInversiones &) const = default;
};

struct TDesgloseGastos
{
    Currency Personal;
    Currency Materiales;
    Currency Otros;

    bool operator==(const TDesgloseGastos &) const = default;
};

// One year's spending, split into asset investments and running costs.
struct TDesgloseGastosAnuales
{
    TDesgloseInversiones InversionesActivos;
    TDesgloseGastos GastosCorrientes;

    bool operator==(const TDesgloseGastosAnuales &) const = default;
};

// Same four-year layout as TDPersonalAnios; kAniosGastos walks it by index.
struct TDGastosAnios
{
    TDesgloseGastosAnuales Anio1;
    TDesgloseGastosAnuales Anio2;
    TDesgloseGastosAnuales Anio3;
    TDesgloseGastosAnuales Anio4;

    bool operator==(const TDGastosAnios &) const = default;
};

// One flag per supporting document handed in with the application; all start false.
struct TDocumentosSolicitud
{
    bool Escrituras = false;
    bool CIF = false;
    bool Apoderamiento = false;
    bool NIFRepresentantes = false;
    bool Autorizaciones = false;
    bool Subvenciones = false;
    bool Resolucion = false;
    bool Comunicaciones = false;

    bool operator==(const TDocumentosSolicitud &) const = default;
};

struct TProductosLineas
{
    QString Descripcion;
    QString CNAE;
    Currency Negocio;
    Currency Exportacion;

    bool operator==(const TProductosLineas &) const = default;
};

// One member's full record; its product lines are a list, so their number is whatever the list
// holds.
struct TDatosMiembro
{
    TEntidad Miembro;
    TDireccion Direccion;
    TNaturalezaJuridica FormaJuridica;
    QList<TProductosLineas> ProductosLineas;
    TDesglosePersonal Personal;
    QString Observaciones;

    bool operator==(const TDatosMiembro &) const = default;
};

using TDatosMiembros = QList<TDatosMiembro>;

// The four signing flags are independent booleans; nothing here stops two being set at once.
struct TDatosSolicitud
{
    TEntidad Entidad;
    QList<TRepresentante> Representantes;
    QList<TRepresentante> PersonasApoderadas;
    TDireccion DireccionNotificacion;
    TDocumentosSolicitud Documentacion;
    QString Control;
    QString Tipo;
    bool FirmaMancomunada = false;
    bool FirmaSolidaria = false;
    bool FirmaAPMancomunada = false;
    bool FirmaAPSolidaria = false;

    bool operator==(const TDatosSolicitud &) const = default;
};

struct TDatosSolicitante
{
    TEntidad Entidad;
    TDireccion DireccionSocial;
    TDireccion DireccionFiscal;
    TActividad ActividadPrincipal;
    TNaturalezaJuridica FormaJuridica;
    TPersona PersonaContacto;
    TPersona PersonaContacto2;
    TResumenPatrimonio OrigenPatrimonio;
    TDPersonalAnios DesglosePersonalAnual;
    TComposicionSocios ComposicionSocios;
    TDGastosAnios DesgloseGastos;
    TMasaCritica MasaCritica;

    bool operator==(const TDatosSolicitante &) const = default;
};

// The whole application: the application data, the applicant and the list of members.
struct TDatosZOV
{
    TDatosSolicitud Solicitud;
    TDatosSolicitante Solicitante;
    TDatosMiembros Miembros;

    bool operator==(const TDatosZOV &) const = default;
};

// --- How many of each repeated part an application has ----------------------
// A new application holds this many representatives and authorised persons;
// the pages and the printed forms show this many rows of each.

inline constexpr int kRepresentantes = 3;
inline constexpr int kApoderados = 2;
// The product lines of a member.
inline constexpr int kLineasProducto = 3;
// The years of the staff and expense breakdowns, in order: Anio1 to Anio4,
// for the main activity's year - 2 to year + 1.
inline constexpr int kAnios = 4;
// Pointers to members let code loop over the years by index: for i from 0 to 3,
// datos.*kAniosPersonal[i] gives Anio1 to Anio4.
inline constexpr TDesglosePersonal TDPersonalAnios::*kAniosPersonal[kAnios] = {
    &TDPersonalAnios::Anio1, &TDPersonalAnios::Anio2, &TDPersonalAnios::Anio3, &TDPersonalAnios::Anio4};
// The same index-to-year mapping for the expense breakdown.
inline constexpr TDesgloseGastosAnuales TDGastosAnios::*kAniosGastos[kAnios] = {
    &TDGastosAnios::Anio1, &TDGastosAnios::Anio2, &TDGastosAnios::Anio3, &TDGastosAnios::Anio4};
