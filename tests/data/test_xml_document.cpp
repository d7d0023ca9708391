// SPDX-License-Identifier: EUPL-1.2
// The XML layer: encodings in and out, leaves, and hostile documents.
#include "FileTesting.h"
#include "TestFiles.h"
#include "XmlDocument.h"
#include "ZovError.h"

#include <gtest/gtest.h>

namespace {

// Returns the loaded document as an owned pointer. In a chain such as
// Parsed(bytes)->DocumentElement().Text(), the temporary keeps the document alive until the full
// expression ends.
std::unique_ptr<TXmlDocument> Parsed(const QByteArray &bytes)
{
    auto doc = std::make_unique<TXmlDocument>();
    doc->LoadFromBytes(bytes);
    return doc;
}

} // namespace

TEST(XmlDocument, SerialisesInTheDeclaredEncodingWithReferencesForMissingCharacters)
{
    TXmlDocument doc;
    doc.SetEncoding("ISO-8859-15");
    TXmlNode root = doc.CreateElement("ZOV");
    doc.SetDocumentElement(root);
    // € and Ñ exist in ISO-8859-15, the curly quote and Ā do not.
    root.AddChild("T").SetText(QStringLiteral("Ñ€ ’Ā <&>"));
    // An empty text must serialise as a self-closing element, which the check below looks for as
    // "<Vacio/>".
    root.AddChild("Vacio").SetText(QString());
    const QByteArray bytes = doc.SaveToBytes();
    // The output must open with a declaration naming the set encoding, then a newline, then the
    // root element.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<ZOV>")) << bytes.constData();
    // Characters the encoding lacks become decimal character references, and markup characters
    // become entities. The read-back below must restore the original string.
    EXPECT_TRUE(bytes.contains("<T>\xD1\xA4 &#8217;&#256; &lt;&amp;&gt;</T>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<Vacio/>"));
    EXPECT_EQ(Parsed(bytes)->DocumentElement().FindNode("T").Text(), QStringLiteral("Ñ€ ’Ā <&>"));
}

TEST(XmlDocument, DetectsTheEncodingFromDeclarationOrByteOrderMark)
{
    const QString expected = QStringLiteral("Ñandú €");
    const QByteArray latin9 = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>\xD1"
                                         "and\xFA \xA4</a>");
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>" + expected.toUtf8() + "</a>";
    // Four inputs: declared ISO-8859-15, declared UTF-8, UTF-8 with a byte order mark and no
    // declaration, and UTF-16 after an FF FE mark. Each must read as the same text.
    const QByteArray bom = "\xEF\xBB\xBF<a>" + expected.toUtf8() + "</a>";
    QByteArray utf16 = QByteArray("\xFF\xFE");
    const QString text = QStringLiteral("<a>") + expected + QStringLiteral("</a>");
    // The QString's code units are appended as raw bytes, text.size() * 2 of them.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    for (const QByteArray &bytes : {latin9, utf8, bom, utf16})
        EXPECT_EQ(Parsed(bytes)->DocumentElement().Text(), expected);
}

TEST(XmlDocument, WhitespaceBetweenElementsIsDropped)
{
    const auto doc = Parsed("<a>\n  <b> x </b>\n  <!-- c -->\n  <c>   </c>\n</a>");
    const TXmlNode a = doc->DocumentElement();
    // Whitespace-only text between elements is dropped, but the comment is kept as a node. That
    // gives three children.
    ASSERT_EQ(a.ChildCount(), 3); // b, the comment, c
    EXPECT_EQ(a.FirstChild().Text(), QStringLiteral(" x "));
    // A whitespace-only leaf reads as empty, while " x " keeps its spaces because it holds other
    // characters.
    EXPECT_EQ(a.FindNode("c").Text(), QString());
    EXPECT_TRUE(a.FindNode("B").IsNull()) << "names are case-sensitive";
}

TEST(XmlDocument, TextOfAnElementHoldingElementsIsAnError)
{
    const auto doc = Parsed("<a><b><c/></b><d><![CDATA[x<y]]></d><e>1<!--x-->2</e></a>");
    // Text() throws on an element that holds elements. A CDATA section still reads as its plain
    // text, but text split by a comment also throws.
    EXPECT_THROW(doc->DocumentElement().FindNode("b").Text(), EXMLDocError);
    EXPECT_EQ(doc->DocumentElement().FindNode("d").Text(), QStringLiteral("x<y"));
    EXPECT_THROW(doc->DocumentElement().FindNode("e").Text(), EXMLDocError);
}

TEST(XmlDocument, MalformedInputThrowsAndKeepsThePreviousContent)
{
    TXmlDocument doc;
    doc.LoadFromBytes("<ok/>");
    // Empty, blank, unclosed, mismatched and binary inputs must each throw. After each failure the
    // document must still hold the earlier "<ok/>".
    for (const QByteArray &bad : {QByteArray(), QByteArray("   "), QByteArray("<a>"), Fixture("sin-cerrar.xml"),
                                  QByteArray("<a></b>"), QByteArray("\x00\x01\x02", 3)}) {
        EXPECT_THROW(doc.LoadFromBytes(bad), EXMLDocError) << bad.constData();
        EXPECT_EQ(doc.DocumentElement().Name(), QStringLiteral("ok"));
    }
}

TEST(XmlDocument, EntitiesAreNeitherExpandedNorLoaded)
{
    // Either the parser refuses the document, or the entity stays unexpanded and
    // reading the leaf fails: never a huge text, never the outside file.
    for (const char *name : {"billion-laughs.xml", "entidad-externa.xml"}) {
        TXmlDocument doc;
        try {
            // A refusal at load time passes for that fixture, and the catch moves on to the next
            // one.
            doc.LoadFromBytes(Fixture(QString::fromLatin1(name)));
        } catch (const EXMLDocError &) {
            continue;
        }
        // When the load succeeds, the unexpanded entity must make the leaf throw. The saved bytes
        // must also carry no "root:" text taken from an outside file.
        EXPECT_THROW(doc.DocumentElement().FindNode("Control").Text(), EXMLDocError) << name;
        EXPECT_FALSE(doc.SaveToBytes().contains("root:")) << name;
    }
}

namespace {

// A document "<ZOV><T>text</T></ZOV>" serialised in the given encoding.
struct TOneText
{
    // Serialises at construction. bytes therefore holds the written form, and doc stays available
    // for CheckSerialised on those bytes.
    TOneText(const QString &text, const char *encoding)
    {
        doc.SetEncoding(encoding);
        TXmlNode root = doc.CreateElement("ZOV");
        doc.SetDocumentElement(root);
        root.AddChild("T").SetText(text);
        bytes = doc.SaveToBytes();
    }
    TXmlDocument doc;
    QByteArray bytes;
};

QString CodePoint(char32_t c)
{
    // Code points below 0x10000 go in as one UTF-16 unit, lone surrogates included. Higher ones go
    // through fromUcs4, which builds the surrogate pair.
    return c < 0x10000 ? QString(QChar(char16_t(c))) : QString::fromUcs4(&c, 1);
}

// Turns the parse exception of a fresh document into false, so the loop below can compare
// acceptance as a plain bool.
bool Parses(const QByteArray &bytes)
{
    try {
        TXmlDocument().LoadFromBytes(bytes);
        return true;
    } catch (const EXMLDocError &) {
        return false;
    }
}

} // namespace

TEST(XmlDocument, TheCheckOfWrittenBytesRefusesExactlyWhatAParseRefuses)
{
    // Around every boundary of the characters XML allows; lone surrogates too.
    const std::pair<char32_t, char32_t> ranges[] = {
        {0x0, 0x2FF}, {0xD700, 0xE0FF}, {0xFFF0, 0xFFFF}, {0x10000, 0x10010}, {0x10FFF0, 0x10FFFF}};
    for (const char *encoding : {"ISO-8859-15", "UTF-8", "windows-1252", "UTF-16"}) {
        int refused = 0;
        for (const auto &[first, last] : ranges)
            for (char32_t c = first; c <= last; ++c) {
                // Each code point sits between "a" and "b", so the characters at every range
                // boundary are tried inside ordinary text.
                const TOneText one(QStringLiteral("a") + CodePoint(c) + QStringLiteral("b"), encoding);
                const bool parses = Parses(one.bytes);
                refused += parses ? 0 : 1;
                const QString error = ErrorOf([&] { one.doc.CheckSerialised(one.bytes); });
                // CheckSerialised must report an error exactly when a parse fails, so the check
                // and the parser agree character by character in every encoding.
                ASSERT_EQ(error.isEmpty(), parses) << encoding << " U+" << std::hex << uint32_t(c);
                if (!parses && QByteArray(encoding) != "UTF-16") {
                    EXPECT_EQ(error, QStringLiteral("Línea 3: el carácter U+%1 no está permitido en un documento XML.")
                                         .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0')));
                }
            }
        // The controls but tab, line feed and carriage return; U+FFFE and U+FFFF.
        EXPECT_EQ(refused, 28 + 2) << encoding;
    }
    TXmlDocument empty;
    // A document that was never given a root element must fail the check of its own serialised
    // bytes.
    EXPECT_THROW(empty.CheckSerialised(empty.SaveToBytes()), EXMLDocError);
}

TEST(XmlDocument, TextGoesInAsUtf8WithAQuestionMarkForALoneSurrogate)
{
    // The bytes of a written file depend on it: "?", not U+FFFD.
    struct Case
    {
        const char16_t *text;
        const char16_t *read;
    };
    // Each lone surrogate, at either end or doubled, reads back as one "?". A valid pair survives
    // intact.
    const Case cases[] = {{u"Ñandú €", u"Ñandú €"},
                          {u"a\xD800", u"a?"},
                          {u"\xDC00"
                           "b",
                           u"?b"},
                          {u"x\xD83D\xDE00y", u"x\xD83D\xDE00y"},
                          {u"\xD800\xD800", u"??"}};
    for (const Case &c : cases) {
        const TOneText one(QString::fromUtf16(c.text), "UTF-8");
        TXmlDocument read;
        read.LoadFromBytes(one.bytes);
        EXPECT_EQ(read.DocumentElement().FindNode("T").Text(), QString::fromUtf16(c.read));
    }
}
