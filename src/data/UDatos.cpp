// SPDX-License-Identifier: EUPL-1.2
#include "UDatos.h"

#include <QDate>
#include <QUuid>

namespace {

// count default-constructed entries.
QList<TRepresentante> EmptyEntries(int count)
{
    return QList<TRepresentante>(count);
}

// Empties every string of an address but the country.
void ClearAddressButCountry(TDireccion &d)
{
    // The country is copied out before the reset and put back after it.
    const QString pais = d.Pais;
    d = TDireccion();
    d.Pais = pais;
}

// Empties a contact person but the tax number.
void ClearPersonButNif(TPersona &p)
{
    const QString nif = p.NIF;
    p = TPersona();
    p.NIF = nif;
}

} // namespace

// The lists get their fixed number of entries at once, so each index below kRepresentantes and
// kApoderados exists before any load.
TDatosRegistroZOV::TDatosRegistroZOV() : _objXML(std::make_unique<TXmlDocument>())
{
    ZOV.Solicitud.Representantes = EmptyEntries(kRepresentantes);
    ZOV.Solicitud.PersonasApoderadas = EmptyEntries(kApoderados);
}

TDatosRegistroZOV::~TDatosRegistroZOV() = default;

// Values left in place: the notification address's web and country, the countries of the
// registered and tax addresses, the tax numbers of both contacts and Solicitud.Control, which is
// not touched here.
void TDatosRegistroZOV::ClearZOV()
{
    TDatosSolicitud &s = ZOV.Solicitud;
    s.Representantes = EmptyEntries(kRepresentantes);
    s.PersonasApoderadas = EmptyEntries(kApoderados);
    s.Entidad = TEntidad();

    TDireccion &n = s.DireccionNotificacion;
    // Saved because ClearAddressButCountry empties the web as well.
    const QString web = n.Web;
    ClearAddressButCountry(n);
    n.Web = web;

    TDocumentosSolicitud &doc = s.Documentacion;
    doc.Escrituras = doc.CIF = doc.Apoderamiento = doc.NIFRepresentantes = doc.Autorizaciones = false;

    TDatosSolicitante &a = ZOV.Solicitante;
    a.Entidad = TEntidad();
    ClearAddressButCountry(a.DireccionSocial);
    ClearAddressButCountry(a.DireccionFiscal);

    a.FormaJuridica.Descriptor.clear();
    a.FormaJuridica.Naturaleza.clear();
    a.FormaJuridica.Proveedor = false;

    a.ActividadPrincipal = TActividad();
    // Set after the reset, to the year of the day this runs.
    a.ActividadPrincipal.Anio = QDate::currentDate().year();

    ClearPersonButNif(a.PersonaContacto);
    ClearPersonButNif(a.PersonaContacto2);

    a.OrigenPatrimonio = TResumenPatrimonio();
    // 100 units, raw 1,000,000: 100 % in Currency's scale.
    a.OrigenPatrimonio.Nacional = Currency::FromInt(100);
    a.MasaCritica = TMasaCritica();
    a.ComposicionSocios = TComposicionSocios();
    a.DesglosePersonalAnual = TDPersonalAnios();
    a.DesgloseGastos = TDGastosAnios();

    ZOV.Miembros.clear();
}

void TDatosRegistroZOV::GenerateControlID()
{
    // "{8-4-4-4-12}" without the braces and the dashes.
    ZOV.Solicitud.Control = QUuid::createUuid().toString(QUuid::Id128).toUpper();
}
