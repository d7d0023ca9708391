// SPDX-License-Identifier: EUPL-1.2
// Currency: exact parsing under either separator, the shortest written form.
#include "Currency.h"
#include "Regional.h"

#include <gtest/gtest.h>

#include <limits>

// One raw unit is a ten-thousandth of the currency unit. So 12345000 raw is 1234,5000, written
// "1234,5" once the trailing zeros are dropped, and 1000000 raw is exactly 100, written with no
// separator at all.
TEST(Currency, ShortTextUsesTheRegionalSeparatorAndDropsTrailingZeros)
{
    struct Case
    {
        int64_t raw;
        const char *comma;
        const char *point;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {1000000, "100", "100"},
        {12345000, "1234,5", "1234.5"},
        {1, "0,0001", "0.0001"},
        {-1, "-0,0001", "-0.0001"},
        {-12345678, "-1234,5678", "-1234.5678"},
        {std::numeric_limits<int64_t>::max(), "922337203685477,5807", "922337203685477.5807"},
        {std::numeric_limits<int64_t>::min(), "-922337203685477,5808", "-922337203685477.5808"},
    };
    for (const Case &c : cases) {
        {
            // The first argument is the decimal separator and the second the grouping one. The
            // inner braces end the comma setting before the point setting is made.
            Regional::ScopedSeparators comma(u',', u'.');
            EXPECT_EQ(Currency::FromRaw(c.raw).ToShortText(), QString::fromLatin1(c.comma));
        }
        Regional::ScopedSeparators point(u'.', u',');
        EXPECT_EQ(Currency::FromRaw(c.raw).ToShortText(), QString::fromLatin1(c.point));
    }
}

// A huge exponent fails only when the value would overflow: 1E99999999 gives nothing, while
// 0E99999999 and 1E-99999999 give zero. -922337203685477,58075 rounds to the minimum instead of
// failing, and one unit past either end is refused.
TEST(Currency, ParseAcceptsEitherSeparatorWhateverTheRegionalSetting)
{
    struct Case
    {
        const char *text;
        std::optional<int64_t> raw;
    };
    // Surrounding spaces and a leading sign are allowed, an upper-case E exponent is read and a
    // lower-case one is not. Digits past the fourth decimal round half away from zero: 0,00005
    // gives 1 raw and 0,00004 gives 0. Text with both separators, an inner space, or only a sign
    // gives no value.
    const Case cases[] = {
        {"12,5", 125000},
        {"12.5", 125000},
        {" -7 ", -70000},
        {"+3", 30000},
        {"0,00005", 1},
        {"-0,00005", -1},
        {"0,00004", 0},
        {"1E3", 10000000},
        {"1,5E-2", 150},
        {",5", 5000},
        {"5,", 50000},
        {"100", 1000000},
        {"1.234,5", {}},
        {"1e3", {}},
        {"", {}},
        {"-", {}},
        {"abc", {}},
        {"12 5", {}},
        {"922337203685477,5807", std::numeric_limits<int64_t>::max()},
        {"922337203685478", {}},
        {"1E99999999", {}},
        {"0E99999999", 0},
        {"1E-99999999", 0},
        // The smallest amount has no positive twin.
        {"-922337203685477,5808", std::numeric_limits<int64_t>::min()},
        {"-922337203685477,58075", std::numeric_limits<int64_t>::min()},
        {"-922337203685477,5809", {}},
        {"922337203685477,5808", {}},
    };
    // Each case runs under both regional settings, so a result that changed with the setting would
    // fail one of the two passes.
    for (const QChar decimal : {QChar(u','), QChar(u'.')}) {
        Regional::ScopedSeparators separators(decimal, decimal == u',' ? QChar(u'.') : QChar(u','));
        for (const Case &c : cases) {
            const std::optional<Currency> value = Currency::Parse(QString::fromLatin1(c.text));
            // ASSERT ends the test on a mismatch, before *c.raw could be read from an empty
            // optional.
            ASSERT_EQ(value.has_value(), c.raw.has_value()) << c.text;
            if (value) {
                EXPECT_EQ(value->Raw(), *c.raw) << c.text;
            }
        }
    }
}

TEST(Currency, WrittenTextReadsBackExactly)
{
    // One setting is enough here because Parse accepts either separator. The extremes show that
    // the shortest text keeps every digit.
    Regional::ScopedSeparators comma(u',', u'.');
    for (const int64_t raw : {int64_t(0), int64_t(1), int64_t(-9999), int64_t(123456789012345), int64_t(-5),
                              std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()})
        EXPECT_EQ(Currency::Parse(Currency::FromRaw(raw).ToShortText())->Raw(), raw);
}

// 12345675000 raw is 1234567,5, which rounds to 1234568 and is grouped in threes with the given
// separator. -15000 is -1,5 and goes to -2, while ±4999 stays below one half and gives 0.
TEST(Currency, GroupedUnitsRoundHalfAwayFromZero)
{
    EXPECT_EQ(Currency::FromRaw(12345675000).ToGroupedUnits(u'.'), QStringLiteral("1.234.568"));
    EXPECT_EQ(Currency::FromRaw(-15000).ToGroupedUnits(u'.'), QStringLiteral("-2"));
    EXPECT_EQ(Currency::FromRaw(4999).ToGroupedUnits(u'.'), QStringLiteral("0"));
    EXPECT_EQ(Currency::FromRaw(-4999).ToGroupedUnits(u'.'), QStringLiteral("0"));
    EXPECT_EQ(Currency::FromInt(999).ToGroupedUnits(u'.'), QStringLiteral("999"));
}

TEST(Currency, PrintedFormatsGroupRoundAndPadToNineCharacters)
{
    Regional::ScopedSeparators spanish(u',', u'.');
    struct Case
    {
        int64_t raw;
        const char16_t *number;    // "%9.0n"
        const char16_t *money;     // "%9.0m"
        const char16_t *thousands; // thousands of euros, printed in euros
    };
    // Traced from the cases, 124000 raw is 12,4 and prints as 12, right-aligned in nine
    // characters. The money form fits the number in seven characters and appends " €", and wider
    // values are not cut. The thousands form shows the rounded units times a thousand, padded to
    // fourteen characters, but anything that rounds to zero or below prints just 0€.
    const Case cases[] = {
        {124000, u"       12", u"     12 €", u"       12.000€"},
        {1000000, u"      100", u"    100 €", u"      100.000€"},
        {376000, u"       38", u"     38 €", u"       38.000€"},
        {2500000, u"      250", u"    250 €", u"      250.000€"},
        {125000000, u"   12.500", u" 12.500 €", u"   12.500.000€"},
        {15000000000, u"1.500.000", u"1.500.000 €", u"1.500.000.000€"},
        {0, u"        0", u"      0 €", u"0€"},
        {4000, u"        0", u"      0 €", u"0€"},
        {4999, u"        0", u"      0 €", u"0€"},
        {5000, u"        1", u"      1 €", u"        1.000€"},
        {6000, u"        1", u"      1 €", u"        1.000€"},
        {-4000, u"        0", u"      0 €", u"0€"},
        {-30000, u"       -3", u"     -3 €", u"0€"},
        {-12345670000, u"-1.234.567", u"-1.234.567 €", u"0€"},
    };
    for (const Case &c : cases) {
        const Currency value = Currency::FromRaw(c.raw);
        EXPECT_EQ(value.ToNumberField(), QString::fromUtf16(c.number)) << c.raw;
        EXPECT_EQ(value.ToMoneyField(), QString::fromUtf16(c.money)) << c.raw;
        EXPECT_EQ(value.ToThousandsOfEuros(), QString::fromUtf16(c.thousands)) << c.raw;
    }
}

TEST(Currency, SumsAndDifferencesHoldAtTheLimits)
{
    constexpr auto kMax = std::numeric_limits<int64_t>::max();
    constexpr auto kMin = std::numeric_limits<int64_t>::min();
    struct Case
    {
        int64_t a;
        int64_t b;
        int64_t sum;
        int64_t difference;
    };
    // Results past either end stop at the limit instead of wrapping: kMax + 1 stays kMax and 100 -
    // kMin stays kMax. Yet -1 - kMax is exactly kMin and kMax + kMin is exactly -1, so clamping
    // must happen only on real overflow.
    const Case cases[] = {
        {1000000, 250000, 1250000, 750000},
        {1000000, kMin, kMin + 1000000, kMax}, // 100 minus the smallest amount
        {kMax, 1, kMax, kMax - 1},
        {kMax, kMax, kMax, 0},
        {kMin, -1, kMin, kMin + 1},
        {kMin, kMin, kMin, 0},
        {-1, kMax, kMax - 1, kMin},
        {-2, kMax, kMax - 2, kMin},
        {0, kMin, kMin, kMax},
        {kMax, kMin, -1, kMax},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " y " << c.b);
        const Currency a = Currency::FromRaw(c.a);
        const Currency b = Currency::FromRaw(c.b);
        EXPECT_EQ((a + b).Raw(), c.sum);
        EXPECT_EQ((a - b).Raw(), c.difference);
        // The compound += is checked on its own, since it must give the same clamped sum as +.
        Currency total = a;
        total += b;
        EXPECT_EQ(total.Raw(), c.sum);
    }
}
