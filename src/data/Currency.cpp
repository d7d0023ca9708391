// SPDX-License-Identifier: EUPL-1.2
#include "Currency.h"

#include "Regional.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace {

constexpr int kDecimals = 4;
constexpr int kFieldWidth = 9;

// Held on the stack: the reader parses thousands of numbers.
using TDigits = QVarLengthArray<QChar, 32>;

struct DecimalText
{
    bool negative = false;
    TDigits digits;     // every digit, integer and fraction part together
    int pointShift = 0; // the value is digits * 10^pointShift
};

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads an optional exponent "E[+-]digits" from position i; false when malformed.
bool ReadExponent(const QString &s, qsizetype &i, int &exponent)
{
    if (i >= s.size() || s.at(i) != u'E')
        return true;
    ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        negative = s.at(i++) == u'-';
    const qsizetype start = i;
    long value = 0;
    while (i < s.size() && IsDigit(s.at(i))) {
        value = std::min(value * 10 + (s.at(i).unicode() - u'0'), 100000L);
        ++i;
    }
    if (i == start)
        return false;
    exponent = int(negative ? -value : value);
    return true;
}

std::optional<DecimalText> Split(const QString &raw)
{
    const QString s = raw.trimmed();
    DecimalText d;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        d.negative = s.at(i++) == u'-';
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (IsDigit(c)) {
            d.digits.append(c);
            if (point)
                --d.pointShift;
        } else if ((c == u',' || c == u'.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (d.digits.isEmpty() || !ReadExponent(s, i, exponent) || i != s.size())
        return std::nullopt;
    d.pointShift += exponent;
    return d;
}

// digits * 10^(shift) rounded half away from zero to an integer; nothing when
// it exceeds limit.
std::optional<uint64_t> ScaleDigits(const TDigits &digits, int shift, uint64_t limit)
{
    uint64_t value = 0;
    const qsizetype kept = digits.size() + std::min(shift, 0);
    for (qsizetype i = 0; i < kept; ++i) {
        const unsigned digit = digits.at(i).unicode() - u'0';
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    for (int i = 0; i < shift; ++i) {
        if (value > limit / 10)
            return std::nullopt;
        value *= 10;
    }
    if (kept >= 0 && kept < digits.size() && digits.at(kept) >= u'5') {
        if (value == limit)
            return std::nullopt;
        ++value;
    }
    return value;
}

} // namespace

std::optional<Currency> Currency::Parse(const QString &text)
{
    const std::optional<DecimalText> d = Split(text);
    if (!d)
        return std::nullopt;
    // A negative amount reaches one step further: the smallest one has no positive twin.
    constexpr auto kMax = uint64_t(std::numeric_limits<int64_t>::max());
    const std::optional<uint64_t> magnitude =
        ScaleDigits(d->digits, d->pointShift + kDecimals, d->negative ? kMax + 1 : kMax);
    if (!magnitude)
        return std::nullopt;
    // Modulo 2^64, so that 2^63 negated is the smallest amount.
    return Currency::FromRaw(int64_t(d->negative ? uint64_t(0) - *magnitude : *magnitude));
}

std::optional<bool> Currency::IsNonZeroNumber(const QString &text)
{
    // Upper case so that an exponent may be written "e" as well as "E".
    const std::optional<DecimalText> d = Split(text.toUpper());
    if (!d)
        return std::nullopt;
    return std::any_of(d->digits.cbegin(), d->digits.cend(), [](QChar c) { return c != u'0'; });
}

// Digits composed in a small buffer and one string made of them: a document
// writes thousands of amounts.
QString Currency::ToShortText() const
{
    const bool negative = _raw < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(_raw) : uint64_t(_raw);
    char units[24];
    char *end = units;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, std::end(units), magnitude / Scale).ptr;
    char fraction[kDecimals];
    uint64_t rest = magnitude % Scale;
    for (int i = kDecimals; i-- > 0; rest /= 10)
        fraction[i] = char('0' + rest % 10);
    qsizetype decimals = kDecimals;
    while (decimals > 0 && fraction[decimals - 1] == '0')
        --decimals;

    QString text;
    text.reserve(qsizetype(end - units) + 1 + decimals);
    text.append(QLatin1StringView(units, end));
    if (decimals > 0)
        text.append(Regional::DecimalSeparator()).append(QLatin1StringView(fraction, decimals));
    return text;
}

QString Currency::ToGroupedUnits(QChar thousands) const
{
    const bool negative = _raw < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(_raw) : uint64_t(_raw);
    const uint64_t units = (magnitude + Scale / 2) / Scale;
    QString digits = QString::number(units);
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, thousands);
    return negative && units != 0 ? u'-' + digits : digits;
}

QString Currency::ToNumberField() const
{
    return ToGroupedUnits(Regional::ThousandSeparator()).rightJustified(kFieldWidth, u' ');
}

QString Currency::ToMoneyField() const
{
    return (ToGroupedUnits(Regional::ThousandSeparator()) + QStringLiteral(" €")).rightJustified(kFieldWidth, u' ');
}

QString Currency::ToThousandsOfEuros() const
{
    // Whole thousands below 1 (zero, a fraction under one half, a negative
    // amount) print as no euros at all.
    if (_raw < Scale / 2)
        return QStringLiteral("0€");
    return ToNumberField() + Regional::ThousandSeparator() + QStringLiteral("000€");
}
