// SPDX-License-Identifier: EUPL-1.2
#include "LeerFecha.h"
#include "Regional.h"
#include "UAuxiliar.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// The value is clamped into the closed range, and both limits themselves pass unchanged.
TEST(ControlRango, ClampsToTheLimits)
{
    const struct
    {
        qint32 valor, minimo, maximo, esperado;
    } casos[] = {{150, 0, 100, 100}, {-5, 0, 100, 0}, {42, 0, 100, 42}, {0, 0, 100, 0}, {100, 0, 100, 100}};
    for (const auto &c : casos)
        EXPECT_EQ(ControlRango(c.valor, c.minimo, c.maximo), c.esperado) << c.valor;
}

TEST(ControlRango, MinimumWinsWhenTheLimitsCross)
{
    // Both tests look at the value itself, so the minimum is applied last.
    EXPECT_EQ(ControlRango(50, 60, 40), 60);
    // 70 is above 40, so it becomes 40; 70 is not below 60, so the result stays 40.
    EXPECT_EQ(ControlRango(70, 60, 40), 40);
}

TEST(EstaVacio, TrimsControlCharactersAndBlanks)
{
    EXPECT_TRUE(EstaVacio(QString()));
    EXPECT_TRUE(EstaVacio(QStringLiteral("   ")));
    // Tab, CR, LF and code 1 are trimmed like blanks.
    EXPECT_TRUE(EstaVacio(QStringLiteral("\t\r\n\x01")));
    EXPECT_FALSE(EstaVacio(QStringLiteral("0")));
    EXPECT_FALSE(EstaVacio(QStringLiteral(" \u00A0 "))); // a no-break space is a character
}

// Each text is checked under both separator pairs. A thousands separator never makes a number:
// "1.234" passes only where "." is the decimal. Only a capital E introduces an exponent. Blanks
// around the text are accepted, but a blank inside is not.
TEST(EsNumero, FollowsTheRegionalDecimalSeparator)
{
    const struct
    {
        const char *texto;
        bool conComa;  // decimal ",", thousands "."
        bool conPunto; // decimal ".", thousands ","
    } casos[] = {
        {"12,5", true, false},    {"12.5", false, true},    {"1.234,5", false, false}, {"1,234.5", false, false},
        {"1.234", false, true},   {"1,234", true, false},   {"1e5", false, false},     {"1E5", true, true},
        {"-1,5E-3", true, false}, {"-1.5E+3", false, true}, {"-7", true, true},        {"+7", true, true},
        {" 42 ", true, true},     {"", false, false},       {"   ", false, false},     {"+", false, false},
        {"-", false, false},      {",", false, false},      {".", false, false},       {"E", false, false},
        {"E5", false, false},     {"1E", false, false},     {"+-5", false, false},     {"1 000", false, false},
        {"5x", false, false},     {"0x10", false, false},   {"1,2,3", false, false},   {"1.2.3", false, false},
    };
    for (const auto &c : casos) {
        const QString texto = QString::fromLatin1(c.texto);
        {
            // ScopedSeparators sets the pair only for its scope. The inner braces end each one
            // before the next, so the two checks do not mix.
            const Regional::ScopedSeparators coma(u',', u'.');
            EXPECT_EQ(EsNumero(texto), c.conComa) << "decimal comma: " << c.texto;
        }
        {
            const Regional::ScopedSeparators punto(u'.', u',');
            EXPECT_EQ(EsNumero(texto), c.conPunto) << "decimal point: " << c.texto;
        }
    }
}

TEST(Regional, SeparatorsAreSpanishWhateverTheMachinesLocale)
{
    // The tests run under the C locale, whose numbers are written the English way.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
    // The current default locale is saved here and restored at the end, so later tests do not
    // inherit US English.
    const QLocale previo;
    // With the default locale set to US English, the checks below show that Regional ignores both
    // QLocale's default and the system locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Regional::DecimalSeparator(), QChar(u','));
    EXPECT_EQ(Regional::ThousandSeparator(), QChar(u'.'));
    EXPECT_TRUE(EsNumero(QStringLiteral("0,35")));
    EXPECT_FALSE(EsNumero(QStringLiteral("0.35")));
    {
        // A test may set other ones for its duration.
        const Regional::ScopedSeparators punto(u'.', u',');
        EXPECT_EQ(Regional::DecimalSeparator(), QChar(u'.'));
    }
    // Once the scoped pair is gone, the Spanish comma is back.
    EXPECT_EQ(Regional::DecimalSeparator(), QChar(u','));
    QLocale::setDefault(previo);
}

TEST(EsNumero, SingleCharacterAcceptsExactlyTheDigits)
{
    const Regional::ScopedSeparators coma(u',', u'.');
    // Each code from 1 to 255 is tried as a single character; a sign, a separator or an E on its
    // own must all fail.
    for (char16_t c = 1; c < 256; ++c)
        EXPECT_EQ(EsNumero(QString(QChar(c))), c >= u'0' && c <= u'9') << int(c);
}

// Dates are day/month/year with slashes. The year may be left out, and one trailing slash is
// allowed. Blanks around the parts are accepted, but a leading tab is not. Leap years follow the
// Gregorian rule: 1900 fails, while 2000 and 400 pass. Years must run from 1 to 9999, and a
// zero-padded day such as 0001 still reads as 1.
TEST(EsFecha, ReadsDayMonthYear)
{
    const struct
    {
        const char *texto;
        bool esperado;
    } casos[] = {
        {"29/02/2024", true},
        {"29/02/2023", false},
        {"31/04/2024", false},
        {"1/1/2024", true},
        {"01/01/2024/", true},
        {"01/01/2024//", false},
        {"01-01-2024", false},
        {"01/01/20245", false},
        {"", false},
        {"   ", false},
        {"15/03", true},
        {"15/03/", true},
        {"15/03//", false},
        {" 01 / 01 / 2024 ", true},
        {"01/01/2024 x", false},
        {"01/01/2024.", false},
        {"/01/2024", false},
        {"01//2024", false},
        {"01", false},
        {"01/", false},
        {"00/01/2024", false},
        {"32/01/2024", false},
        {"01/00/2024", false},
        {"01/13/2024", false},
        {"29/02/1900", false},
        {"29/02/2000", true},
        {"29/02/400", true},
        {"01/01/0000", false},
        {"01/01/0001", true},
        {"31/12/9999", true},
        {"01/01/10000", false},
        {"1000/01/2024", false},
        {"0001/01/2024", true},
        {"10000/01/2024", false},
        {"+1/01/2024", false},
        {"\t01/01/2024", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(EsFecha(QString::fromLatin1(c.texto)), c.esperado) << '"' << c.texto << '"';
}

// With one or two digits, the year lands in the window from the current year minus 50 to plus 49.
// For 2026 that is 1976 to 2075, so 75 gives 2075 and 76 gives 1976. Three digits, as in 075, are
// taken literally. A missing year means the current year.
TEST(LeerFecha, ShortYearsFallInTheHundredYearsFromFiftyBefore)
{
    const struct
    {
        const char *texto;
        int anioActual;
        QDate esperada;
    } casos[] = {
        {"01/01/75", 2026, QDate(2075, 1, 1)},   {"01/01/76", 2026, QDate(1976, 1, 1)},
        {"01/01/5", 2026, QDate(2005, 1, 1)},    {"01/01/0", 2026, QDate(2000, 1, 1)},
        {"01/01/00", 2050, QDate(2000, 1, 1)},   {"01/01/99", 2050, QDate(2099, 1, 1)},
        {"01/01/49", 2000, QDate(2049, 1, 1)},   {"01/01/50", 2000, QDate(1950, 1, 1)},
        {"01/01/075", 2026, QDate(75, 1, 1)},    {"29/02/00", 2026, QDate(2000, 2, 29)},
        {"15/03", 2030, QDate(2030, 3, 15)},     {"29/02", 2024, QDate(2024, 2, 29)},
        {"02/03/2024", 1990, QDate(2024, 3, 2)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(LeerFecha(QString::fromLatin1(c.texto), c.anioActual), c.esperada)
            << c.texto << " in " << c.anioActual;
}

TEST(LeerFecha, MissingYearMustMakeTheDateExist)
{
    // 29 February does not exist in 2023, so there is no date, whether or not the trailing slash
    // is there.
    EXPECT_EQ(LeerFecha(QStringLiteral("29/02"), 2023), std::nullopt);
    EXPECT_EQ(LeerFecha(QStringLiteral("29/02/"), 2023), std::nullopt);
}

// Only exactly two digits from 01 to 52 give a name. A one-digit code, a longer code, a leading
// blank, or extra text after a valid code all give an empty string.
TEST(DameProvincia, ProvinceOfTheCode)
{
    const struct
    {
        const char *codigo;
        QString provincia;
    } casos[] = {
        {"01", QStringLiteral("Araba/Álava")},
        {"07", QStringLiteral("Illes Balears")},
        {"28", QStringLiteral("Madrid")},
        {"35", QStringLiteral("Las Palmas")},
        {"38", QStringLiteral("Santa Cruz de Tenerife")},
        {"46", QStringLiteral("Valencia/València")},
        {"52", QStringLiteral("Melilla")},
        {"53", QString()},
        {"00", QString()},
        {"8", QString()},
        {"", QString()},
        {"280", QString()},
        {" 28", QString()},
        {"01=Araba/Álava", QString()},
    };
    // fromUtf8 is needed because one of the codes contains Á.
    for (const auto &c : casos)
        EXPECT_EQ(DameProvincia(QString::fromUtf8(c.codigo)), c.provincia) << c.codigo;
}

TEST(DameProvincia, EveryCodeFrom01To52HasAName)
{
    for (int codigo = 1; codigo <= 52; ++codigo) {
        // The code is zero-padded to two digits, so 7 becomes "07".
        const QString provincia = DameProvincia(QStringLiteral("%1").arg(codigo, 2, 10, QChar(u'0')));
        EXPECT_FALSE(provincia.isEmpty()) << codigo;
        // No name may contain "_", "=" or ",".
        EXPECT_FALSE(provincia.contains(u'_') || provincia.contains(u'=') || provincia.contains(u',')) << codigo;
    }
}

} // namespace
