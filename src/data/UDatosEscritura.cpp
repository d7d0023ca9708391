// SPDX-License-Identifier: EUPL-1.2
// The XML writer: records to the application document.
#include "UDatos.h"
#include "ZovXmlFields.h"

#include <charconv>
#include <iterator>

using namespace ZovXml;

namespace {

QString BoolText(bool value)
{
    // True is written as "-1" and false as "0". ReadXMLBoolDef reads both back, since it takes any
    // non-zero number as true.
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

void AddText(TXmlNode parent, const char *name, const QString &value)
{
    TDatosRegistroZOV::XMLAddStrChild(parent, name, value);
}

void AddValue(TXmlNode parent, const char *name, const QString &value)
{
    AddText(parent, name, value);
}
void AddValue(TXmlNode parent, const char *name, bool value)
{
    AddText(parent, name, BoolText(value));
}
void AddValue(TXmlNode parent, const char *name, qint32 value)
{
    // What QString::number writes, without its locale machinery.
    char digits[12];
    // Twelve characters hold the longest qint32, "-2147483648" (eleven), and to_chars writes no
    // terminator, so the length comes from the end pointer: for -5 it writes "-5" and end - digits
    // is 2.
    const char *end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    AddText(parent, name, QString::fromLatin1(digits, end - digits));
}
void AddValue(TXmlNode parent, const char *name, Currency value)
{
    AddText(parent, name, value.ToShortText());
}

// A leaf for a field the writer writes.
template <class R, class V> void AddField(TXmlNode parent, const R &record, const Field<R, V> &field)
{
    // A field the table marks as not written produces no element at all, not even an empty one.
    if (field.Written())
        AddValue(parent, field.name, record.*(field.member));
}

// One leaf per field of the table that the writer writes, in table order.
template <class R, class Table> void AddFields(TXmlNode parent, const R &record, const Table &fields)
{
    ForEachField(fields, [&](const auto &field) { AddField(parent, record, field); });
}

// Each entry gets one child of the caller's name (Element::kRepresentante or Element::kApoderado).
// Its person fields and its deed fields sit side by side on that child, which is how
// ParseXmlToRepresentante reads them back from a single node.
void AddRepresentantes(TXmlNode container, const char *name, const QList<TRepresentante> &list)
{
    for (const TRepresentante &r : list) {
        TXmlNode node = container.AddChild(name);
        AddFields(node, r.Persona, kPersonaDeRepresentante);
        AddFields(node, r, kRepresentanteDeed);
    }
}

void AddSolicitud(TXmlNode node, const TDatosSolicitud &s)
{
    AddFields(node.AddChild(Element::kEntidad), s.Entidad, kEntidad);
    // The container is added even for an empty list, so the reader always finds it.
    AddRepresentantes(node.AddChild(Element::kRepresentantes), Element::kRepresentante, s.Representantes);
    // The signature fields are leaves of the Solicitud node itself rather than of a child, and
    // ParserXmlToSolicitud reads them from there.
    AddFields(node, s, kFirmas);
    AddRepresentantes(node.AddChild(Element::kPersonasApoderadas), Element::kApoderado, s.PersonasApoderadas);
    AddFields(node.AddChild(Element::kDomicilio), s.DireccionNotificacion, kDireccion);
    AddFields(node.AddChild(Element::kDocumentos), s.Documentacion, kDocumentos);
}

void AddDesgloses(TXmlNode node, const TDatosSolicitante &s)
{
    TXmlNode personal = node.AddChild(Element::kPersonal);
    TXmlNode gastos = node.AddChild(Element::kGastos);
    // Each of the kAnios years gets one child under Personal and one under Gastos, both named
    // Element::kAniosDesglose[k]. The year's record is picked through the member pointers in
    // kAniosPersonal and kAniosGastos.
    for (int k = 0; k < kAnios; ++k) {
        AddFields(personal.AddChild(Element::kAniosDesglose[k]), s.DesglosePersonalAnual.*kAniosPersonal[k], kPersonal);
        TXmlNode anio = gastos.AddChild(Element::kAniosDesglose[k]);
        const TDesgloseGastosAnuales &g = s.DesgloseGastos.*kAniosGastos[k];
        AddFields(anio.AddChild(Element::kActivos), g.InversionesActivos, kInversiones);
        AddFields(anio.AddChild(Element::kGastos), g.GastosCorrientes, kGastos);
    }
}

void AddSolicitante(TXmlNode node, const TDatosSolicitante &s)
{
    AddFields(node.AddChild(Element::kEntidad), s.Entidad, kEntidad);
    TXmlNode domicilio = node.AddChild(Element::kDomicilio);
    // The social address uses kDireccionSocial while the fiscal one uses kDireccion, so the two
    // can carry different leaves.
    AddFields(domicilio.AddChild(Element::kSocial), s.DireccionSocial, kDireccionSocial);
    AddFields(domicilio.AddChild(Element::kFiscal), s.DireccionFiscal, kDireccion);
    AddFields(node.AddChild(Element::kActividad), s.ActividadPrincipal, kActividad);
    AddFields(node.AddChild(Element::kFormaJuridica), s.FormaJuridica, kFormaJuridicaSolicitante);
    AddFields(node.AddChild(Element::kContacto), s.PersonaContacto, kPersona);
    AddFields(node.AddChild(Element::kContacto2), s.PersonaContacto2, kPersona);
    AddFields(node.AddChild(Element::kPatrimonio), s.OrigenPatrimonio, kPatrimonio);
    AddFields(node.AddChild(Element::kComposicionSocios), s.ComposicionSocios, kComposicion);
    // Both mass tables write into the same MasaCritica element, figures first and then sources.
    TXmlNode masa = node.AddChild(Element::kMasaCritica);
    AddFields(masa, s.MasaCritica, kMasaCriticaCifras);
    AddFields(masa, s.MasaCritica, kMasaCriticaFuentes);
    AddDesgloses(node.AddChild(Element::kDesgloses), s);
}

void AddMiembro(TXmlNode node, const TDatosMiembro &m)
{
    AddFields(node.AddChild(Element::kEntidad), m.Miembro, kEntidad);
    AddFields(node.AddChild(Element::kDomicilio), m.Direccion, kDireccion);
    AddFields(node.AddChild(Element::kFormaJuridica), m.FormaJuridica, kFormaJuridicaMiembro);
    TXmlNode actividades = node.AddChild(Element::kActividades);
    // One Actividad child per product line, in list order.
    for (const TProductosLineas &p : m.ProductosLineas)
        AddFields(actividades.AddChild(Element::kActividad), p, kProductoLinea);
    AddFields(node.AddChild(Element::kPersonal), m.Personal, kPersonal);
    // Observaciones is written even when empty, while the reader only overwrites a member's text
    // when the element exists.
    AddValue(node, Element::kObservaciones, m.Observaciones);
}

} // namespace

void TDatosRegistroZOV::XMLAddStrChild(TXmlNode nodoPadre, const char *argClave, const QString &argValor)
{
    // The child is always appended, never looked up, so two calls with the same key give two
    // elements.
    nodoPadre.AddChild(argClave).SetText(argValor);
}

void TDatosRegistroZOV::ParserZOVToXml()
{
    try {
        TXmlDocument &doc = *_objXML;
        // Clearing first drops the previous document, so each call rebuilds it from the records
        // alone.
        doc.Clear();
        doc.SetEncoding("ISO-8859-15");
        TXmlNode root = doc.CreateElement(Element::kRoot);
        // The root stays attached while it is filled so that nothing leaks if a step fails.
        doc.SetDocumentElement(root);
        // Control and Tramite come from the Solicitud record but sit on the root, with the version
        // between them. ParserXmlToSolicitud reads them from the root too.
        AddField(root, ZOV.Solicitud, kControl);
        AddValue(root, kVersion, getVersion());
        AddField(root, ZOV.Solicitud, kTramite);
        // The three part containers are created before any is filled and exist even with no
        // members, so the three part readers find them in any document written here.
        TXmlNode solicitud = root.AddChild(Element::kSolicitud);
        TXmlNode solicitante = root.AddChild(Element::kSolicitante);
        TXmlNode miembros = root.AddChild(Element::kMiembros);
        AddSolicitud(solicitud, ZOV.Solicitud);
        AddSolicitante(solicitante, ZOV.Solicitante);
        for (const TDatosMiembro &m : ZOV.Miembros)
            AddMiembro(miembros.AddChild(Element::kMiembro), m);
    } catch (const std::exception &) {
        // The cause is not kept. BuildCheckedXml calls this outside its own try, so the 4078
        // reaches SaveToFile's and DataFileBytes's callers as it is.
        throw EZOVError(QStringLiteral("Error: 4078. Error al recopilar internamente los datos."));
    }
}

QByteArray TDatosRegistroZOV::SerializedXml() const
{
    return _objXML->SaveToBytes();
}
