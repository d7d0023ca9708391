// SPDX-License-Identifier: EUPL-1.2
#include "Cp1252.h"

#include <gtest/gtest.h>

namespace {

// All 256 byte values, from 0 to 255 in order.
QByteArray AllBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// Each byte must decode to exactly one character and encode back to the same byte. Restrict must
// leave the decoded text unchanged, because every character in it belongs to the code page.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    const QByteArray bytes = AllBytes();
    const QString text = Cp1252::FromBytes(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Cp1252::ToBytes(text), bytes);
    EXPECT_EQ(Cp1252::Restrict(text), text);
}

// These cases check both directions at once: the first byte of the high block is the euro sign,
// and 0x81 has no character of its own and comes back as U+0081.
TEST(Cp1252, HighBlockMapsToItsCharacters)
{
    const struct
    {
        unsigned char byte;
        char16_t unicode;
    } casos[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0xA0, 0x00A0},
                 {0xE1, 0x00E1}, {0xF1, 0x00F1}, {0xFF, 0x00FF}, {0x7F, 0x007F}};
    for (const auto &c : casos) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(Cp1252::FromBytes(byte), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(Cp1252::ToBytes(QString(QChar(c.unicode))), byte) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // U+1F600 is one character in two UTF-16 units: it becomes one "?".
    const QString text = QStringLiteral("a\u0100€\u20AD\U0001F600b");
    // Here the euro sign encodes to byte 0x80. U+0100 and U+20AD each become one "?", and so does
    // the surrogate pair.
    EXPECT_EQ(Cp1252::ToBytes(text), QByteArray("a?\x80??b"));
    EXPECT_EQ(Cp1252::Restrict(text), QStringLiteral("a?€??b"));
    EXPECT_FALSE(Cp1252::Has(QChar(0x0100)));
    EXPECT_TRUE(Cp1252::Has(QChar(0x20AC)));
}

TEST(Cp1252, ReplacedCharactersAreCountedAndTold)
{
    const struct
    {
        QString text;
        qsizetype replaced;
    } casos[] = {{QStringLiteral("Cañón «€»"), 0},
                 {QStringLiteral("a\u0100€\u20AD\U0001F600b"), 3},
                 {QStringLiteral("\U0001F600"), 1},
                 {QString(), 0}};
    // The counter starts at 5 to show that Restrict adds to it rather than resetting it: 5 + 0 + 3
    // + 1 + 0 = 9.
    qsizetype total = 5; // counts add to what was there
    for (const auto &c : casos) {
        qsizetype replaced = 0;
        EXPECT_EQ(Cp1252::Restrict(c.text, replaced), Cp1252::Restrict(c.text));
        EXPECT_EQ(replaced, c.replaced) << c.text.toStdString();
        Cp1252::Restrict(c.text, total);
    }
    EXPECT_EQ(total, 9);
    // The notice uses the singular for one character and the plural otherwise.
    EXPECT_EQ(Cp1252::ReplacedNotice(1),
              QStringLiteral("1 carácter del fichero no cabe en Windows-1252 y se ha sustituido por «?»."));
    EXPECT_EQ(Cp1252::ReplacedNotice(4),
              QStringLiteral("4 caracteres del fichero no caben en Windows-1252 y se han sustituido por «?»."));
}

TEST(Cp1252, UpperAsciiTouchesOnlyAToZ)
{
    // Only a to z change: ñ, á and the ASCII neighbours {, ` and @ stay as they are.
    EXPECT_EQ(Cp1252::UpperAscii(QStringLiteral("azñá{`@ AZ")), QStringLiteral("AZñá{`@ AZ"));
}

TEST(Cp1252, IsPlainAsciiStopsBelow127)
{
    EXPECT_TRUE(Cp1252::IsPlainAscii(QStringLiteral("ACME Solicitud_2024 ~")));
    // DEL (0x7F) already fails, so only codes below 127 count as plain ASCII.
    EXPECT_FALSE(Cp1252::IsPlainAscii(QStringLiteral("\x7f")));
    EXPECT_FALSE(Cp1252::IsPlainAscii(QStringLiteral("Cañón")));
}

TEST(Cp1252, TrimRemovesCodesUpTo32AtBothEnds)
{
    // Every code from 1 to 32 is stripped at both ends, but a tab inside the text is kept.
    EXPECT_EQ(Cp1252::Trim(QStringLiteral("\x01\t a\tb \r\n\x1f")), QStringLiteral("a\tb"));
    // DEL and the no-break space are above 32, so they survive at the ends.
    EXPECT_EQ(Cp1252::Trim(QStringLiteral("\x7f x \u00A0")), QStringLiteral("\x7f x \u00A0"));
    EXPECT_EQ(Cp1252::Trim(QStringLiteral(" \t\n ")), QString());
}

} // namespace
