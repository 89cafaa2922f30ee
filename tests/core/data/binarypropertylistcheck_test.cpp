/*
 * Feeds hand-built lists to measureBinaryPropertyList and checks either the shape it returns or
 * that it returns none. The shape counts what the list would become once each reference is
 * expanded, so an object used twice counts twice. The ceiling test then sets those counts against
 * the byte size, which tells a small list that grows huge through sharing from one that is merely
 * long. Refusal shows as an empty optional, so the shape tests check or dereference the result
 * first.
 */
#include "core/data/binarypropertylistcheck.h"

#include "tests/core/data/binaryplistfixtures.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// {"a": [1, "b"], "c": "b"}: the text "b" is one object used twice.
QByteArray sharedText()
{
    // Indices follow the order here: 0 the dictionary, 1 "a", 2 "c", 3 the array, 4 "b", 5 the
    // integer. Reference 4 appears in both the array and the dictionary's values.
    return binaryPropertyList(
        { bplistDict({ 1, 2 }, { 3, 4 }, 1), bplistAscii("a"), bplistAscii("c"), bplistArray({ 5, 4 }, 1), bplistAscii("b"), bplistInteger(1) }, 1);
}

TEST(BinaryPropertyListShape, CountsEveryUseOfASharedObject)
{
    const struct
    {
        const char *label;
        QByteArray bytes;
        // Leaves dictionary keys out: for shared_text the dictionary, the array, 1 and "b" twice
        // make 5.
        quint64 values;
        // Adds the keys to the values, so the same list has 5 + 2 = 7.
        quint64 nodes;
        // Text bytes per use: "a", "c" and "b" twice give 4, while an integer adds none.
        quint64 payload;
        quint64 depth;
        // Signed, because a list without a container reports -1.
        qint64 containerDepth;
    } cases[] = {
        { "shared_text", sharedText(), 5, 7, 4, 2, 1 },
        { "lone_integer", binaryPropertyList({ bplistInteger(7) }, 1), 1, 1, 0, 0, -1 },
        { "doubling_49", doublingArrays(49), (quint64(1) << 49) - 1, (quint64(1) << 49) - 1, 0, 48, 48 },
        { "chain_100001", chainedArrays(100001), 100001, 100001, 0, 100000, 100000 },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        const std::optional<BinaryPropertyListShape> shape = measureBinaryPropertyList(row.bytes);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->values, row.values);
        EXPECT_EQ(shape->nodes, row.nodes);
        EXPECT_EQ(shape->payloadBytes, row.payload);
        EXPECT_EQ(shape->depth, row.depth);
        EXPECT_EQ(shape->containerDepth, row.containerDepth);
        EXPECT_FALSE(shape->hasNulKey);
    }
}

TEST(BinaryPropertyListShape, ExpansionCeilingCatchesOnlySharing)
{
    EXPECT_TRUE(measureBinaryPropertyList(doublingArrays(49))->exceedsExpansionCeiling(doublingArrays(49).size()));
    // 2^22 nodes from 23 objects: past the 256 MiB margin.
    EXPECT_TRUE(measureBinaryPropertyList(doublingArrays(23))->exceedsExpansionCeiling(doublingArrays(23).size()));
    EXPECT_FALSE(measureBinaryPropertyList(doublingArrays(20))->exceedsExpansionCeiling(doublingArrays(20).size()));
    const QByteArray chain = chainedArrays(100001);
    // Each of the 100001 arrays is used once, so nothing expands.
    EXPECT_FALSE(measureBinaryPropertyList(chain)->exceedsExpansionCeiling(chain.size()));
}

TEST(BinaryPropertyListShape, UnreadableListsAreRefused)
{
    QByteArray badRoot = sharedText();
    // The trailer ends with two 8-byte big-endian numbers, root then table offset, so the ninth
    // byte from the end is the root's lowest.
    badRoot[badRoot.size() - 9] = 9; // root index past the six objects
    QByteArray shortTrailer = sharedText();
    shortTrailer.chop(1);
    const struct
    {
        const char *label;
        QByteArray bytes;
    } cases[] = {
        { "self_reference", binaryPropertyList({ bplistArray({ 0 }, 1) }, 1) },
        { "cycle_through_a_dictionary", binaryPropertyList({ bplistArray({ 1 }, 1), bplistDict({ 2 }, { 0 }, 1), bplistAscii("k") }, 1) },
        { "reference_past_the_table", binaryPropertyList({ bplistArray({ 5 }, 1) }, 1) },
        { "key_not_text", binaryPropertyList({ bplistDict({ 1 }, { 1 }, 1), bplistInteger(3) }, 1) },
        { "key_is_a_container", binaryPropertyList({ bplistDict({ 1 }, { 1 }, 1), bplistArray({}, 1) }, 1) },
        { "text_runs_into_the_table", binaryPropertyList({ bplistHead(0x5, 40) + "short" }, 1) },
        { "unknown_marker", binaryPropertyList({ QByteArray(1, char(0x70)) }, 1) },
        { "root_out_of_range", badRoot },
        { "cut_trailer", shortTrailer },
        { "other_version", QByteArray("bplist01") + sharedText().mid(8) },
        { "xml", QByteArray("<plist><array/></plist>").leftJustified(64, ' ') },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_FALSE(measureBinaryPropertyList(row.bytes));
    }
}

TEST(BinaryPropertyListShape, FindsANulInAKey)
{
    // The explicit length 3 keeps the bytes after the NUL, where a plain literal would end.
    const QByteArray nulKey = binaryPropertyList({ bplistDict({ 1 }, { 2 }, 1), bplistAscii(QByteArray("a\0b", 3)), bplistInteger(1) }, 1);
    EXPECT_TRUE(measureBinaryPropertyList(nulKey)->hasNulKey);
    const QByteArray nulValue = binaryPropertyList({ bplistDict({ 1 }, { 2 }, 1), bplistAscii("a"), bplistAscii(QByteArray("a\0b", 3)) }, 1);
    EXPECT_FALSE(measureBinaryPropertyList(nulValue)->hasNulKey);
}

} // namespace
