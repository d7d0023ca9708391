// SPDX-License-Identifier: EUPL-1.2
// The XML reader: the loaded application document to the records. Lenient:
// every value has a default and a missing part leaves the record as it was.
#include "Cp1252.h"
#include "UAuxiliar.h"
#include "UDatos.h"
#include "ZovXmlFields.h"

#include <QDate>

#include <utility>

using namespace ZovXml;

namespace {

int CurrentYear()
{
    // Used only as Anio's default, when that element is missing or not a number.
    return QDate::currentDate().year();
}

// Older community names and the ones stored instead.
constexpr std::pair<const char16_t *, const char16_t *> kComunidades[] = {
    {u"ANDALUCIA", u"ANDALUCÍA"},
    {u"ARAGON", u"ARAGÓN"},
    {u"CASTILLA-LA MANCHA", u"CASTILLA - LA MANCHA"},
    {u"CASTILLA-LEON", u"CASTILLA Y LEÓN"},
    {u"COMUNIDAD BALEAR", u"ILLES BALEARS"},
    {u"COMUNIDAD VALENCIANA", u"COMUNITAT VALENCIANA"},
    {u"MADRID", u"COMUNIDAD DE MADRID"},
    {u"NAVARRA", u"COMUNIDAD FORAL DE NAVARRA"},
    {u"PAIS VASCO", u"PAÍS VASCO"},
    {u"REGION DE MURCIA", u"REGIÓN DE MURCIA"},
};

QString CurrentCommunityName(const QString &name)
{
    // The match is exact and case-sensitive: "ARAGON" becomes "ARAGÓN", but "Aragon" or a name
    // already current comes back unchanged.
    for (const auto &[old, current] : kComunidades)
        if (name == QStringView(old))
            return QString::fromUtf16(current);
    return name;
}

QString ReadText(TXmlNode node, const char *name)
{
    // A missing element reads as an empty string, not as the record's previous value.
    return TDatosRegistroZOV::ReadXMLStringDef(node.FindNode(name), QString());
}

// The overload is chosen by the member's type, and each gives its kind's default when the element
// is missing or unreadable: empty text, Currency(), 0 or false.
void ReadValue(TXmlNode node, const char *name, QString &out)
{
    out = ReadText(node, name);
}
void ReadValue(TXmlNode node, const char *name, Currency &out)
{
    out = TDatosRegistroZOV::ReadXMLCurrDef(node.FindNode(name), Currency());
}
void ReadValue(TXmlNode node, const char *name, qint32 &out)
{
    out = TDatosRegistroZOV::ReadXMLIntDef(node.FindNode(name), 0);
}
void ReadValue(TXmlNode node, const char *name, bool &out)
{
    out = TDatosRegistroZOV::ReadXMLBoolDef(node.FindNode(name), false);
}

// Reads a field the reader's loops read; the others it reads by their own rules.
template <class R, class V> void ReadField(TXmlNode node, R &record, const Field<R, V> &field)
{
    if (field.Read())
        ReadValue(node, field.name, record.*(field.member));
}

template <class R, class Table> void ReadFields(TXmlNode node, R &record, const Table &fields)
{
    ForEachField(fields, [&](const auto &field) { ReadField(node, record, field); });
}

// Runs a record reader only when the element is there: an absent one leaves the record.
template <class R, class Table> void ReadRecord(TXmlNode node, R &record, const Table &fields)
{
    if (node)
        ReadFields(node, record, fields);
}

// Sizes list to the child nodes of container (of every kind, whatever their
// names) and reads each child into its entry, in order.
template <class T, class ReadOne> void ReadEach(TXmlNode container, QList<T> &list, qsizetype base, ReadOne &&read)
{
    // The resize keeps entries below the new size and default-constructs new ones, and existing
    // entries are read over, so values a child lacks stay as they were. With base equal to the
    // list's size the children are appended: 3 members and a container of 2 children give 5
    // entries, read into indices 3 and 4. With base 0 the list ends with one entry per child and
    // any entries beyond are dropped.
    list.resize(base + container.ChildCount());
    qsizetype i = base;
    for (TXmlNode child = container.FirstChild(); child; child = child.NextSibling())
        read(child, list[i++]);
}

void ReadRepresentantes(TXmlNode container, QList<TRepresentante> &list)
{
    // Base 0: the list's length becomes the container's child count, filled from index 0.
    ReadEach(container, list, 0, TDatosRegistroZOV::ParseXmlToRepresentante);
}

// A container the document must hold: a missing one reads as present and empty.
TXmlNode Required(TXmlNode parent, const char *name)
{
    return parent.FindNode(name);
}

// Where the reading under way counts the characters that became "?", or none.
qsizetype *gReplaced = nullptr;

// While it lives, the texts read count into one data object's count, reset
// first; a reading inside another (the members of a whole document) adds to
// the outer one.
class TReplacedCount
{
public:
    // Only the first count made during a reading resets its target and publishes it. A nested one,
    // such as ParserXmlToMiembros inside ParserXmlToZOV, finds gReplaced set and leaves it, so the
    // members' replacements add to the whole document's total.
    explicit TReplacedCount(qsizetype &count) : _outermost(!gReplaced)
    {
        if (_outermost) {
            count = 0;
            gReplaced = &count;
        }
    }
    ~TReplacedCount()
    {
        // Only the outermost clears the pointer, so texts read after the reading ends, such as a
        // direct ReadXMLStringDef call, count nowhere.
        if (_outermost)
            gReplaced = nullptr;
    }
    // Copying is deleted since each copy of an outermost count would clear the pointer when
    // destroyed.
    TReplacedCount(const TReplacedCount &) = delete;
    TReplacedCount &operator=(const TReplacedCount &) = delete;

private:
    bool _outermost;
};

} // namespace

// --- Value readers -------------------------------------------------------------

QString TDatosRegistroZOV::ReadXMLStringDef(TXmlNode argNodo, const QString &argDefecto)
{
    if (!argNodo)
        return argDefecto;
    qsizetype replaced = 0;
    QString text = Cp1252::Restrict(argNodo.Text(), replaced);
    // The replacements are added only while a reading has published a target; otherwise they are
    // dropped.
    if (gReplaced)
        *gReplaced += replaced;
    return text;
}

// A present element that does not hold a whole number also gives the default: " 42 " reads 42, and
// "4x" reads argDefecto.
qint32 TDatosRegistroZOV::ReadXMLIntDef(TXmlNode argNodo, qint32 argDefecto)
{
    if (!argNodo)
        return argDefecto;
    // Blanks around the number carry no meaning in the document.
    return LeerEntero(argNodo.Text().trimmed()).value_or(argDefecto);
}

Currency TDatosRegistroZOV::ReadXMLCurrDef(TXmlNode argNodo, Currency argDefecto)
{
    if (!argNodo)
        return argDefecto;
    // Unlike the integer reader, the text goes to Currency::Parse untrimmed. Text that does not
    // parse gives the default, as a missing element does.
    return Currency::Parse(argNodo.Text()).value_or(argDefecto);
}

bool TDatosRegistroZOV::ReadXMLBoolDef(TXmlNode argNodo, bool argDefecto)
{
    if (!argNodo)
        return argDefecto;
    // The checks run in order: a number, then "True" or "False" in any case, else the default. So
    // "-1" (what the writer writes) gives true, "0" false, "TRUE" true and "yes" argDefecto.
    const QString text = argNodo.Text();
    // Any number but 0 is true, however small or large: it need not fit an amount.
    if (const std::optional<bool> nonZero = Currency::IsNonZeroNumber(text))
        return *nonZero;
    if (text.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return argDefecto;
}

// --- Record readers ------------------------------------------------------------

void TDatosRegistroZOV::ParseXmlToEntidad(TXmlNode argXmlNode, TEntidad &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kEntidad);
}

void TDatosRegistroZOV::ParseXmlToDireccion(TXmlNode argXmlNode, TDireccion &argDatos)
{
    if (!argXmlNode)
        return;
    ReadFields(argXmlNode, argDatos, kDireccion);
    // Provincia is not taken from the document but derived from the first two characters of the
    // postal code just read.
    argDatos.Provincia = DameProvincia(argDatos.CPOSTAL.left(2));
}

void TDatosRegistroZOV::ParseXmlToNaturalezaJuridica(TXmlNode argXmlNode, TNaturalezaJuridica &argDatos)
{
    if (!argXmlNode)
        return;
    ReadFields(argXmlNode, argDatos, kFormaJuridicaLeida);
    // Pyme is derived, not read: every Naturaleza other than those two exact texts, an empty one
    // included, counts as Pyme.
    argDatos.Pyme = argDatos.Naturaleza != u"Gran Empresa" && argDatos.Naturaleza != u"Otros";
}

void TDatosRegistroZOV::ParseXmlToPersona(TXmlNode argXmlNode, TPersona &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kPersona);
}

void TDatosRegistroZOV::ParseXmlToRepresentante(TXmlNode argXmlNode, TRepresentante &argDatos)
{
    if (!argXmlNode)
        return;
    ReadFields(argXmlNode, argDatos.Persona, kPersonaDeRepresentante);
    ReadFields(argXmlNode, argDatos, kRepresentanteDeed);
}

void TDatosRegistroZOV::ParseXmlToDocumentosSolicitud(TXmlNode argXmlNode, TDocumentosSolicitud &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kDocumentos);
}

void TDatosRegistroZOV::ParseXmlToActividad(TXmlNode argXmlNode, TActividad &argDatos)
{
    if (!argXmlNode)
        return;
    ReadFields(argXmlNode, argDatos, kActividad);
    // Comunidad and Anio are set after the table's fields by their own rules. The community name
    // is mapped to its current form, and a missing or non-numeric year becomes the current year.
    argDatos.Comunidad = CurrentCommunityName(ReadText(argXmlNode, kComunidad.name));
    argDatos.Anio = ReadXMLIntDef(argXmlNode.FindNode(kAnio.name), CurrentYear());
}

void TDatosRegistroZOV::ParseXmlToMasaCritica(TXmlNode argXmlNode, TMasaCritica &argDatos)
{
    // Both tables read from the same element, as AddSolicitante writes them.
    ReadRecord(argXmlNode, argDatos, kMasaCriticaCifras);
    ReadRecord(argXmlNode, argDatos, kMasaCriticaFuentes);
}

void TDatosRegistroZOV::ParseXmlToComposicionSocios(TXmlNode argXmlNode, TComposicionSocios &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kComposicion);
}

void TDatosRegistroZOV::ParseXmlToResumenPatrimonio(TXmlNode argXmlNode, TResumenPatrimonio &argDatos)
{
    if (!argXmlNode)
        return;
    ReadFields(argXmlNode, argDatos, kPatrimonio);
    // FinanciacionPrivada is derived as the rest up to 100: a public share of 30 gives 70.
    argDatos.FinanciacionPrivada = Currency::FromInt(100) - argDatos.FinanciacionPublica;
}

void TDatosRegistroZOV::ParseXmlToDesglosePersonal(TXmlNode argXmlNode, TDesglosePersonal &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kPersonal);
}

void TDatosRegistroZOV::ParseXmlToDesgloseInversiones(TXmlNode argXmlNode, TDesgloseInversiones &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kInversiones);
}

void TDatosRegistroZOV::ParseXmlToDesgloseGastos(TXmlNode argXmlNode, TDesgloseGastos &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kGastos);
}

void TDatosRegistroZOV::ParseXmlToProductosLineas(TXmlNode argXmlNode, TProductosLineas &argDatos)
{
    ReadRecord(argXmlNode, argDatos, kProductoLinea);
}

void TDatosRegistroZOV::ParseXmlToObservaciones(TXmlNode argXmlNode, QString &argDatos)
{
    // Unlike ReadText, an absent element keeps the member's previous text.
    if (argXmlNode)
        argDatos = ReadXMLStringDef(argXmlNode, QString());
}

// --- The three parts -----------------------------------------------------------

void TDatosRegistroZOV::ParserXmlToZOV()
{
    // The count lives for all three parts, so _sustituidos counts the whole document from zero.
    const TReplacedCount count(_sustituidos);
    // The parts run in order and stop at the first missing one: if Solicitante is missing, the
    // Solicitud records are already updated and the members stay untouched.
    ParserXmlToSolicitud();
    ParserXmlToSolicitante();
    ParserXmlToMiembros(false);
}

void TDatosRegistroZOV::ParserXmlToSolicitud()
{
    const TXmlNode root = _objXML->DocumentElement();
    const TXmlNode node = root.FindNode(Element::kSolicitud);
    if (!node)
        throw EZOVError(QStringLiteral("Error: 5403 Estructura de datos de la solicitud incorrecta."));
    TDatosSolicitud &s = ZOV.Solicitud;
    MsgBar(QStringLiteral("Cargando datos de la solicitud..."));
    // Control and Tramite are read from the root, where the writer puts them, and only after the
    // Solicitud element has been found.
    ReadField(root, s, kControl);
    ReadField(root, s, kTramite);
    ReadFields(node, s, kFirmas);
    ParseXmlToEntidad(node.FindNode(Element::kEntidad), s.Entidad);

    MsgBar(QStringLiteral("Cargando datos de los representantes..."));
    MsgBar(QStringLiteral("Se inicia el proceso de carga de datos de la solicitud"));
    // Representantes is always re-read, so a document without that element leaves an empty list,
    // whereas missing apoderados keep the records' list.
    ReadRepresentantes(Required(node, Element::kRepresentantes), s.Representantes);

    MsgBar(QStringLiteral("Cargando datos de los apoderados..."));
    if (const TXmlNode apoderados = node.FindNode(Element::kPersonasApoderadas))
        ReadRepresentantes(apoderados, s.PersonasApoderadas);

    MsgBar(QStringLiteral("Cargando datos de los domicilios..."));
    ParseXmlToDireccion(node.FindNode(Element::kDomicilio), s.DireccionNotificacion);
    MsgBar(QStringLiteral("Cargando datos de la documentación aportada..."));
    ParseXmlToDocumentosSolicitud(node.FindNode(Element::kDocumentos), s.Documentacion);
}

void TDatosRegistroZOV::ParserXmlToSolicitante()
{
    const TXmlNode node = _objXML->DocumentElement().FindNode(Element::kSolicitante);
    if (!node)
        throw EZOVError(QStringLiteral("Error: 5404. Estructura de datos del solicitante incorrecta."));
    TDatosSolicitante &s = ZOV.Solicitante;
    MsgBar(QStringLiteral("Cargando datos del solicitante..."));
    ParseXmlToEntidad(node.FindNode(Element::kEntidad), s.Entidad);

    MsgBar(QStringLiteral("Cargando datos de los domicilios..."));
    // An absent Domicilio gives both addresses no element, so both keep their previous values.
    const TXmlNode domicilio = Required(node, Element::kDomicilio);
    ParseXmlToDireccion(domicilio.FindNode(Element::kSocial), s.DireccionSocial);
    ParseXmlToDireccion(domicilio.FindNode(Element::kFiscal), s.DireccionFiscal);

    MsgBar(QStringLiteral("Cargando datos de la actividad principal..."));
    ParseXmlToActividad(node.FindNode(Element::kActividad), s.ActividadPrincipal);
    ParseXmlToNaturalezaJuridica(node.FindNode(Element::kFormaJuridica), s.FormaJuridica);

    MsgBar(QStringLiteral("Cargando datos de las personas de contacto..."));
    ParseXmlToPersona(node.FindNode(Element::kContacto), s.PersonaContacto);
    ParseXmlToPersona(node.FindNode(Element::kContacto2), s.PersonaContacto2);

    MsgBar(QStringLiteral("Cargando datos del origen del patrimonio..."));
    ParseXmlToResumenPatrimonio(node.FindNode(Element::kPatrimonio), s.OrigenPatrimonio);
    MsgBar(QStringLiteral("Cargando datos del origen de la masa crítica..."));
    ParseXmlToMasaCritica(node.FindNode(Element::kMasaCritica), s.MasaCritica);
    MsgBar(QStringLiteral("Cargando datos del origen de la composición de gobierno..."));
    ParseXmlToComposicionSocios(node.FindNode(Element::kComposicionSocios), s.ComposicionSocios);

    const TXmlNode desgloses = node.FindNode(Element::kDesgloses);
    MsgBar(QStringLiteral("Cargando datos del personal..."));
    // The personal and expense breakdowns are each read only when their container exists. Inside
    // it, each year is looked up by the same Element::kAniosDesglose name the writer used.
    if (const TXmlNode personal = desgloses.FindNode(Element::kPersonal))
        for (int k = 0; k < kAnios; ++k)
            ParseXmlToDesglosePersonal(personal.FindNode(Element::kAniosDesglose[k]),
                                       s.DesglosePersonalAnual.*kAniosPersonal[k]);

    MsgBar(QStringLiteral("Cargando datos del origen de los gastos anuales..."));
    if (const TXmlNode gastos = desgloses.FindNode(Element::kGastos))
        for (int k = 0; k < kAnios; ++k) {
            const TXmlNode anio = Required(gastos, Element::kAniosDesglose[k]);
            TDesgloseGastosAnuales &g = s.DesgloseGastos.*kAniosGastos[k];
            ParseXmlToDesgloseInversiones(anio.FindNode(Element::kActivos), g.InversionesActivos);
            ParseXmlToDesgloseGastos(anio.FindNode(Element::kGastos), g.GastosCorrientes);
        }
}

void TDatosRegistroZOV::ParserXmlToMiembros(bool argAdd)
{
    const TXmlNode node = _objXML->DocumentElement().FindNode(Element::kMiembros);
    if (!node)
        throw EZOVError(QStringLiteral("Error: 5405 Estructura de datos de los miembros."));
    // The count is made after the check, so a document without members leaves it untouched. Called
    // alone, as from LoadDataMembers, this count is outermost and resets; inside ParserXmlToZOV it
    // adds to the outer count.
    const TReplacedCount count(_sustituidos);
    MsgBar(QStringLiteral("Cargando datos de los miembros..."));
    // With argAdd the new members go after those already held, and LoadDataMembers then returns
    // the last one's index. Otherwise the list takes the document's member count.
    const qsizetype base = argAdd ? ZOV.Miembros.size() : 0;
    int i = 0;
    ReadEach(node, ZOV.Miembros, base, [&i](TXmlNode item, TDatosMiembro &m) {
        // The number shown counts from 0 within this document, not from base.
        MsgBar(QStringLiteral("Cargando datos del miembro (%1)...").arg(i++));
        ParseXmlToEntidad(item.FindNode(Element::kEntidad), m.Miembro);
        ParseXmlToDireccion(item.FindNode(Element::kDomicilio), m.Direccion);
        ParseXmlToNaturalezaJuridica(item.FindNode(Element::kFormaJuridica), m.FormaJuridica);
        // Each member's product lines are replaced from index 0, one per child of Actividades.
        ReadEach(Required(item, Element::kActividades), m.ProductosLineas, 0, ParseXmlToProductosLineas);
        ParseXmlToDesglosePersonal(item.FindNode(Element::kPersonal), m.Personal);
        ParseXmlToObservaciones(item.FindNode(Element::kObservaciones), m.Observaciones);
    });
}
