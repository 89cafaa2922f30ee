#include "platform/textchecking/phonenumberdetector.h"

#include <gtest/gtest.h>

#include <QLocale>

using tolvane::platform::PhoneNumberDetector;
using tolvane::platform::TextRange;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(PhoneNumberDetector, RangesCountUtf16UnitsAfterNonAsciiText)
{
    const QString text = u("Téléphone: +33 1 42 68 53 00");
    const QList<TextRange> found = PhoneNumberDetector::findNumbers(text, QStringLiteral("FR"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].start, 11);
    EXPECT_EQ(text.mid(found[0].start, found[0].length), u("+33 1 42 68 53 00"));
}

TEST(PhoneNumberDetector, AstralCharactersCountTwice)
{
    const QString text = u("😀😀 call 030 901820 ok");
    const QList<TextRange> found = PhoneNumberDetector::findNumbers(text, QStringLiteral("DE"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(text.mid(found[0].start, found[0].length), u("030 901820"));
}

TEST(PhoneNumberDetector, NationalNumbersNeedTheirRegion)
{
    const QString text = u("Office (650) 253-0000");
    const QList<TextRange> us = PhoneNumberDetector::findNumbers(text, QStringLiteral("US"));
    ASSERT_EQ(us.size(), 1);
    EXPECT_EQ(text.mid(us[0].start, us[0].length), u("(650) 253-0000"));
    EXPECT_TRUE(PhoneNumberDetector::findNumbers(u("no numbers here"), QStringLiteral("US")).isEmpty());
}

TEST(PhoneNumberDetector, DefaultRegionIsTheLocalesTerritory)
{
    EXPECT_EQ(PhoneNumberDetector::defaultRegion(QLocale(QLocale::German, QLocale::Switzerland)), QStringLiteral("CH"));
    EXPECT_EQ(PhoneNumberDetector::defaultRegion(QLocale(QLocale::Portuguese, QLocale::Brazil)), QStringLiteral("BR"));
    EXPECT_EQ(PhoneNumberDetector::defaultRegion(QLocale::c()), QStringLiteral("US"));
}

} // namespace
