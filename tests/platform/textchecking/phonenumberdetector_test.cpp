#include "platform/textchecking/phonenumberdetector.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

using tolvane::platform::PhoneNumberDetector;
using tolvane::platform::TextRange;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Whether a library whose file name starts with prefix is mapped into this process.
bool isMapped(const char *prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    return std::any_of(lines.begin(), lines.end(), [&](const QByteArray &line) { return line.mid(line.lastIndexOf('/') + 1).startsWith(prefix); });
}

// One process: libphonenumber (with protobuf under it) comes with the first search, not with the platform library.
TEST(PhoneNumberDetector, TheMatcherIsOpenedByTheFirstSearch)
{
    EXPECT_FALSE(isMapped("libphonenumber.so"));
    EXPECT_FALSE(isMapped("libprotobuf.so"));
    const QList<TextRange> found = PhoneNumberDetector::findNumbers(u("Ring 030 901820"), QStringLiteral("DE"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].start, 5);
    EXPECT_EQ(found[0].length, 10);
    EXPECT_TRUE(isMapped("libphonenumber.so"));
    EXPECT_TRUE(isMapped("libTolvanePhoneNumbers.so"));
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

// Each in a fresh process: a module that is missing, not a library, or without
// the matcher's entry makes the detector unavailable with the reason.
TEST(PhoneNumberDetector, AnUnloadableModuleIsUnavailable)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString garbage = dir.filePath(QStringLiteral("libTolvanePhoneNumbers.so"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    const struct
    {
        QByteArray module;
        QString reason;
    } cases[] = {
        { dir.filePath(QStringLiteral("missing.so")).toLocal8Bit(), QStringLiteral("cannot be loaded") },
        { garbage.toLocal8Bit(), QStringLiteral("cannot be loaded") },
        { QByteArrayLiteral("libm.so.6"), QStringLiteral("has no") },
    };
    for (const auto &each : cases) {
        EXPECT_EXIT(
            {
                PhoneNumberDetector::useModuleForTesting(each.module);
                QString reason;
                const bool unavailable = !PhoneNumberDetector::isAvailable(&reason);
                const bool noNumbers = PhoneNumberDetector::findNumbers(u("Ring 030 901820"), QStringLiteral("DE")).isEmpty();
                std::exit(unavailable && noNumbers && reason.contains(each.reason) ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << each.module.constData();
    }
}

TEST(PhoneNumberDetector, TheBuiltModuleIsAvailable)
{
    QString reason;
    EXPECT_TRUE(PhoneNumberDetector::isAvailable(&reason)) << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
}

TEST(PhoneNumberDetector, DefaultRegionIsTheLocalesTerritory)
{
    EXPECT_EQ(PhoneNumberDetector::defaultRegion(QLocale(QLocale::German, QLocale::Switzerland)), QStringLiteral("CH"));
    EXPECT_EQ(PhoneNumberDetector::defaultRegion(QLocale(QLocale::Portuguese, QLocale::Brazil)), QStringLiteral("BR"));
    EXPECT_EQ(PhoneNumberDetector::defaultRegion(QLocale::c()), QStringLiteral("US"));
}

} // namespace
