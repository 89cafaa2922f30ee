/*
 * Checks how ZipArchive lists and reads ZIP files, mostly with archives assembled in memory. A
 * test describes members as ZipMember values, bends single fields and lets buildZip lay out the
 * bytes; writeZip puts them on disk and open parses them. Damage to the structure is expected to
 * surface on opening, through openFailure, and trouble with a single member when data reads it,
 * through failureOf; both give an error key to compare. The final test takes its archives from the
 * zip program instead, which checks the reader against a writer other than the fixtures.
 */
#include "core/inspectors/ziparchive.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/inspectors/inspectionerror.h"
#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

// Negative window bits make zlib emit a bare deflate stream without its own header and checksum,
// which is the form a ZIP member holds.
QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream {};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, because the worst case depends on its settings.
    // With that much room a single Z_FINISH call completes the stream, and total_out then gives
    // the length to keep.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Starts from the stored form and swaps in method 8, deflate, with the matching stream. The plain
// data stays in the member, so a test can falsify the declared size or checksum without touching
// the compressed bytes.
ZipMember deflated(const QByteArray &name, const QByteArray &data)
{
    ZipMember member = zipFile(name, data);
    member.method = 8;
    member.compressed = rawDeflate(data);
    return member;
}

// The file name is fixed, so two archives stay apart only through the directory that makeTempDir
// returns.
QString writeZip(const QByteArray &bytes)
{
    const QString path = test::makeTempDir() + QStringLiteral("/a.zip");
    test::writeFile(path, bytes);
    return path;
}

// Tests of the tighter limits pass quickLook explicitly; under the default scope an archive of
// 12001 entries still opens.
ZipArchive open(const QByteArray &bytes, PreviewScope scope = PreviewScope::application)
{
    return ZipArchive(writeZip(bytes), scope);
}

// The archive is opened and dropped at once, so the key comes from parsing the structure; no
// member is read here.
QString openFailure(const QByteArray &bytes, PreviewScope scope = PreviewScope::application)
{
    return failureOf([&] { open(bytes, scope); });
}

QStringList pathsOf(const ZipArchive &archive)
{
    QStringList paths;
    for (const ZipArchive::Entry &entry : archive.entries())
        paths << entry.path;
    return paths;
}

TEST(ZipArchive, OpensMembersWithTheirFields)
{
    // The upper 16 bits of the external attributes carry the Unix mode, where 0120000 is the file
    // type of a symbolic link.
    ZipMember link = zipFile("docs/latest", "a.txt");
    link.externalAttributes = 0120777u << 16;
    // 0x10 is the DOS directory attribute, which has to be enough even though the name lacks a
    // trailing slash.
    ZipMember dosDirectory = zipFile("dosdir");
    dosDirectory.externalAttributes = 0x10;
    // Mode 010644 is a named pipe. It is expected as isLink below, so that flag covers more than
    // symbolic links.
    ZipMember fifo = zipFile("pipe");
    fifo.externalAttributes = 010644u << 16;
    // A DOS date packs the years since 1980, the month and the day, so a zero stamp has month 0
    // and day 0. It is expected to be shown as it is, not turned into a valid date.
    ZipMember zeroStamp = zipFile("old.txt", "x");
    zeroStamp.timestamp = 0;
    const ZipArchive archive
        = open(buildZip({ zipDirectory("docs/"), deflated("docs/a.txt", "hello hello hello"), link, dosDirectory, fifo, zeroStamp, zipFile("slash/") }).bytes);
    EXPECT_EQ(pathsOf(archive), (QStringList { "docs", "docs/a.txt", "docs/latest", "dosdir", "pipe", "old.txt", "slash" }));
    const auto &e = archive.entries();
    EXPECT_TRUE(e[0].isDirectory);
    EXPECT_FALSE(e[1].isDirectory);
    EXPECT_EQ(e[1].bytes, 17);
    EXPECT_EQ(e[1].compressedBytes, rawDeflate("hello hello hello").size());
    EXPECT_EQ(e[1].method, 8);
    EXPECT_EQ(e[1].modified(), QStringLiteral("2024-05-01 13:25:08"));
    EXPECT_TRUE(e[2].isLink);
    EXPECT_FALSE(e[2].isDirectory);
    EXPECT_TRUE(e[3].isDirectory);
    EXPECT_TRUE(e[4].isLink);
    EXPECT_EQ(e[5].modified(), QStringLiteral("1980-00-00 00:00:00"));
    // Built with zipFile like the plain files, this member is a directory by its trailing slash,
    // which is then dropped from the path.
    EXPECT_TRUE(e[6].isDirectory);
    // find hands out a pointer into entries() and compares the text literally: the spelling with
    // "./" is not normalised before the lookup and finds nothing.
    EXPECT_EQ(archive.find(QStringLiteral("docs/a.txt")), &e[1]);
    EXPECT_EQ(archive.find(QStringLiteral("./docs/a.txt")), nullptr);
}

TEST(ZipArchive, ReadsStoredAndDeflatedMembers)
{
    // Random letters from an alphabet of four hold two bits each, so 300000 bytes still deflate to
    // roughly 75000 and the stream is long on both sides. The fixed seed keeps the content the
    // same in every run.
    QByteArray big(300000, '\0');
    QRandomGenerator generator(7);
    for (char &c : big)
        c = char('a' + generator.bounded(4));
    // With a data descriptor, the sizes and checksum follow the member's data, so the reader has
    // to rely on the central directory for them.
    ZipMember described = deflated("described.bin", big);
    described.dataDescriptor = true;
    const ZipArchive archive = open(buildZip({ zipFile("stored.txt", "plain"), deflated("big.txt", big), described, zipFile("empty") }).bytes);
    EXPECT_EQ(archive.data(QStringLiteral("stored.txt"), 100), QByteArray("plain"));
    // The limit is inclusive: a member of exactly big.size() bytes is returned, and an empty one
    // passes with a limit of 0.
    EXPECT_EQ(archive.data(QStringLiteral("big.txt"), big.size()), big);
    EXPECT_EQ(archive.data(QStringLiteral("described.bin"), big.size()), big);
    EXPECT_EQ(archive.data(QStringLiteral("empty"), 0), QByteArray());
}

TEST(ZipArchive, EndRecordSearch)
{
    // An end record without a comment takes 22 bytes, so 21 cannot hold one, while a file of just
    // that record is a valid archive with no entries.
    EXPECT_EQ(openFailure(QByteArray(21, '\0')), QStringLiteral("archive.unreadable"));
    const ZipLayout empty = buildZip({});
    ASSERT_EQ(empty.bytes.size(), 22);
    EXPECT_TRUE(open(empty.bytes).entries().empty());

    // 65535 is the most a 16-bit comment length can state, which puts the real end record 65557
    // bytes before the end of the file. In the planted one the length field falls on two letters
    // c, 0x6363 or 25443, so its comment would end at 122 + 25443 = 25565 of 65535 and the search
    // must go on.
    ZipOptions longComment;
    longComment.comment = QByteArray(65535, 'c');
    // A record-like signature inside the comment whose length does not reach the end.
    longComment.comment.replace(100, 4, QByteArray("PK\x05\x06", 4));
    EXPECT_EQ(open(buildZip({ zipFile("a", "1") }, longComment).bytes).entries().size(), 1u);

    // The end record itself is intact here, but the offset it gives does not lead to the central
    // directory.
    ZipOptions wrongOffset;
    wrongOffset.directoryOffsetOverride = 1;
    EXPECT_EQ(openFailure(buildZip({ zipFile("a", "1") }, wrongOffset).bytes), QStringLiteral("archive.unreadable"));
}

TEST(ZipArchive, TruncatedArchivesAreUnreadable)
{
    const QByteArray whole = buildZip({ deflated("a.txt", QByteArray(5000, 'a')), zipFile("b.txt", "bbb") }).bytes;
    // Each cut loses at least part of the end record, which sits at the very end. The longest one
    // drops a single byte, the last of the comment length.
    for (const qsizetype cut : { qsizetype(1), qsizetype(10), qsizetype(30), whole.size() / 2, whole.size() - 1 }) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(openFailure(whole.left(cut)), QStringLiteral("archive.unreadable"));
    }
}

TEST(ZipArchive, EntryCountAndDirectorySizeLimits)
{
    // One entry more than quickLook takes. The same bytes open under the application scope, so the
    // refusal comes from the scope, and dropping one member gives the largest accepted count,
    // 12000.
    std::vector<ZipMember> members;
    for (int i = 0; i < 12001; ++i)
        members.push_back(zipFile("f" + QByteArray::number(i)));
    const QByteArray over = buildZip(members).bytes;
    EXPECT_EQ(openFailure(over, PreviewScope::quickLook), QStringLiteral("limit"));
    EXPECT_EQ(open(over).entries().size(), 12001u);
    members.pop_back();
    EXPECT_EQ(open(buildZip(members).bytes, PreviewScope::quickLook).entries().size(), 12000u);

    // A central directory of 4,194,305 bytes in a handful of entries with long extra fields.
    std::vector<ZipMember> padded;
    // Fills the directory to exactly 4194305 bytes, one over 4 MiB. A header costs 46 fixed bytes,
    // the name and 4 bytes of extra field header, and the extra field is capped at 65535 in total.
    // Names p0 to p9 give 65583 bytes each, p10 to p62 give 65584, and p63 takes the remaining
    // 62523 with a room of 62470. That makes 64 entries, far below the count limit, so only the
    // size can trigger the refusal.
    qint64 size = 0;
    for (int i = 0; size < 4194305; ++i) {
        ZipMember member = zipFile("p" + QByteArray::number(i));
        const qint64 header = 46 + member.name.size() + 4;
        const qint64 room = std::min<qint64>(65535 - 4, 4194305 - size - header);
        QByteArray extra;
        put16(extra, 0xCAFE);
        put16(extra, quint32(room));
        extra.append(QByteArray(room, 'e'));
        member.centralExtra = extra;
        size += header + room;
        padded.push_back(member);
    }
    const ZipLayout layout = buildZip(padded);
    // Without the exact total, the refusal below would say nothing about the limit.
    ASSERT_EQ(layout.directorySize, 4194305);
    EXPECT_EQ(openFailure(layout.bytes, PreviewScope::quickLook), QStringLiteral("limit"));
    EXPECT_EQ(open(layout.bytes).entries().size(), padded.size());
}

TEST(ZipArchive, DeclaredCountMustMatchTheHeaders)
{
    const std::vector<ZipMember> members = { zipFile("a"), zipFile("b") };
    ZipOptions fewer;
    // The end record announces one entry, but a second header follows where the directory should
    // be finished. With three announced, the headers run out first.
    fewer.countOverride = 1;
    EXPECT_EQ(openFailure(buildZip(members, fewer).bytes), QStringLiteral("archive.unreadable"));
    ZipOptions more;
    more.countOverride = 3;
    EXPECT_EQ(openFailure(buildZip(members, more).bytes), QStringLiteral("archive.unreadable"));

    // A digital signature record is tolerated after the headers if its length fits. The two bytes
    // after the signature are the little-endian length: 2 matches "xy", while 3 reaches past it.
    // The explicit size of 8 is needed because the literal contains a zero byte.
    ZipOptions signature;
    signature.afterDirectory = QByteArray("PK\x05\x05\x02\x00xy", 8);
    EXPECT_EQ(open(buildZip(members, signature).bytes).entries().size(), 2u);
    signature.afterDirectory = QByteArray("PK\x05\x05\x03\x00xy", 8);
    EXPECT_EQ(openFailure(buildZip(members, signature).bytes), QStringLiteral("archive.unreadable"));
}

TEST(ZipArchive, DuplicatesAndEmptyPaths)
{
    // Duplicates are judged after normalisation: "./a//b" becomes "a/b". A directory and a file of
    // the same path collide as well.
    EXPECT_EQ(openFailure(buildZip({ zipFile("a/b"), zipFile("./a//b") }).bytes), QStringLiteral("archive.duplicate"));
    EXPECT_EQ(openFailure(buildZip({ zipDirectory("d/"), zipFile("d") }).bytes), QStringLiteral("archive.duplicate"));
    // Repeated directories merge into one entry, and a directory whose path normalises to nothing
    // is left out. A file with such an empty path is an error instead.
    const ZipArchive kept = open(buildZip({ zipDirectory("d/"), zipDirectory("d/"), zipDirectory("./") }).bytes);
    EXPECT_EQ(pathsOf(kept), QStringList { "d" });
    EXPECT_EQ(openFailure(buildZip({ zipFile(".") }).bytes), QStringLiteral("archive.invalid_path"));
    // Canonically equivalent spellings are one path.
    EXPECT_EQ(openFailure(buildZip({ zipFile("caf\xC3\xA9"), zipFile("cafe\xCC\x81") }).bytes), QStringLiteral("archive.duplicate"));
}

// One raw member name with its flags and the path it must decode to.
struct NameCase
{
    // Becomes part of the test name, so it has to be unique and made of letters, digits and
    // underscores.
    const char *label;
    QByteArray name;
    // General purpose flags of the member; 0x0800 declares the name to be UTF-8.
    quint16 flags;
    // Empty: the archive is refused with "archive.invalid_path".
    QString expected;
};

// GoogleTest finds this by argument lookup and prints the label in place of the raw bytes of the
// struct.
void PrintTo(const NameCase &row, std::ostream *os)
{
    *os << row.label;
}

// Without the flag, bytes that form valid UTF-8 are read as such and others as CP437: 0x82 alone
// becomes é, while E6 97 A5 becomes one Japanese character either way. With the flag there is no
// fallback, so the same 0x82 refuses the archive. Dots count as a parent step only when they make
// up a whole component, as "a..b" shows.
const NameCase nameCases[] = {
    { "absolute", "/etc/passwd", 0, {} },
    { "parent", "a/../../b", 0, {} },
    { "backslash", "..\\evil", 0, {} },
    { "nul", QByteArray("a\0b", 3), 0, {} },
    { "drive", "C:/windows", 0, {} },
    { "two_dots_inside_name", "a..b", 0, QStringLiteral("a..b") },
    { "cp437_without_flag", "caf\x82", 0, QStringLiteral("caf\u00E9") },
    { "cp437_box_drawing", "\xC9\xCD\xBB", 0, QStringLiteral("\u2554\u2550\u2557") },
    { "invalid_utf8_with_flag", "caf\x82", 0x0800, {} },
    { "utf8_with_flag", "\xE6\x97\xA5.txt", 0x0800, QStringLiteral("\u65E5.txt") },
    { "utf8_without_flag", "\xE6\x97\xA5.txt", 0, QStringLiteral("\u65E5.txt") },
};

class ZipArchiveNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ZipArchiveNames, DecodeAndNormalise)
{
    ZipMember member = zipFile(GetParam().name, "x");
    member.flags = GetParam().flags;
    const QByteArray bytes = buildZip({ member }).bytes;
    if (GetParam().expected.isEmpty()) {
        EXPECT_EQ(openFailure(bytes), QStringLiteral("archive.invalid_path"));
        return;
    }
    const ZipArchive archive = open(bytes);
    ASSERT_EQ(archive.entries().size(), 1u);
    EXPECT_EQ(archive.entries()[0].path, GetParam().expected);
    // The decoded path must also work as the key for reading, although the file holds the raw
    // bytes.
    EXPECT_EQ(archive.data(GetParam().expected, 1), QByteArray("x"));
}

INSTANTIATE_TEST_SUITE_P(Names, ZipArchiveNames, ::testing::ValuesIn(nameCases), [](const auto &info) { return std::string(info.param.label); });

// Japanese Windows writes Shift-JIS names without the UTF-8 flag, and 表 and ソ
// end with the byte of a backslash: such a member is listed and marked, and
// only it is refused.
TEST(ZipArchive, AShiftJisNameWithABackslashByteRefusesOnlyItsMember)
{
    // The bytes are not valid UTF-8, so CP437 applies: 0x95 becomes ò and 0x83 becomes â. The 0x5C
    // byte is shown as the fullwidth backslash U+FF3C, so the listed path holds no real one.
    const ZipArchive archive = open(buildZip({ zipFile("\x95\x5C.txt", "table"), zipFile("\x83\x5C\x83\x74\x83\x67/a.txt", "soft"), zipFile("plain.txt", "p") }).bytes);
    ASSERT_EQ(archive.entries().size(), 3u);
    const ZipArchive::Entry &table = archive.entries()[0];
    EXPECT_TRUE(table.hasRefusedName);
    EXPECT_EQ(table.path, QStringLiteral("\u00F2\uFF3C.txt"));
    // The listed path finds the entry, yet reading it is refused.
    EXPECT_EQ(fixtures::keyOf<InspectionError>([&] { archive.data(table.path, 100); }), QStringLiteral("archive.invalid_path"));
    EXPECT_TRUE(archive.entries()[1].hasRefusedName);
    EXPECT_EQ(archive.entries()[1].path, QStringLiteral("\u00E2\uFF3C\u00E2t\u00E2g/a.txt"));
    EXPECT_FALSE(archive.entries()[2].hasRefusedName);
    EXPECT_EQ(archive.data(QStringLiteral("plain.txt"), 100), QByteArray("p"));
    // A backslash that would climb out as a separator still refuses the archive.
    EXPECT_EQ(openFailure(buildZip({ zipFile("a\\..\\..\\b", "x") }).bytes), QStringLiteral("archive.invalid_path"));
}

// Builds the Info-ZIP Unicode path field: id, payload size, version 1, CRC-32 of the raw name and
// the UTF-8 path. The 5 counts the version byte and the checksum, so a path of 9 bytes gives a
// size of 14. A nonzero crcDelta makes the record belong to some other name.
QByteArray unicodePathRecord(const QByteArray &rawName, const QByteArray &path, quint32 crcDelta = 0)
{
    QByteArray record;
    put16(record, 0x7075);
    put16(record, quint32(5 + path.size()));
    record.append(char(1));
    put32(record, crc32Of(rawName) + crcDelta);
    record.append(path);
    return record;
}

TEST(ZipArchive, UnicodePathRecordReplacesAMatchingName)
{
    ZipMember matching = zipFile("old-name", "1");
    matching.centralExtra = unicodePathRecord("old-name", "ny/\xC3\xB8.txt");
    // The checksum does not match the raw name, as when a tool renames a member but keeps the old
    // record; the header's own name must win.
    ZipMember stale = zipFile("kept", "2");
    stale.centralExtra = unicodePathRecord("kept", "other", 1);
    // The replacement path goes through the same checks as a header name, so a harmless raw name
    // cannot carry it past them.
    ZipMember escaping = zipFile("innocent", "3");
    escaping.centralExtra = unicodePathRecord("innocent", "../escape");
    EXPECT_EQ(pathsOf(open(buildZip({ matching, stale }).bytes)), (QStringList { QStringLiteral("ny/\u00F8.txt"), QStringLiteral("kept") }));
    EXPECT_EQ(openFailure(buildZip({ escaping }).bytes), QStringLiteral("archive.invalid_path"));
}

TEST(ZipArchive, Zip64Fields)
{
    // 0xFFFFFFFF in a 32-bit size means that the real value is in the ZIP64 extra field. There is
    // none here, so the size is unknown.
    ZipMember saturated = zipFile("s", "abc");
    saturated.centralBytes = 0xFFFFFFFF;
    EXPECT_EQ(openFailure(buildZip({ saturated }).bytes), QStringLiteral("archive.unreadable"));

    ZipMember zip64 = deflated("z64.txt", QByteArray(1000, 'z'));
    zip64.zip64 = true;
    ZipOptions end;
    end.zip64End = true;
    const ZipArchive archive = open(buildZip({ zip64, zipFile("plain", "p") }, end).bytes);
    ASSERT_EQ(archive.entries().size(), 2u);
    EXPECT_EQ(archive.entries()[0].bytes, 1000);
    EXPECT_EQ(archive.data(QStringLiteral("z64.txt"), 1000), QByteArray(1000, 'z'));

    // The ZIP64 field is present but has 4 bytes, where a size takes 8.
    ZipMember shortRecord = zipFile("short", "x");
    shortRecord.centralBytes = 0xFFFFFFFF;
    QByteArray record;
    put16(record, 0x0001);
    put16(record, 4);
    put32(record, 1);
    shortRecord.centralExtra = record;
    EXPECT_EQ(openFailure(buildZip({ shortRecord }).bytes), QStringLiteral("archive.unreadable"));

    // 2 to the power of 63 is one more than a signed 64-bit size can hold, so it must be refused
    // rather than turn negative.
    ZipMember overflowing = zipFile("huge", "x");
    overflowing.centralBytes = 0xFFFFFFFF;
    record.clear();
    put16(record, 0x0001);
    put16(record, 8);
    put64(record, 0x8000000000000000ull);
    overflowing.centralExtra = record;
    EXPECT_EQ(openFailure(buildZip({ overflowing }).bytes), QStringLiteral("archive.unreadable"));

    // The field claims 50 bytes and none follow. The id is not the ZIP64 one and no size depends
    // on it, but a broken extra area is still refused.
    QByteArray malformedExtra;
    put16(malformedExtra, 0xCAFE);
    put16(malformedExtra, 50);
    ZipMember badExtra = zipFile("bad", "x");
    badExtra.centralExtra = malformedExtra;
    EXPECT_EQ(openFailure(buildZip({ badExtra }).bytes), QStringLiteral("archive.unreadable"));
}

TEST(ZipArchive, Zip64EndRecordOutOfRange)
{
    ZipOptions end;
    end.zip64End = true;
    const ZipLayout layout = buildZip({ zipFile("a", "1") }, end);
    // The ZIP64 locator takes the 20 bytes before the end record, and the 56-byte ZIP64 end record
    // lies right before the locator. The offsets below count from there: locator + 8 is the low
    // half of the record offset, and locator - 32 is byte 24 of the record, the entry count of
    // this disk.
    const qsizetype locator = layout.endOffset - 20;
    struct Variant
    {
        const char *label;
        std::function<void(QByteArray &)> change;
    };
    // Every change falsifies one field. The record size, for instance, counts the bytes after
    // itself, 56 - 12 = 44, so 45 is one too many, and a count of 2 for this disk contradicts the
    // total of 1.
    const Variant variants[] = {
        { "record_offset_past_end", [&](QByteArray &b) { set32(b, locator + 8, quint32(b.size())); } },
        { "record_offset_negative", [&](QByteArray &b) { set32(b, locator + 12, 0x80000000u); } },
        { "disk_total", [&](QByteArray &b) { set32(b, locator + 16, 2); } },
        { "record_signature", [&](QByteArray &b) { set32(b, locator - 56, 0x12345678); } },
        { "record_size", [&](QByteArray &b) { set32(b, locator - 52, 45); } },
        { "directory_offset", [&](QByteArray &b) { set32(b, locator - 8, 7); } },
        { "directory_size", [&](QByteArray &b) { set32(b, locator - 16, quint32(layout.directorySize - 1)); } },
        { "count_per_disk", [&](QByteArray &b) { set32(b, locator - 32, 2); } },
    };
    for (const Variant &variant : variants) {
        SCOPED_TRACE(variant.label);
        // A fresh copy for each variant keeps the changes from adding up; the unchanged layout
        // opens at the end, so the refusals come from the changes.
        QByteArray bytes = layout.bytes;
        variant.change(bytes);
        EXPECT_EQ(openFailure(bytes), QStringLiteral("archive.unreadable"));
    }
    EXPECT_EQ(open(layout.bytes).entries().size(), 1u);
}

TEST(ZipArchive, OverlappingMembersAreRefused)
{
    // This layout is built just to learn where the first local header lies, so that the second
    // member can be pointed at it.
    ZipLayout layout = buildZip({ zipFile("a", QByteArray(100, 'a')), zipFile("b", "b") });
    ZipMember second = zipFile("b", "b");
    second.centralOffset = quint32(layout.localOffsets[0]);
    EXPECT_EQ(openFailure(buildZip({ zipFile("a", QByteArray(100, 'a')), second }).bytes), QStringLiteral("archive.unreadable"));
    // With the first header at the start of the file, its 30 fixed bytes and one name byte are
    // followed by data from 31 to 131. Offset 40 is inside that data.
    ZipMember inside = zipFile("c", "c");
    inside.centralOffset = 40;
    EXPECT_EQ(openFailure(buildZip({ zipFile("a", QByteArray(100, 'a')), inside }).bytes), QStringLiteral("archive.unreadable"));
}

// All these members are listed without complaint; each refusal comes when its member is read, so
// one unreadable member does not block the others.
TEST(ZipArchive, MemberReadRefusals)
{
    ZipMember link = zipFile("link", "target");
    link.externalAttributes = 0120777u << 16;
    ZipMember encrypted = zipFile("secret", "x");
    // Bit 0 marks an encrypted member, which is reported with the same key as an unknown
    // compression method.
    encrypted.flags = 1;
    ZipMember lzma = zipFile("lzma", "x");
    lzma.method = 14;
    lzma.compressed = QByteArray("x");
    // Copied after the method and data are set; it needs its own name, or the archive would be
    // refused for a duplicate.
    ZipMember bzip = lzma;
    bzip.name = "bzip";
    bzip.method = 12;
    const ZipArchive archive = open(buildZip({ link, encrypted, lzma, bzip, zipDirectory("dir/"), zipFile("ten", "0123456789") }).bytes);
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("link"), 100); }), QStringLiteral("archive.links"));
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("secret"), 100); }), QStringLiteral("archive.unsupported_method"));
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("lzma"), 100); }), QStringLiteral("archive.unsupported_method"));
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("bzip"), 100); }), QStringLiteral("archive.unsupported_method"));
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("dir"), 100); }), QStringLiteral("archive.unreadable"));
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("missing"), 100); }), QStringLiteral("archive.unreadable"));
    // The limit is checked before the file is opened again.
    QFile::remove(archive.path());
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("ten"), 9); }), QStringLiteral("limit"));
    // Ten bytes pass the limit, so the read gets as far as the missing file and fails with a
    // FileError instead of an inspection key.
    EXPECT_THROW(archive.data(QStringLiteral("ten"), 10), FileError);
}

// The archive opens despite the damage, which shows up when a member's local header or data is
// compared with the central directory.
TEST(ZipArchive, DamagedMembersAreUnreadable)
{
    const QByteArray data = QByteArray(20000, 'q') + "tail";
    ZipMember crc = deflated("crc", data);
    crc.crc = crc32Of(data) ^ 1;
    ZipMember sizes = zipFile("sizes", "abc");
    sizes.centralBytes = 2;
    ZipMember localName = zipFile("name", "abc");
    localName.localName = "nama";
    ZipMember localMethod = zipFile("method", "abc");
    localMethod.localMethod = 8;
    // The stream ends properly after 20004 bytes, but 20014 are declared. Too little output is
    // unreadable, whereas too much, as in the next test, is a limit.
    ZipMember shorter = deflated("shorter", data);
    shorter.centralBytes = quint32(data.size() + 10);
    ZipMember garbage = zipFile("garbage");
    garbage.method = 8;
    garbage.data = "abc";
    // The low three bits of 0xFF announce a final block of the reserved type 3, so inflating fails
    // at the first byte.
    garbage.compressed = QByteArray("\xFF\xFF\xFF\xFF", 4);
    const ZipArchive archive = open(buildZip({ crc, sizes, localName, localMethod, shorter, garbage }).bytes);
    for (const char *name : { "crc", "sizes", "name", "method", "shorter", "garbage" }) {
        SCOPED_TRACE(name);
        // The limit of 1 MiB is far above the declared sizes, so it cannot hide the failure under
        // test.
        EXPECT_EQ(failureOf([&] { archive.data(QString::fromLatin1(name), 1 << 20); }), QStringLiteral("archive.unreadable"));
    }
}

TEST(ZipArchive, DeflateBombStopsAtTheDeclaredSize)
{
    // 64 MiB of zeros against a declared 1000 bytes. The caller allows 1 GiB, so the refusal has
    // to come from the declared size.
    const QByteArray expanded(64 << 20, '\0');
    ZipMember bomb = deflated("bomb", expanded);
    bomb.centralBytes = 1000;
    const ZipArchive archive = open(buildZip({ bomb }).bytes);
    EXPECT_EQ(failureOf([&] { archive.data(QStringLiteral("bomb"), 1 << 30); }), QStringLiteral("limit"));
}

// Opening and reading take their own token, so an archive opened without one can still have a read
// cancelled. The stop is requested beforehand, which makes the outcome independent of timing.
TEST(ZipArchive, CancellationIsNoticed)
{
    const QString path = writeZip(buildZip({ zipFile("a", "1") }).bytes);
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(ZipArchive(path, PreviewScope::application, source.get_token()), CancellationError);
    const ZipArchive archive(path, PreviewScope::application);
    EXPECT_THROW(archive.data(QStringLiteral("a"), 1, source.get_token()), CancellationError);
}

// Archives written by Info-ZIP: plain, with data descriptors (streamed) and forced ZIP64.
TEST(ZipArchive, ReadsArchivesMadeByZip)
{
    const QString root = test::makeTempDir();
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "line " + QByteArray::number(i) + '\n';
    test::writeFile(root + QStringLiteral("/src/dir/text.txt"), text);
    test::writeFile(root + QStringLiteral("/src/empty.txt"), {});
    QDir(root).mkpath(QStringLiteral("src/emptydir"));
    struct Variant
    {
        const char *label;
        QStringList options;
    };
    const Variant variants[] = { { "plain", {} }, { "descriptors", { QStringLiteral("-fd") } }, { "zip64", { QStringLiteral("-fz") } } };
    for (const Variant &variant : variants) {
        SCOPED_TRACE(variant.label);
        // The archive lies beside src, not in it, so zip does not pick up its own output.
        const QString archivePath = root + QStringLiteral("/") + QLatin1String(variant.label) + QStringLiteral(".zip");
        QProcess zip;
        zip.setWorkingDirectory(root + QStringLiteral("/src"));
        zip.start(QStringLiteral("zip"),
            QStringList { QStringLiteral("-q"), QStringLiteral("-r") } + variant.options + QStringList { archivePath, QStringLiteral(".") });
        ASSERT_TRUE(zip.waitForFinished(30000));
        ASSERT_EQ(zip.exitCode(), 0) << zip.readAllStandardError().toStdString();
        const ZipArchive archive(archivePath, PreviewScope::quickLook);
        QStringList paths = pathsOf(archive);
        // zip stores members in the order in which it meets them in the folder, which can vary
        // between file systems.
        paths.sort();
        EXPECT_EQ(paths, (QStringList { "dir", "dir/text.txt", "empty.txt", "emptydir" }));
        EXPECT_EQ(archive.data(QStringLiteral("dir/text.txt"), text.size()), text);
        EXPECT_TRUE(archive.find(QStringLiteral("emptydir"))->isDirectory);
    }
}

} // namespace
