// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Every element name of the application document, shared by the writer and
// the reader: the containers, and for each record the leaves that hold its
// fields, in the order the writer writes them. Where the writer and the reader
// part ways over an element (a field written but never read, a field read
// under an older name), the element's entry says so (Trato); the writer and
// the reader act on that mark, and do nothing else by name.

#include "ZovRecords.h"

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace ZovXml {

// What the writer and the reader do with an element.
enum class Trato
{
    Igual,       // written, and read back into the same field
    SoloEscrito, // written; the reader leaves it (it derives the field, or has no use for it)
    SoloLeido,   // read; the writer leaves it out (an older name, or a part only other documents hold)
    LeidoAparte, // written; the reader reads it by a rule of its own (a default, a mapping of old values)
};

template <class Record, class Value> struct Field
{
    const char *name;
    Value Record::*member;
    Trato trato = Trato::Igual;

    constexpr bool Written() const { return trato != Trato::SoloLeido; }
    // Read by the reader's loop over a table; a LeidoAparte field the reader reads itself.
    constexpr bool Read() const { return trato == Trato::Igual || trato == Trato::SoloLeido; }
};

template <class R> using TextField = Field<R, QString>;
template <class R> using CurrField = Field<R, Currency>;
template <class R> using IntField = Field<R, qint32>;
template <class R> using BoolField = Field<R, bool>;

// Calls f with each field of a table: an array of fields of one type, or a
// tuple of fields of several.
template <class Table, class F> constexpr void ForEachField(const Table &table, F &&f)
{
    if constexpr (std::is_array_v<Table>) {
        for (const auto &field : table)
            f(field);
    } else {
        std::apply([&f](const auto &...field) { (f(field), ...); }, table);
    }
}

// A copy of a table with the fields of the given names marked `trato`; a name
// the table lacks does not compile.
template <class R, class V, std::size_t N, std::size_t M>
consteval std::array<Field<R, V>, N> Marked(const Field<R, V> (&table)[N], const char *const (&names)[M], Trato trato)
{
    std::array<Field<R, V>, N> marked;
    for (std::size_t i = 0; i < N; ++i)
        marked[i] = table[i];
    for (const char *name : names) {
        std::size_t i = 0;
        while (std::string_view(marked.at(i).name) != name)
            ++i;
        marked[i].trato = trato;
    }
    return marked;
}

// --- The containers, from the root down ----------------------------------------
namespace Element {
inline constexpr char kRoot[] = "ZOV";
inline constexpr char kSolicitud[] = "Solicitud";
inline constexpr char kSolicitante[] = "Solicitante";
inline constexpr char kMiembros[] = "Miembros";
inline constexpr char kMiembro[] = "Miembro";
// In the application, the applicant and each member.
inline constexpr char kEntidad[] = "Entidad";
inline constexpr char kDomicilio[] = "Domicilio";
inline constexpr char kFormaJuridica[] = "FormaJuridica";
// In the application.
inline constexpr char kRepresentantes[] = "Representantes";
inline constexpr char kRepresentante[] = "Representante";
inline constexpr char kPersonasApoderadas[] = "PersonasApoderadas";
inline constexpr char kApoderado[] = "Apoderado";
inline constexpr char kDocumentos[] = "Documentos";
// In the applicant: the two addresses inside its Domicilio, then its parts.
inline constexpr char kSocial[] = "Social";
inline constexpr char kFiscal[] = "Fiscal";
inline constexpr char kActividad[] = "Actividad";
inline constexpr char kContacto[] = "Contacto";
inline constexpr char kContacto2[] = "Contacto2";
inline constexpr char kPatrimonio[] = "Patrimonio";
inline constexpr char kComposicionSocios[] = "ComposicionSocios";
inline constexpr char kMasaCritica[] = "MasaCritica";
// The applicant's breakdowns: Personal and Gastos, each with a child per
// year (kAnios), and in each year of Gastos its Activos and its Gastos.
inline constexpr char kDesgloses[] = "Desgloses";
inline constexpr char kPersonal[] = "Personal";
inline constexpr char kGastos[] = "Gastos";
inline constexpr const char *kAniosDesglose[kAnios] = {"Anio1", "Anio2", "Anio3", "Anio4"};
inline constexpr char kActivos[] = "Activos";
// In a member: its product lines (an Actividad each), its staff (Personal)
// and its observations, a leaf.
inline constexpr char kActividades[] = "Actividades";
inline constexpr char kObservaciones[] = "Observaciones";
} // namespace Element

// --- Directly under the root ---------------------------------------------------
inline constexpr TextField<TDatosSolicitud> kControl{"Control", &TDatosSolicitud::Control};
// The program's version: written between the two, never read.
inline constexpr char kVersion[] = "Version";
inline constexpr TextField<TDatosSolicitud> kTramite{"Tramite", &TDatosSolicitud::Tipo};

// --- The records -----------------------------------------------------------------

inline constexpr TextField<TEntidad> kEntidad[] = {{"RazonSocial", &TEntidad::RazonSocial}, {"CIF", &TEntidad::CIF}};

inline constexpr TextField<TDireccion> kDireccion[] = {
    {"Direccion", &TDireccion::Domicilio},
    {"Localidad", &TDireccion::Localidad},
    {"CPostal", &TDireccion::CPOSTAL},
    // Derived from the postal code on reading.
    {"Provincia", &TDireccion::Provincia, Trato::SoloEscrito},
    {"Pais", &TDireccion::Pais},
    {"Telefono", &TDireccion::Telefono},
    {"FAX", &TDireccion::FAX},
    {"eMail", &TDireccion::eMail},
    // Read in every address; written only in the applicant's registered address.
    {"Web", &TDireccion::Web, Trato::SoloLeido}};
inline constexpr auto kDireccionSocial = Marked(kDireccion, {"Web"}, Trato::Igual);

inline constexpr TextField<TPersona> kPersona[] = {{"Nombre", &TPersona::Nombre}, {"NIF", &TPersona::NIF},
                                                   {"Cargo", &TPersona::Cargo},   {"Telefono", &TPersona::Telefono},
                                                   {"FAX", &TPersona::FAX},       {"eMail", &TPersona::eMail}};
// The person of a representative or authorised person: its contact parts are
// read but never written.
inline constexpr auto kPersonaDeRepresentante = Marked(kPersona, {"Telefono", "FAX", "eMail"}, Trato::SoloLeido);

inline constexpr TextField<TRepresentante> kRepresentanteDeed[] = {
    {"FechaApoderamiento", &TRepresentante::FechaApoderamiento}, {"Protocolo", &TRepresentante::Protocolo}};

inline constexpr BoolField<TDatosSolicitud> kFirmas[] = {
    {"FirmaMancomunada", &TDatosSolicitud::FirmaMancomunada},
    {"FirmaSolidaria", &TDatosSolicitud::FirmaSolidaria},
    {"FirmaApoderadosMancomunada", &TDatosSolicitud::FirmaAPMancomunada},
    {"FirmaApoderadosSolidaria", &TDatosSolicitud::FirmaAPSolidaria}};

inline constexpr BoolField<TDocumentosSolicitud> kDocumentos[] = {
    {"Escrituras", &TDocumentosSolicitud::Escrituras},
    {"CIF", &TDocumentosSolicitud::CIF},
    {"Apoderamiento", &TDocumentosSolicitud::Apoderamiento},
    {"NIFRepresentantes", &TDocumentosSolicitud::NIFRepresentantes},
    {"Subvenciones", &TDocumentosSolicitud::Subvenciones},
    {"Resolucion", &TDocumentosSolicitud::Resolucion},
    {"Autorizaciones", &TDocumentosSolicitud::Autorizaciones},
    {"Comunicaciones", &TDocumentosSolicitud::Comunicaciones}};

// The applicant's main activity. The reader replaces older community names,
// and takes the current year for a year that is missing or no number.
inline constexpr TextField<TActividad> kComunidad{"Comunidad", &TActividad::Comunidad, Trato::LeidoAparte};
inline constexpr IntField<TActividad> kAnio{"Anio", &TActividad::Anio, Trato::LeidoAparte};
inline constexpr std::tuple kActividad{TextField<TActividad>{"CNAE", &TActividad::CNAE},
                                       TextField<TActividad>{"Descriptor", &TActividad::Descriptor},
                                       TextField<TActividad>{"FechaConstitucion", &TActividad::FechaConstitucion},
                                       CurrField<TActividad>{"FacturacionSector", &TActividad::FacturacionSector},
                                       CurrField<TActividad>{"FacturacionPIB", &TActividad::FacturacionPIB},
                                       TextField<TActividad>{"AmbitoGeografico", &TActividad::AmbitoGeografico},
                                       kComunidad,
                                       TextField<TActividad>{"Provincia", &TActividad::Provincia},
                                       kAnio};

// The legal form. The reader reads one set of elements for the applicant and
// the members (kFormaJuridicaLeida); each writer writes its own.
inline constexpr TextField<TNaturalezaJuridica> kNatDescriptor{"Descriptor", &TNaturalezaJuridica::Descriptor};
// Derived from Naturaleza on reading.
inline constexpr BoolField<TNaturalezaJuridica> kNatPyme{"PYME", &TNaturalezaJuridica::Pyme, Trato::SoloEscrito};
inline constexpr BoolField<TNaturalezaJuridica> kNatProveedor{"Proveedor", &TNaturalezaJuridica::Proveedor};
inline constexpr TextField<TNaturalezaJuridica> kNatNaturaleza{"Naturaleza", &TNaturalezaJuridica::Naturaleza};
// The profit flag is written under this name and read under the older
// "Lucro", which no writer writes any more: it reads as false.
inline constexpr BoolField<TNaturalezaJuridica> kNatAnimoDeLucro{"AnimoDeLucro", &TNaturalezaJuridica::AnimoDeLucro,
                                                                 Trato::SoloEscrito};
inline constexpr BoolField<TNaturalezaJuridica> kNatLucro{"Lucro", &TNaturalezaJuridica::AnimoDeLucro,
                                                          Trato::SoloLeido};
// The applicant's has no Naturaleza nor Proveedor: they read as empty and false.
inline constexpr std::tuple kFormaJuridicaSolicitante{kNatDescriptor, kNatAnimoDeLucro, kNatPyme};
// A member's has no profit flag.
inline constexpr std::tuple kFormaJuridicaMiembro{kNatDescriptor, kNatPyme, kNatProveedor, kNatNaturaleza};
inline constexpr std::tuple kFormaJuridicaLeida{kNatDescriptor, kNatLucro, kNatNaturaleza, kNatProveedor};

// Derived from Publica on reading: 100 - Publica.
inline constexpr CurrField<TResumenPatrimonio> kPatrimonio[] = {
    {"Nacional", &TResumenPatrimonio::Nacional},
    {"UE", &TResumenPatrimonio::UE},
    {"Resto", &TResumenPatrimonio::Resto},
    {"Publica", &TResumenPatrimonio::FinanciacionPublica},
    {"Privada", &TResumenPatrimonio::FinanciacionPrivada, Trato::SoloEscrito}};

inline constexpr CurrField<TComposicionSocios> kComposicion[] = {{"Empresas", &TComposicionSocios::Empresas},
                                                                 {"Tecnologicas", &TComposicionSocios::Tecnologicas},
                                                                 {"Otros", &TComposicionSocios::Otros}};

inline constexpr CurrField<TMasaCritica> kMasaCriticaCifras[] = {{"Empresas", &TMasaCritica::Empresas},
                                                                 {"Facturacion", &TMasaCritica::Facturacion},
                                                                 {"Empleo", &TMasaCritica::Empleo},
                                                                 {"PIB", &TMasaCritica::PIB},
                                                                 {"PYMES", &TMasaCritica::PYMES}};
inline constexpr TextField<TMasaCritica> kMasaCriticaFuentes[] = {
    {"FuenteEmpresas", &TMasaCritica::FuenteEmpresas},
    {"FuenteFacturacion", &TMasaCritica::FuenteFacturacion},
    {"FuenteEmpleo", &TMasaCritica::FuenteEmpleo},
    {"FuentePIB", &TMasaCritica::FuentePIB}};

inline constexpr IntField<TDesglosePersonal> kPersonal[] = {{"Direccion", &TDesglosePersonal::Direccion},
                                                            {"BienesServicios", &TDesglosePersonal::BienesServicios},
                                                            {"Innovacion", &TDesglosePersonal::Innovacion},
                                                            {"Otros", &TDesglosePersonal::Otros}};

inline constexpr CurrField<TDesgloseInversiones> kInversiones[] = {{"Terrenos", &TDesgloseInversiones::Terrenos},
                                                                   {"Equipos", &TDesgloseInversiones::Equipos},
                                                                   {"Otros", &TDesgloseInversiones::Otros}};

inline constexpr CurrField<TDesgloseGastos> kGastos[] = {{"Personal", &TDesgloseGastos::Personal},
                                                         {"Materiales", &TDesgloseGastos::Materiales},
                                                         {"Otros", &TDesgloseGastos::Otros}};

// A member's product line.
inline constexpr std::tuple kProductoLinea{TextField<TProductosLineas>{"Descripcion", &TProductosLineas::Descripcion},
                                           TextField<TProductosLineas>{"CNAE", &TProductosLineas::CNAE},
                                           CurrField<TProductosLineas>{"Negocio", &TProductosLineas::Negocio},
                                           CurrField<TProductosLineas>{"Exportacion", &TProductosLineas::Exportacion}};

} // namespace ZovXml
