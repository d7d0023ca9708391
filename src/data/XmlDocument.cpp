// SPDX-License-Identifier: EUPL-1.2
#include "XmlDocument.h"

#include "ZovError.h"

#include <QStringEncoder>
#include <QVarLengthArray>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace {

const xmlChar *Utf8(const char *text)
{
    return reinterpret_cast<const xmlChar *>(text);
}

QString FromUtf8(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

// libxml2 prints its errors on standard error unless told otherwise; the
// program reports them itself, and never loads anything from outside.
void SilentGeneric(void *, const char *, ...) {}
void SilentStructured(void *, xmlErrorPtr) {}
xmlParserInputPtr NoExternalEntity(const char *, const char *, xmlParserCtxtPtr)
{
    return nullptr;
}

void InitLibxml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetGenericErrorFunc(nullptr, SilentGeneric);
        xmlSetStructuredErrorFunc(nullptr, SilentStructured);
        xmlSetExternalEntityLoader(NoExternalEntity);
    });
}

// A new document whose element names are interned in its own dictionary, as
// the parser does: a document is thousands of elements of a few dozen names.
xmlDocPtr NewDocument()
{
    InitLibxml();
    xmlDocPtr doc = xmlNewDoc(Utf8("1.0"));
    if (!doc)
        throw std::bad_alloc();
    doc->dict = xmlDictCreate();
    if (!doc->dict) {
        xmlFreeDoc(doc);
        throw std::bad_alloc();
    }
    return doc;
}

// The UTF-8 bytes of a value; on the stack for the short texts of a document.
// QStringEncoder writes what toUtf8() writes, except for a lone surrogate
// (U+FFFD instead of "?"), so a text that holds surrogates takes toUtf8().
QVarLengthArray<char, 256> Utf8Of(const QString &value)
{
    if (std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isSurrogate(); })) {
        const QByteArray utf8 = value.toUtf8();
        return QVarLengthArray<char, 256>(utf8.cbegin(), utf8.cend());
    }
    QStringEncoder encoder(QStringEncoder::Utf8);
    QVarLengthArray<char, 256> utf8(encoder.requiredSpace(value.size()));
    utf8.resize(encoder.appendToBuffer(utf8.data(), value) - utf8.data());
    return utf8;
}

// The serialiser's output callback: appends to a QByteArray.
int AppendBytes(void *bytes, const char *buffer, int len)
{
    static_cast<QByteArray *>(bytes)->append(buffer, len);
    return len;
}

bool IsBlankText(xmlNodePtr node)
{
    return node->type == XML_TEXT_NODE && xmlIsBlankNode(node);
}

// The parser keeps a whitespace-only text where an element holds nothing else;
// the document format gives such whitespace no meaning anywhere.
void DropBlankText(xmlNodePtr parent)
{
    xmlNodePtr child = parent->children;
    while (child) {
        xmlNodePtr next = child->next;
        if (IsBlankText(child)) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        } else if (child->type == XML_ELEMENT_NODE) {
            DropBlankText(child);
        }
        child = next;
    }
}

QString ParserMessage(xmlParserCtxtPtr ctxt)
{
    const xmlError *error = xmlCtxtGetLastError(ctxt);
    if (!error || !error->message)
        return QStringLiteral("El documento XML no es válido.");
    return QStringLiteral("Línea %1: %2").arg(error->line).arg(FromUtf8(Utf8(error->message)).trimmed());
}

// The characters of XML 1.0 (production Char).
bool IsXmlChar(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Encodings in which every ASCII character is its own single byte and no other
// character uses a byte below 0x80: markup, controls and references then read
// the same in the bytes as in the text.
bool IsAsciiSuperset(const QByteArray &encoding)
{
    const QByteArray e = encoding.toUpper();
    return e.startsWith("ISO-8859-") || e.startsWith("WINDOWS-125") || e == "US-ASCII" || e == "UTF-8";
}

// The bytes at which a character XML forbids may begin in the serialiser's
// output: a control, the "&" of a reference, the first byte of UTF-8 U+FFFE/FFFF.
constexpr std::array<bool, 256> kBytesToCheck = [] {
    std::array<bool, 256> check{};
    for (int b = 0; b < 0x20; ++b)
        check[b] = b != 0x9 && b != 0xA && b != 0xD;
    check['&'] = check[0xEF] = true;
    return check;
}();

// The value of the character reference that starts at data[i] ("&#...;" or
// "&#x...;"), or nothing when none starts there. The serialiser wrote its
// digits, at most seven, so the value cannot overflow.
std::optional<uint32_t> CharacterReference(const char *data, qsizetype size, qsizetype i)
{
    if (i + 2 >= size || data[i + 1] != '#')
        return std::nullopt;
    const bool hex = data[i + 2] == 'x';
    uint32_t value = 0;
    for (qsizetype j = i + (hex ? 3 : 2); j < size && data[j] != ';' && j < i + 12; ++j) {
        const char d = data[j];
        value = value * (hex ? 16 : 10) + uint32_t(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
    }
    return value;
}

// The character of the UTF-8 sequence at data[i] when it is U+FFFE or U+FFFF.
std::optional<uint32_t> Utf8NonCharacter(const char *data, qsizetype size, qsizetype i)
{
    if (i + 2 >= size || uchar(data[i + 1]) != 0xBF || (uchar(data[i + 2]) & 0xFE) != 0xBE)
        return std::nullopt;
    return 0xFFFE | (uchar(data[i + 2]) & 1);
}

[[noreturn]] void ThrowForbiddenCharacter(const QByteArray &bytes, qsizetype at, uint32_t c)
{
    const qsizetype line = std::count(bytes.cbegin(), bytes.cbegin() + at, '\n') + 1;
    const QString code = QString::number(c, 16).toUpper().rightJustified(4, u'0');
    throw EXMLDocError(
        QStringLiteral("Línea %1: el carácter U+%2 no está permitido en un documento XML.").arg(line).arg(code));
}

struct FreeParserCtxt
{
    void operator()(xmlParserCtxtPtr ctxt) const { xmlFreeParserCtxt(ctxt); }
};

} // namespace

// --- TXmlNode ----------------------------------------------------------------

QString TXmlNode::Name() const
{
    return _node ? FromUtf8(_node->name) : QString();
}

TXmlNode TXmlNode::FindNode(const char *name) const
{
    if (!_node)
        return {};
    for (xmlNodePtr child = _node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, Utf8(name)))
            return TXmlNode(child);
    return {};
}

int TXmlNode::ChildCount() const
{
    if (!_node)
        return 0;
    int count = 0;
    for (xmlNodePtr child = _node->children; child; child = child->next)
        ++count;
    return count;
}

TXmlNode TXmlNode::FirstChild() const
{
    return TXmlNode(_node ? _node->children : nullptr);
}

TXmlNode TXmlNode::NextSibling() const
{
    return TXmlNode(_node ? _node->next : nullptr);
}

TXmlNode TXmlNode::AddChild(const char *name) const
{
    xmlNodePtr child = xmlNewChild(_node, nullptr, Utf8(name), nullptr);
    if (!child)
        throw EXMLDocError(QStringLiteral("No se pudo añadir el elemento %1.").arg(QString::fromLatin1(name)));
    return TXmlNode(child);
}

QString TXmlNode::Text() const
{
    const xmlNodePtr first = _node->children;
    if (!first)
        return QString();
    if (first->next == nullptr && (first->type == XML_TEXT_NODE || first->type == XML_CDATA_SECTION_NODE))
        return FromUtf8(first->content);
    throw EXMLDocError(QStringLiteral("El elemento %1 no contiene un valor de texto.").arg(Name()));
}

void TXmlNode::SetText(const QString &value) const
{
    while (_node->children) {
        xmlNodePtr child = _node->children;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    if (value.isEmpty())
        return;
    const QVarLengthArray<char, 256> utf8 = Utf8Of(value);
    xmlNodePtr text = xmlNewDocTextLen(_node->doc, Utf8(utf8.constData()), int(utf8.size()));
    if (!text || !xmlAddChild(_node, text))
        throw EXMLDocError(QStringLiteral("No se pudo dar valor al elemento %1.").arg(Name()));
}

// --- TXmlDocument ------------------------------------------------------------

void TXmlDocument::FreeDoc::operator()(_xmlDoc *doc) const
{
    xmlFreeDoc(doc);
}

TXmlDocument::TXmlDocument() : _doc(NewDocument()) {}

TXmlDocument::~TXmlDocument() = default;

void TXmlDocument::LoadFromBytes(const QByteArray &bytes)
{
    InitLibxml();
    std::unique_ptr<xmlParserCtxt, FreeParserCtxt> ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw std::bad_alloc();
    // COMPACT keeps a short text inside its node instead of a block of its own:
    // most values are short, and a loaded document's texts are never changed
    // in place (SetText replaces the nodes, which frees them as libxml2 allows).
    constexpr int options =
        XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    std::unique_ptr<xmlDoc, FreeDoc> parsed(
        xmlCtxtReadMemory(ctxt.get(), bytes.constData(), int(bytes.size()), nullptr, nullptr, options));
    if (!parsed || !ctxt->wellFormed || !xmlDocGetRootElement(parsed.get()))
        throw EXMLDocError(ParserMessage(ctxt.get()));
    DropBlankText(xmlDocGetRootElement(parsed.get()));
    _doc = std::move(parsed);
}

// Straight into the QByteArray: the bytes are not copied out of a libxml2 buffer.
QByteArray TXmlDocument::SaveToBytes() const
{
    QByteArray bytes;
    const char *encoding = _doc->encoding ? reinterpret_cast<const char *>(_doc->encoding) : "UTF-8";
    xmlSaveCtxtPtr save = xmlSaveToIO(AppendBytes, nullptr, &bytes, encoding, XML_SAVE_FORMAT);
    const bool written = save && xmlSaveDoc(save, _doc.get()) >= 0;
    if (!save || xmlSaveClose(save) < 0 || !written)
        throw EXMLDocError(QStringLiteral("No se pudo serializar el documento XML."));
    return bytes;
}

void TXmlDocument::CheckSerialised(const QByteArray &bytes) const
{
    if (!xmlDocGetRootElement(_doc.get()))
        throw EXMLDocError(QStringLiteral("El documento XML no tiene elemento raíz."));
    const QByteArray encoding = _doc->encoding ? QByteArray(reinterpret_cast<const char *>(_doc->encoding)) : "UTF-8";
    if (!IsAsciiSuperset(encoding)) {
        TXmlDocument scratch;
        scratch.LoadFromBytes(bytes);
        return;
    }
    const bool utf8 = encoding.compare("UTF-8", Qt::CaseInsensitive) == 0;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = uchar(data[i]);
        if (!kBytesToCheck[b])
            continue;
        std::optional<uint32_t> c = b;
        if (b == '&')
            c = CharacterReference(data, size, i);
        else if (b == 0xEF)
            c = utf8 ? Utf8NonCharacter(data, size, i) : std::nullopt;
        if (c && !IsXmlChar(*c))
            ThrowForbiddenCharacter(bytes, i, *c);
    }
}

void TXmlDocument::Clear()
{
    _doc.reset(NewDocument());
}

void TXmlDocument::SetEncoding(const char *encoding)
{
    if (_doc->encoding)
        xmlFree(const_cast<xmlChar *>(_doc->encoding));
    _doc->encoding = xmlStrdup(Utf8(encoding));
}

TXmlNode TXmlDocument::DocumentElement() const
{
    return TXmlNode(xmlDocGetRootElement(_doc.get()));
}

TXmlNode TXmlDocument::CreateElement(const char *name) const
{
    xmlNodePtr node = xmlNewDocNode(_doc.get(), nullptr, Utf8(name), nullptr);
    if (!node)
        throw std::bad_alloc();
    return TXmlNode(node);
}

void TXmlDocument::SetDocumentElement(TXmlNode root)
{
    xmlNodePtr old = xmlDocSetRootElement(_doc.get(), root.Handle());
    if (old)
        xmlFreeNode(old);
}
