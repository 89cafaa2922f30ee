#include "core/inspectors/isocontinuationcheck.h"

#include "core/base/tolvaneerror.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

using namespace tolvane;

namespace {

constexpr qsizetype sector = 2048;
// Where the synthetic image keeps its parts.
constexpr quint32 rootSector = 18;
constexpr quint32 subSector = 19;
constexpr quint32 areaSector = 20;
constexpr qsizetype imageSectors = 24;

void setWord(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    qToBigEndian(value, bytes.data() + at + 4);
}

QByteArray continuation(quint32 location, quint32 offset, quint32 size)
{
    QByteArray entry("CE\x1c\x01", 4);
    entry.resize(28);
    setWord(entry, 4, location);
    setWord(entry, 12, offset);
    setWord(entry, 20, size);
    return entry;
}

// A directory record: name, extent, size, flags, then its System Use entries.
QByteArray record(const QByteArray &name, quint32 extent, quint32 size, bool directory, const QByteArray &systemUse = {})
{
    QByteArray bytes(33, '\0');
    setWord(bytes, 2, extent);
    setWord(bytes, 10, size);
    bytes[25] = directory ? 2 : 0;
    bytes[32] = char(name.size());
    bytes += name;
    if (name.size() % 2 == 0)
        bytes += '\0';
    bytes += systemUse;
    if (bytes.size() % 2)
        bytes += '\0';
    bytes[0] = char(bytes.size());
    return bytes;
}

struct Image
{
    QByteArray bytes = QByteArray(imageSectors * sector, '\0');

    Image()
    {
        bytes.replace(16 * sector, 6, QByteArray("\001CD001", 6));
        bytes.replace(16 * sector + 156, 34, record(QByteArray(1, '\0'), rootSector, sector, true).left(34));
        bytes.replace(17 * sector, 6, QByteArray("\377CD001", 6));
    }
    void put(quint32 at, qsizetype offset, const QByteArray &part) { bytes.replace(qsizetype(at) * sector + offset, part.size(), part); }
    // The root's own record with SP and the given entries, then a folder "SUB" and a file "F".
    void root(const QByteArray &ownEntries, quint32 subExtent = subSector, const QByteArray &fileEntries = {})
    {
        const QByteArray own = record(QByteArray(1, '\0'), rootSector, sector, true, QByteArray("SP\x07\x01\xbe\xef\x00", 7) + ownEntries);
        const QByteArray parent = record(QByteArray(1, '\1'), rootSector, sector, true);
        const QByteArray sub = record("SUB", subExtent, sector, true);
        put(rootSector, 0, own + parent + sub + record("F", 0, 0, false, fileEntries));
        put(subSector, 0, record(QByteArray(1, '\0'), subSector, sector, true) + record(QByteArray(1, '\1'), rootSector, sector, true));
    }
};

std::string outcomeOf(const Image &image)
{
    try {
        checkIsoContinuationAreas([&](qint64 offset, qint64 count) { return image.bytes.mid(offset, count); }, image.bytes.size(), {});
        return "passes";
    } catch (const TolvaneError &error) {
        return error.key().toStdString();
    }
}

TEST(IsoContinuationCheck, RefusesEveryWayBackAndPassesChains)
{
    const QByteArray toArea = continuation(areaSector, 0, 28);
    const struct {
        const char *label;
        std::function<void(Image &)> make;
        const char *outcome;
    } cases[] = {
        { "no_continuation", [](Image &image) { image.root({}); }, "passes" },
        { "chain_of_three_areas",
            [&](Image &image) {
                image.root(toArea);
                image.put(areaSector, 0, continuation(areaSector, 100, 28));
                image.put(areaSector, 100, continuation(areaSector + 1, 0, 4));
                image.put(areaSector + 1, 0, QByteArray("PD\x04\x01", 4));
            },
            "passes" },
        { "area_in_itself",
            [&](Image &image) {
                image.root(toArea);
                image.put(areaSector, 0, toArea);
            },
            "archive.unreadable" },
        { "back_to_the_first_area",
            [&](Image &image) {
                image.root(toArea);
                image.put(areaSector, 0, continuation(areaSector, 100, 28));
                image.put(areaSector, 100, toArea);
            },
            "archive.unreadable" },
        { "two_entries_to_one_area",
            [&](Image &image) {
                image.root(continuation(areaSector, 0, 56));
                image.put(areaSector, 0, continuation(areaSector, 100, 4) + continuation(areaSector, 100, 4));
                image.put(areaSector, 100, QByteArray("PD\x04\x01", 4));
            },
            "archive.unreadable" },
        { "area_after_a_terminator_unread",
            [&](Image &image) {
                image.root(toArea);
                image.put(areaSector, 0, QByteArray("ST\x04\x01", 4) + toArea);
            },
            "passes" },
        { "area_across_its_block", [](Image &image) { image.root(continuation(areaSector, 2040, 28)); }, "archive.unreadable" },
        { "area_past_the_image", [](Image &image) { image.root(continuation(0x7ffffff0, 0, 28)); }, "archive.unreadable" },
        { "a_file_records_loop",
            [&](Image &image) {
                image.root({}, subSector, toArea);
                image.put(areaSector, 0, toArea);
            },
            "archive.unreadable" },
        { "a_folder_leading_to_the_root_is_walked_once", [](Image &image) { image.root({}, rootSector); }, "passes" },
        { "no_iso_volume",
            [&](Image &image) {
                image.root(toArea);
                image.put(areaSector, 0, toArea);
                image.put(16, 1, "XX001");
            },
            "passes" },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        Image image;
        row.make(image);
        EXPECT_EQ(outcomeOf(image), row.outcome);
    }
}

// A record has no need of hundreds of areas: a long chain of distinct ones is
// refused before the walk grows with it.
TEST(IsoContinuationCheck, RefusesAChainLongerThanAnyRecordNeeds)
{
    for (const int areas : { 200, 300 }) {
        SCOPED_TRACE(areas);
        Image image;
        image.bytes.resize(qsizetype(areaSector + areas + 1) * sector);
        image.root(continuation(areaSector, 0, 28));
        for (int i = 0; i < areas; ++i)
            image.put(areaSector + quint32(i), 0, continuation(areaSector + quint32(i) + 1, 0, i + 1 < areas ? 28 : 0));
        EXPECT_EQ(outcomeOf(image), areas < 256 ? "passes" : "archive.unreadable");
    }
}

} // namespace
