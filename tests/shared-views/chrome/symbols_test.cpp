/*
 * Ties the symbol table to the source code that uses it and checks how symbols are painted. One
 * test scans the sources for symbol literals and asks the table for each name found, so a misspelt
 * or missing symbol fails here and not as an empty spot on screen. The others paint into a
 * transparent image and read the pixels, which shows whether anything was drawn and in which
 * colour.
 */
#include "shared-views/chrome/symbols.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Every "name"_sym literal in the application's, the extension's and the shared views' sources.
QSet<QString> namesUsedByTheCode()
{
    const QString root = QStringLiteral(TOLVANE_FIXTURES_DIR "/../..");
    // Captures the text between the quotes and stops at a quote or backslash. The raw string has
    // its own delimiter because the pattern itself contains a bracket followed by a quote, which
    // would end a plain one.
    const QRegularExpression literal(QStringLiteral(R"re("([^"\\]+)"_sym)re"));
    QSet<QString> names;
    for (const char *folder : { "app", "quicklook", "shared-views" }) {
        QDirIterator it(
            root + QLatin1Char('/') + QLatin1String(folder), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened is passed over, so its names go unchecked.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &match : literal.globalMatch(text))
                names.insert(match.captured(1));
        }
    }
    return names;
}

// Paints the symbol in pure red and counts the pixels that are not fully transparent. It also
// fails the running test if a painted pixel has any green in it.
int paintedPixels(const QString &name)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before pixels are counted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Symbols::paint(painter, QRectF(0, 0, 32, 32), name, 24, QColor(255, 0, 0));
    // Ends the painting before the image is read.
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0) {
                ++count;
                // Tinted: no colour but the tint's.
                EXPECT_EQ(qGreen(pixel), 0) << qPrintable(name);
            }
        }
    }
    return count;
}

} // namespace

TEST(SymbolsTest, EveryNameTheCodeUsesHasAnEntry)
{
    // A wrong folder would give an empty set and the loop would then pass without checking
    // anything; the assertion on a known name prevents that.
    const QSet<QString> used = namesUsedByTheCode();
    // The scan itself must find the kit's own names.
    ASSERT_TRUE(used.contains(QStringLiteral("magnifyingglass")));
    for (const QString &name : used)
        EXPECT_TRUE(Symbols::contains(name)) << "no symbol entry for " << qPrintable(name);
}

TEST(SymbolsTest, EveryEntryDrawsSomethingInTheTint)
{
    for (const QString &name : Symbols::names()) {
        SCOPED_TRACE(qPrintable(name));
        EXPECT_FALSE(Symbols::svg(name).isEmpty());
        // Asks for more than ten pixels, so a stray dot does not pass for a drawn symbol.
        EXPECT_GT(paintedPixels(name), 10);
    }
}

// An unknown name is not an error: the lookup says no, the SVG is empty and painting leaves the
// image untouched.
TEST(SymbolsTest, AnUnknownNameDrawsNothing)
{
    EXPECT_FALSE(Symbols::contains(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(Symbols::svg(QStringLiteral("no.such.symbol")).isEmpty());
    EXPECT_EQ(paintedPixels(QStringLiteral("no.such.symbol")), 0);
}

TEST(SymbolsTest, TheTintKeepsItsOpacity)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Drawn at the full 32 of the image with a half-transparent black, so the middle pixel lies
    // well inside the shape. The tolerance of 2 covers rounding.
    Symbols::paint(painter, QRectF(0, 0, 32, 32), QStringLiteral("square.fill"), 32, QColor(0, 0, 0, 128));
    painter.end();
    // The centre of a filled square is covered: its alpha is the tint's.
    EXPECT_NEAR(qAlpha(image.pixel(16, 16)), 128, 2);
}
