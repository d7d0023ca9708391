// SPDX-License-Identifier: EUPL-1.2
// Figures computed from amounts: exact, or the overflow mark past the range.
#include "Regional.h"
#include "Totales.h"

#include <gtest/gtest.h>

#include <QList>

#include <limits>

namespace {

// kMax and kMin are the raw bounds of a 64-bit amount, so the cases below probe one step on either
// side of the range.
constexpr auto kMax = std::numeric_limits<int64_t>::max();
constexpr auto kMin = std::numeric_limits<int64_t>::min();

} // namespace

TEST(Totales, AnExactSumOrNothingPastTheRange)
{
    struct Case
    {
        const char *label;
        QList<int64_t> values;
        std::optional<int64_t> sum;
    };
    // Only the final total decides. {kMax, 1, -1} passes beyond kMax and comes back to give kMax,
    // and {kMax, kMax, kMin, kMin} gives -2. Six times kMax / 5 ends past kMax, so it gives
    // nullopt. An empty list sums to 0.
    const Case cases[] = {
        {"none", {}, 0},
        {"within", {1000000, 2500000, -500000}, 3000000},
        {"the largest", {kMax, 0}, kMax},
        {"past the largest", {kMax, 1}, std::nullopt},
        {"past the smallest", {kMin, -1}, std::nullopt},
        {"out and back", {kMax, 1, -1}, kMax},
        {"two largest and two smallest", {kMax, kMax, kMin, kMin}, -2},
        {"six large expenses", QList<int64_t>(6, kMax / 5), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QList<Currency> values;
        for (const int64_t raw : c.values)
            values.append(Currency::FromRaw(raw));
        const std::optional<Currency> sum = SumaExacta(values);
        // ASSERT stops this case when the presence differs, so the dereference of c.sum below only
        // runs when both have a value.
        ASSERT_EQ(sum.has_value(), c.sum.has_value());
        if (sum) {
            EXPECT_EQ(sum->Raw(), *c.sum);
        }
    }
}

TEST(Totales, AProductOrNothingPastTheRange)
{
    EXPECT_EQ(Multiplicado(Currency::FromInt(1500), 1000), Currency::FromInt(1500000));
    EXPECT_EQ(Multiplicado(Currency::FromInt(-3), 1000), Currency::FromInt(-3000));
    // kMax / 1000 times 1000 is the largest product that fits. One raw step above that operand, or
    // one below kMin / 1000, must give nullopt.
    EXPECT_EQ(Multiplicado(Currency::FromRaw(kMax / 1000), 1000), Currency::FromRaw(kMax / 1000 * 1000));
    for (const int64_t raw : {kMax / 1000 + 1, kMin / 1000 - 1, kMax, kMin})
        EXPECT_EQ(Multiplicado(Currency::FromRaw(raw), 1000), std::nullopt) << raw;
}

TEST(Totales, AFigurePastTheRangeShowsAMarkThatIsNoAmount)
{
    // Comma decimal and point thousands hold for this scope, which is why 1234 is expected as
    // "1.234".
    Regional::ScopedSeparators spanish(u',', u'.');
    const QString mark = MarcaDesbordamiento();
    EXPECT_EQ(mark, QStringLiteral("#########"));
    // The mark must not parse as an amount, so an overflow shown on screen can never be read back
    // as a figure.
    EXPECT_FALSE(Currency::Parse(mark).has_value());
    EXPECT_EQ(FormatoOMarca(std::nullopt, &Currency::ToThousandsOfEuros), mark);
    EXPECT_EQ(FormatoOMarca(Currency::FromInt(1234), &Currency::ToNumberField), QStringLiteral("    1.234"));
    EXPECT_EQ(FormatoOMarca(Currency::FromInt(250), &Currency::ToThousandsOfEuros), QStringLiteral("      250.000€"));
}
