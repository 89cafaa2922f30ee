// Number reading and writing must not follow the user's locale: this process
// runs under a German locale (decimal comma) built for the test.
#include "core/data/delimitedtable.h"
#include "core/data/structuredvalue.h"
#include "core/text/propertylistvalue.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

using namespace tolvane;

namespace {

// Each test asserts this first: in a locale with a decimal point the number checks would pass
// without showing anything.
bool g_germanActive = false;

} // namespace

// Builds the locale under HOME, or /tmp when HOME is unset, and switches the process to it. Qt
// takes its default locale from the environment, so LC_ALL has to be set before QLocale first
// reads it.
void tolvaneTestBeforeApplication()
{
    const char *base = std::getenv("HOME");
    const QString root = QString::fromLocal8Bit(base ? base : "/tmp") + QStringLiteral("/locales");
    QDir().mkpath(root);
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
        { QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"), root + QStringLiteral("/de_DE.UTF-8") });
    localedef.waitForFinished(120000);
    // glibc looks in LOCPATH for compiled locales, so this has to come before setlocale.
    setenv("LOCPATH", root.toLocal8Bit().constData(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // setlocale returns null when the locale cannot be loaded, so the flag reports the result that
    // counts, whatever became of localedef.
    g_germanActive = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

namespace {

TEST(GermanLocale, IsActive)
{
    ASSERT_TRUE(g_germanActive) << "localedef could not build de_DE.UTF-8";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

TEST(GermanLocale, TableSortReadsNumbersTheCWay)
{
    ASSERT_TRUE(g_germanActive);
    const DelimitedTable table = DelimitedTable::parse(QByteArrayView("v\n2\n1,5\n1.5\n0,5\n"), DelimitedTable::tab);
    // Only 1.5 and 2 read as numbers, and they sort first by value; 0,5 and 1,5 follow as text.
    // With a decimal comma 0,5 would lead. The tab delimiter keeps each comma inside its cell.
    const auto order = table.projectedRows(QString(), DelimitedTable::Sort { 0, true });
    ASSERT_TRUE(order);
    QStringList cells;
    for (const qsizetype row : *order)
        cells.append(table.value(row, 0));
    EXPECT_EQ(cells, QStringList({ "1.5", "2", "0,5", "1,5" }));
}

TEST(GermanLocale, StructuredNumbersReadAndWriteTheCWay)
{
    ASSERT_TRUE(g_germanActive);
    const StructuredValue value = StructuredValue::decode(QByteArrayView("[1.5,-2.25e-3,7]"), QStringLiteral("json"), PreviewScope::application);
    ASSERT_EQ(value.count(), 3);
    EXPECT_EQ(value.elements()[0].numberValue().toDouble(), 1.5);
    EXPECT_EQ(value.elements()[0].scalar(), QStringLiteral("1.5"));
    EXPECT_EQ(value.json(false), QStringLiteral("[1.5,-2.25e-3,7]"));
    // A number built from a double has no source text to repeat, so it is written in plain
    // notation.
    EXPECT_EQ(StructuredValue::number(StructuredNumber::fromDouble(-0.00225)).json(false), QStringLiteral("-0.00225"));

    const QString plist = value.source(QStringLiteral("plist"));
    EXPECT_TRUE(plist.contains(QStringLiteral("<real>1.5</real>"))) << plist.toStdString();
    const StructuredValue back = StructuredValue::decode(plist, QStringLiteral("plist"), PreviewScope::application);
    // The exponent spelling does not survive the property list, but the value does.
    EXPECT_EQ(back.json(false), QStringLiteral("[1.5,-0.00225,7]"));
}

TEST(GermanLocale, PropertyListTextKeepsRealsTheCWay)
{
    ASSERT_TRUE(g_germanActive);
    const PropertyListValue xml = PropertyListValue::fromXml(QByteArrayView("<plist version=\"1.0\"><real>1.5</real></plist>"));
    // The binary form holds the real as a number, so toXml has to print it anew.
    const QByteArray shown = PropertyListValue::fromBinary(xml.toBinary()).toXml();
    EXPECT_TRUE(shown.contains("<real>1.5")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("1,5")) << shown.toStdString();
}

} // namespace
