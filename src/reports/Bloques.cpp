// SPDX-License-Identifier: EUPL-1.2
#include "Bloques.h"

#include "ZovRecords.h"

QString Marca(bool marcada)
{
    return marcada ? QStringLiteral("X") : QStringLiteral(" ");
}

void RellenarDireccion(TEtiquetas &e, const TDireccion &d, const QString &sufijo)
{
    const std::pair<const char *, const QString *> campos[] = {
        {"qrDomicilio", &d.Domicilio}, {"qrLocalidad", &d.Localidad}, {"qrCPostal", &d.CPOSTAL},
        {"qrProvincia", &d.Provincia}, {"qrTelefono", &d.Telefono},   {"qrFax", &d.FAX},
        {"qrEMail", &d.eMail},
    };
    for (const auto &[etiqueta, valor] : campos)
        e[QLatin1String(etiqueta) + sufijo] = *valor;
}

QList<TLinea> LineasDireccion(const QString &rotuloDomicilio, const QString &sufijo)
{
    const auto etiqueta = [&](const char *nombre) { return QLatin1String(nombre) + sufijo; };
    return {
        {{TCelda::Campo, rotuloDomicilio, etiqueta("qrDomicilio"), 1.0}},
        {Campo(u"LOCALIDAD:", etiqueta("qrLocalidad"), 0.44), Campo(u"CP:", etiqueta("qrCPostal"), 0.14),
         Campo(u"PROVINCIA:", etiqueta("qrProvincia"), 0.42)},
        {Campo(u"TELÉFONO:", etiqueta("qrTelefono"), 0.3), Campo(u"FAX:", etiqueta("qrFax"), 0.28),
         Campo(u"C. ELECTRÓNICO:", etiqueta("qrEMail"), 0.42)},
    };
}

TCelda Campo(const char16_t *rotulo, const QString &etiqueta, qreal ancho)
{
    return {TCelda::Campo, QString::fromUtf16(rotulo), etiqueta, ancho};
}

TCelda Marcada(const char16_t *rotulo, const QString &etiqueta, qreal ancho)
{
    return {TCelda::Marca, QString::fromUtf16(rotulo), etiqueta, ancho};
}

TCelda Nota(const char16_t *texto)
{
    return {TCelda::Nota, QString::fromUtf16(texto), {}, 1.0};
}
