// SPDX-License-Identifier: EUPL-1.2
#include "Totales.h"

#include <limits>

namespace {

// The width of the printed number fields ("%9.0n").
constexpr int kAnchoCampo = 9;

} // namespace

std::optional<Currency> SumaExacta(std::span<const Currency> importes)
{
    // Wide enough for any sum the program makes: a partial sum may leave the
    // range of an amount and come back.
    __extension__ typedef __int128 TSuma;
    TSuma suma = 0;
    for (const Currency importe : importes)
        suma += importe.Raw();
    if (suma > std::numeric_limits<int64_t>::max() || suma < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return Currency::FromRaw(int64_t(suma));
}

std::optional<Currency> Multiplicado(Currency importe, int64_t factor)
{
    int64_t raw = 0;
    if (__builtin_mul_overflow(importe.Raw(), factor, &raw))
        return std::nullopt;
    return Currency::FromRaw(raw);
}

QString MarcaDesbordamiento()
{
    return QString(kAnchoCampo, u'#');
}

QString FormatoOMarca(const std::optional<Currency> &cifra, QString (Currency::*formato)() const)
{
    return cifra ? ((*cifra).*formato)() : MarcaDesbordamiento();
}
