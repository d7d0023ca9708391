// SPDX-License-Identifier: EUPL-1.2
#include "Bloques.h"

#include "ZovRecords.h"

QString Marca(bool marcada)
{
    return marcada ? QStringLiteral("X") : QStringLiteral(" ");
}

namespace {

// A label of an address and the field it prints: the fill step and the lines
// take the name from here, so the two cannot drift apart.
struct TEtiquetaDireccion
{
    const char *nombre;
    // A pointer to member: `d.*campo` reads that field from whichever address is passed in.
    QString TDireccion::*campo;
};
constexpr TEtiquetaDireccion kDomicilio{"qrDomicilio", &TDireccion::Domicilio};
constexpr TEtiquetaDireccion kLocalidad{"qrLocalidad", &TDireccion::Localidad};
constexpr TEtiquetaDireccion kCPostal{"qrCPostal", &TDireccion::CPOSTAL};
constexpr TEtiquetaDireccion kProvincia{"qrProvincia", &TDireccion::Provincia};
constexpr TEtiquetaDireccion kTelefono{"qrTelefono", &TDireccion::Telefono};
constexpr TEtiquetaDireccion kFax{"qrFax", &TDireccion::FAX};
constexpr TEtiquetaDireccion kEMail{"qrEMail", &TDireccion::eMail};
// The fill step walks this array, so each of the seven labels is set on every fill.
constexpr const TEtiquetaDireccion *kDireccion[] = {&kDomicilio, &kLocalidad, &kCPostal, &kProvincia,
                                                    &kTelefono,  &kFax,       &kEMail};

QString Nombre(const TEtiquetaDireccion &etiqueta, const QString &sufijo)
{
    // With sufijo "2", kCPostal gives the name "qrCPostal2"; an empty sufijo leaves the bare name.
    return QLatin1String(etiqueta.nombre) + sufijo;
}

} // namespace

void RellenarDireccion(TEtiquetas &e, const TDireccion &d, const QString &sufijo)
{
    // Assigning into the map replaces the text of a label already filled under the same name.
    for (const TEtiquetaDireccion *etiqueta : kDireccion)
        e[Nombre(*etiqueta, sufijo)] = d.*(etiqueta->campo);
}

QList<TLinea> LineasDireccion(const QString &rotuloDomicilio, const QString &sufijo)
{
    // The first line is a single cell of full width. In each of the other two lines the fractions
    // add up to 1.0 (0.44 + 0.14 + 0.42 and 0.3 + 0.28 + 0.42).
    return {
        {{TCelda::Campo, rotuloDomicilio, Nombre(kDomicilio, sufijo), 1.0}},
        {Campo(u"LOCALIDAD:", Nombre(kLocalidad, sufijo), 0.44), Campo(u"CP:", Nombre(kCPostal, sufijo), 0.14),
         Campo(u"PROVINCIA:", Nombre(kProvincia, sufijo), 0.42)},
        {Campo(u"TELÉFONO:", Nombre(kTelefono, sufijo), 0.3), Campo(u"FAX:", Nombre(kFax, sufijo), 0.28),
         Campo(u"C. ELECTRÓNICO:", Nombre(kEMail, sufijo), 0.42)},
    };
}

TCelda Campo(const char16_t *rotulo, const QString &etiqueta, qreal ancho)
{
    // The label must be a null-terminated UTF-16 literal such as u"CP:".
    return {TCelda::Campo, QString::fromUtf16(rotulo), etiqueta, ancho};
}

TCelda Marcada(const char16_t *rotulo, const QString &etiqueta, qreal ancho)
{
    return {TCelda::Marca, QString::fromUtf16(rotulo), etiqueta, ancho};
}

TCelda Nota(const char16_t *texto)
{
    // A note prints no value, so it has no label name, and it spans the whole line.
    return {TCelda::Nota, QString::fromUtf16(texto), {}, 1.0};
}
