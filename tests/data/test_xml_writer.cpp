// SPDX-License-Identifier: EUPL-1.2
// The writer: the element tree and the value encodings of the application document.
#include "Regional.h"
#include "SampleZov.h"
#include "TestFiles.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// The names of the element children of a node, in order.
QStringList ChildNames(TXmlNode node)
{
    // Walks the sibling chain from the first child, so the list keeps document order and repeats a
    // name once per element, as the three Actividad entries below show.
    QStringList names;
    for (TXmlNode child = node.FirstChild(); child; child = child.NextSibling())
        names << child.Name();
    return names;
}

// The child node at index (counted from 0), or a null node.
TXmlNode Child(TXmlNode node, int index)
{
    TXmlNode child = node.FirstChild();
    // Each step uses up one from index; if the siblings run out first the loop stops on the null
    // node, so an index past the end returns null.
    for (; child && index > 0; --index)
        child = child.NextSibling();
    return child;
}

TXmlNode Path(const TXmlDocument &doc, std::initializer_list<const char *> names)
{
    // Starts at the root element and looks up one name per step, so {"Solicitud", "Documentos"}
    // reaches the Documentos under the root's Solicitud.
    TXmlNode node = doc.DocumentElement();
    for (const char *name : names)
        node = node.FindNode(name);
    return node;
}

} // namespace

TEST(XmlWriter, ClearedApplicationGivesTheDocumentedDocumentWhole)
{
    // Comma as decimal and dot as grouping, the separators the fixture's bytes were written under;
    // the writer's number text follows these settings, as ValueEncodings shows.
    Regional::ScopedSeparators comma(u',', u'.');
    TDatosRegistroZOV datos;
    datos.ClearZOV();
    QByteArray expected = Fixture(QStringLiteral("solicitud-vacia.xml"));
    // The cleared application carries the current year, so the fixture holds a placeholder that is
    // swapped for it before comparing.
    expected.replace("@ANIO@", QByteArray::number(QDate::currentDate().year()));
    datos.ParserZOVToXml();
    // Compares the whole serialized byte string, not just the tree.
    EXPECT_EQ(datos.SerializedXml(), expected);
}

TEST(XmlWriter, ContainersAndOrderOfTheParts)
{
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    datos.ParserZOVToXml();
    const TXmlDocument &doc = datos.Document();
    // The root's children must come in exactly this order; the lists compare element by element.
    EXPECT_EQ(ChildNames(doc.DocumentElement()),
              QStringList({"Control", "Version", "Tramite", "Solicitud", "Solicitante", "Miembros"}));
    EXPECT_EQ(ChildNames(Path(doc, {"Solicitud", "Documentos"})),
              QStringList({"Escrituras", "CIF", "Apoderamiento", "NIFRepresentantes", "Subvenciones", "Resolucion",
                           "Autorizaciones", "Comunicaciones"}));
    EXPECT_EQ(ChildNames(Path(doc, {"Solicitante", "FormaJuridica"})),
              QStringList({"Descriptor", "AnimoDeLucro", "PYME"}));
    const TXmlNode member = Child(Path(doc, {"Miembros"}), 0);
    EXPECT_EQ(ChildNames(member.FindNode("FormaJuridica")),
              QStringList({"Descriptor", "PYME", "Proveedor", "Naturaleza"}));
    EXPECT_EQ(ChildNames(member.FindNode("Actividades")), QStringList({"Actividad", "Actividad", "Actividad"}));
    // The second member's Actividades must show no children.
    EXPECT_EQ(Child(Path(doc, {"Miembros"}), 1).FindNode("Actividades").ChildCount(), 0);
    EXPECT_EQ(ChildNames(Child(Path(doc, {"Solicitud", "Representantes"}), 0)),
              QStringList({"Nombre", "NIF", "Cargo", "FechaApoderamiento", "Protocolo"}));
    // Only the last child is checked: Web closes the registered address and eMail the tax one.
    EXPECT_EQ(ChildNames(Path(doc, {"Solicitante", "Domicilio", "Social"})).last(), QStringLiteral("Web"));
    EXPECT_EQ(ChildNames(Path(doc, {"Solicitante", "Domicilio", "Fiscal"})).last(), QStringLiteral("eMail"));
    EXPECT_EQ(ChildNames(Path(doc, {"Solicitante", "Desgloses", "Gastos", "Anio3"})),
              QStringList({"Activos", "Gastos"}));
}

TEST(XmlWriter, ValueEncodings)
{
    TDatosRegistroZOV datos;
    datos.ZOV.Solicitud.FirmaSolidaria = true;
    datos.ZOV.Solicitante.ActividadPrincipal.Anio = -12;
    // The raw value has four decimal places: 12345000 is 1234.5, expected below with the trailing
    // zeros dropped as "1234,5" or "1234.5".
    datos.ZOV.Solicitante.ActividadPrincipal.FacturacionSector = Currency::FromRaw(12345000);
    // A whole amount is written with no decimal separator at all, so its text is the same in both
    // cases.
    datos.ZOV.Solicitante.ActividadPrincipal.FacturacionPIB = Currency::FromInt(100);
    struct Case
    {
        QChar decimal;
        const char *sector;
    };
    // The same data is written under both decimal separators; only the amount with a fraction
    // changes, while the integer, the negative year and the flags stay the same.
    for (const Case c : {Case{u',', "1234,5"}, Case{u'.', "1234.5"}}) {
        // The grouping separator is the one the decimal is not, so the two never coincide.
        Regional::ScopedSeparators separators(c.decimal, c.decimal == u',' ? QChar(u'.') : QChar(u','));
        datos.ParserZOVToXml();
        const TXmlDocument &doc = datos.Document();
        const TXmlNode actividad = Path(doc, {"Solicitante", "Actividad"});
        EXPECT_EQ(actividad.FindNode("FacturacionSector").Text(), QString::fromLatin1(c.sector));
        EXPECT_EQ(actividad.FindNode("FacturacionPIB").Text(), QStringLiteral("100"));
        EXPECT_EQ(actividad.FindNode("Anio").Text(), QStringLiteral("-12"));
        // Booleans are written as "-1" for true and "0" for false.
        EXPECT_EQ(Path(doc, {"Solicitud", "FirmaSolidaria"}).Text(), QStringLiteral("-1"));
        EXPECT_EQ(Path(doc, {"Solicitud", "FirmaMancomunada"}).Text(), QStringLiteral("0"));
    }
}

TEST(XmlWriter, FieldsTheDocumentDoesNotCarryAreLeftOut)
{
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    datos.ParserZOVToXml();
    const TXmlDocument &doc = datos.Document();
    const TXmlNode representante = Child(Path(doc, {"Solicitud", "Representantes"}), 0);
    // Fields of the records that the document has no place for must be absent, not written empty:
    // a representative's phone, the application address's web, the applicant's Naturaleza and a
    // member's AnimoDeLucro.
    EXPECT_TRUE(representante.FindNode("Telefono").IsNull());
    EXPECT_TRUE(Path(doc, {"Solicitud", "Domicilio", "Web"}).IsNull());
    EXPECT_TRUE(Path(doc, {"Solicitante", "FormaJuridica", "Naturaleza"}).IsNull());
    EXPECT_TRUE(Child(Path(doc, {"Miembros"}), 0).FindNode("FormaJuridica").FindNode("AnimoDeLucro").IsNull());
    // Leaving fields out must not touch those beside them: the applicant's Patrimonio still
    // carries its Privada value from the full application.
    EXPECT_EQ(Path(doc, {"Solicitante", "Patrimonio", "Privada"}).Text(), QStringLiteral("3"));
}

TEST(XmlWriter, WritingTwiceGivesTheSameBytes)
{
    TDatosRegistroZOV datos;
    datos.ZOV = FullApplication();
    datos.ParserZOVToXml();
    const QByteArray first = datos.SerializedXml();
    // A second write over the same object must rebuild the document; adding to the earlier tree
    // would change the bytes.
    datos.ParserZOVToXml();
    EXPECT_EQ(datos.SerializedXml(), first);
}

TEST(XmlWriter, TextTheEncodingLacksIsWrittenAsCharacterReferences)
{
    TDatosRegistroZOV datos;
    // Mixes characters the document's encoding has (Ñ, Ú, «, €, ») with two it lacks (’ and Ā).
    datos.ZOV.Solicitud.Entidad.RazonSocial = QStringLiteral("ÑANDÚ «€» ’Ā");
    datos.ParserZOVToXml();
    // Characters the encoding has are written as single bytes; the two it lacks become decimal
    // references: ’ is 8217 and Ā is 256.
    EXPECT_TRUE(datos.SerializedXml().contains("<RazonSocial>\xD1"
                                               "AND\xDA \xAB\xA4\xBB &#8217;&#256;</RazonSocial>"));
}
