// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Amounts and percentages: a signed 64-bit count of ten-thousandths, so that
// sums are exact and 100 % is held as 1,000,000.

#include <QString>

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

class Currency
{
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw) { return Currency(raw); }
    static constexpr Currency FromInt(int64_t units) { return Currency(units * Scale); }

    constexpr int64_t Raw() const { return _raw; }
    constexpr bool IsZero() const { return _raw == 0; }

    // Sums and differences are exact, and held at the largest or smallest value
    // where they would overflow: amounts come from files, which may hold any.
    constexpr Currency operator+(Currency other) const
    {
        int64_t raw = 0;
        return __builtin_add_overflow(_raw, other._raw, &raw) ? Limit(other._raw > 0) : Currency(raw);
    }
    constexpr Currency operator-(Currency other) const
    {
        int64_t raw = 0;
        return __builtin_sub_overflow(_raw, other._raw, &raw) ? Limit(other._raw < 0) : Currency(raw);
    }
    constexpr Currency &operator+=(Currency other) { return *this = *this + other; }
    constexpr auto operator<=>(const Currency &) const = default;

    // The shortest fixed form: no grouping, the regional decimal separator and one
    // to four decimals only when the fraction is not zero ("100", "1234,5", "-0,0001").
    QString ToShortText() const;

    // Rounded to whole units (half away from zero), grouped with the given separator:
    // the "%9.0n" style of the printed forms ("1.234.567").
    QString ToGroupedUnits(QChar thousands) const;

    // The number formats of the printed forms, grouped with the regional thousands
    // separator and right-aligned in at least nine characters:
    // "%9.0n", the whole number ("       12", "1.234.567", "       -3");
    QString ToNumberField() const;
    // "%9.0m", the whole amount of euros with the euro sign after it ("1.500.000 €");
    QString ToMoneyField() const;
    // an amount held in thousands of euros, printed in euros: the "%9.0n" form
    // followed by ".000€" ("      250.000€"), or "0€" when it rounds below 1.
    QString ToThousandsOfEuros() const;

    // Reads a decimal number: optional blanks, an optional sign, digits with at
    // most one decimal separator ("," or "." alike, whatever the regional
    // setting), an optional exponent "E"; rounded half away from zero to four
    // decimals. No grouping. Nothing when the text is no number or out of range.
    static std::optional<Currency> Parse(const QString &text);

    // Whether the text, read as Parse reads it but at any size and with the
    // exponent written "E" or "e", is a number other than 0; nothing when it is
    // no number. "0,00001" and "1e30" are numbers other than 0.
    static std::optional<bool> IsNonZeroNumber(const QString &text);

private:
    constexpr explicit Currency(int64_t raw) : _raw(raw) {}
    static constexpr Currency Limit(bool largest)
    {
        return Currency(largest ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
    }
    int64_t _raw = 0;
};
