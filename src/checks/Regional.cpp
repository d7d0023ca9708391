// SPDX-License-Identifier: EUPL-1.2
#include "Regional.h"

namespace {

struct Separators
{
    QChar decimal;
    QChar thousands;
};

Separators &Current()
{
    // Never the machine's locale: an English or C one would write "0.35"
    // where the registry expects "0,35".
    static Separators separators{Regional::kDecimalEspanol, Regional::kMilesEspanol};
    return separators;
}

} // namespace

namespace Regional {

QChar DecimalSeparator()
{
    return Current().decimal;
}

QChar ThousandSeparator()
{
    return Current().thousands;
}

void SetSeparators(QChar decimal, QChar thousands)
{
    Current() = Separators{decimal, thousands};
}

ScopedSeparators::ScopedSeparators(QChar decimal, QChar thousands)
    : _decimal(DecimalSeparator()), _thousands(ThousandSeparator())
{
    SetSeparators(decimal, thousands);
}

ScopedSeparators::~ScopedSeparators()
{
    SetSeparators(_decimal, _thousands);
}

} // namespace Regional
