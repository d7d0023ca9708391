// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Figures the program computes from amounts (a column's total, a business
// figure in euros from one in thousands): exact, or nothing when they are past
// the range of an amount. Such a figure shows as the overflow mark, never as
// a wrapped value nor as the largest amount, which would read as real ones.

#include "Currency.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// The exact sum, whatever the order of the amounts; nothing past the range.
std::optional<Currency> SumaExacta(std::span<const Currency> importes);
// The amount times factor; nothing past the range.
std::optional<Currency> Multiplicado(Currency importe, int64_t factor);

// What stands for a figure past the range in the printed forms and the page
// totals: a run of "#" as wide as a number field, as spreadsheets show a
// number that does not fit. It holds no digit: no reader takes it for an amount.
QString MarcaDesbordamiento();
// The figure in one of the formats of the printed forms (Currency::ToNumberField,
// ...), or the overflow mark.
QString FormatoOMarca(const std::optional<Currency> &cifra, QString (Currency::*formato)() const);
