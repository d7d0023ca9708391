// SPDX-License-Identifier: EUPL-1.2
#include "NombreFichero.h"

#include <QStringView>

#include <algorithm>

namespace {

constexpr char16_t kProhibidos[] = u"<>:\"/\\|?*";

// Windows's device names, taken as such whatever follows their first full
// stop; a superscript digit counts as a digit there.
constexpr const char16_t *kDispositivos[] = {u"CON", u"PRN", u"AUX", u"NUL"};
constexpr const char16_t *kPuertos[] = {u"COM", u"LPT"};
constexpr char16_t kDigitos[] = u"123456789\u00B9\u00B2\u00B3";

bool EsProhibido(QChar c)
{
    return c.category() == QChar::Other_Control || QStringView(kProhibidos).contains(c);
}

bool EsDispositivo(QStringView base)
{
    for (const char16_t *d : kDispositivos)
        if (base.compare(QStringView(d), Qt::CaseInsensitive) == 0)
            return true;
    for (const char16_t *p : kPuertos)
        if (base.size() == 4 && base.first(3).compare(QStringView(p), Qt::CaseInsensitive) == 0 &&
            QStringView(kDigitos).contains(base.at(3)))
            return true;
    return false;
}

// How many bytes a character takes in UTF-8; a surrogate pair is one character of 4.
qsizetype BytesUtf8(QChar c)
{
    if (c.unicode() < 0x80)
        return 1;
    if (c.unicode() < 0x800)
        return 2;
    return c.isHighSurrogate() ? 4 : 3;
}

// The longest beginning of nombre within kMaxBytesNombre bytes, whole characters only.
QString Recortado(const QString &nombre)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < nombre.size()) {
        const qsizetype ancho = nombre.at(i).isHighSurrogate() && i + 1 < nombre.size() ? 2 : 1;
        bytes += BytesUtf8(nombre.at(i));
        if (bytes > kMaxBytesNombre)
            break;
        i += ancho;
    }
    return nombre.left(i);
}

void QuitarPuntosYBlancosFinales(QString &nombre)
{
    while (!nombre.isEmpty() && (nombre.back() == u'.' || nombre.back() == u' '))
        nombre.chop(1);
}

} // namespace

QString NombreFicheroPortable(const QString &nombre, const QString &extension)
{
    QString base = nombre;
    std::replace_if(base.begin(), base.end(), EsProhibido, QChar(u'_'));
    // The device is the part before the first full stop, blanks after it aside.
    QStringView dispositivo = QStringView(base).first(base.contains(u'.') ? base.indexOf(u'.') : base.size());
    while (dispositivo.endsWith(u' '))
        dispositivo.chop(1);
    if (EsDispositivo(dispositivo))
        base.insert(dispositivo.size(), u'_');
    base = Recortado(base);
    QString completo = base + extension;
    QuitarPuntosYBlancosFinales(completo);
    if (base.trimmed().isEmpty() || completo.isEmpty())
        return QStringLiteral("Solicitud") + extension;
    return completo;
}
