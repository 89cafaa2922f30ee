/*
 * Checks where the nesting limit of an XML property list falls and which text counts towards it,
 * by running one scan over documents built from repeated tags.
 */
#include "core/data/xmlpropertylistcheck.h"

#include <QByteArray>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QByteArray nested(int levels, const QByteArray &open = "<array>", const QByteArray &close = "</array>")
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + open.repeated(levels) + close.repeated(levels) + "</plist>";
}

TEST(XmlPropertyListCheck, CountsOnlyOpenArraysAndDictionaries)
{
    const struct
    {
        const char *label;
        QByteArray xml;
        bool deeper;
    } cases[] = {
        { "512_levels", nested(512), false },
        { "513_levels", nested(513), true },
        { "dictionaries", nested(513, "<dict><key>k</key>", "</dict>"), true },
        { "spaced_tags", nested(513, "<array >", "</array >"), true },
        { "siblings_are_not_nesting", "<plist>" + QByteArray("<array></array>").repeated(600) + "</plist>", false },
        { "empty_elements", "<plist><array>" + QByteArray("<array/><dict/>").repeated(600) + "</array></plist>", false },
        { "inside_a_comment", "<plist><!--" + QByteArray("<array>").repeated(600) + "--><array/></plist>", false },
        { "inside_cdata", "<plist><string><![CDATA[" + QByteArray("<array>").repeated(600) + "]]></string></plist>", false },
        { "other_tags", "<plist>" + QByteArray("<arrays>").repeated(600) + "</plist>", false },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        // The limit is one less than the number of levels it allows: with 511, 512 nested arrays
        // pass and 513 are too deep, as if the outermost were at depth 0. The 600 repeats in other
        // rows exceed it, so counting them wrongly would show.
        EXPECT_EQ(xmlPropertyListNestsDeeperThan(row.xml, 511), row.deeper);
    }
}

} // namespace
