/*
 * Builds tar archives byte by byte, lists them with readTarEntries and checks the entries or the
 * kind of error. Most tests go through list or listingFailure, which write the bytes to a
 * temporary file, open it as an ArchiveStream and hand over the first block along with the stream.
 * Tar works in blocks of 512 bytes, with a header block and then data padded to a full block, and
 * the expected payload offsets are sums of such blocks. Later tests wrap archives in gzip or have
 * the system's tar write them, so that tool must be installed.
 */
#include "core/inspectors/tarreader.h"
#include "core/inspectors/archivepathrules.h"

#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/archivestream.h"
#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

// Each call makes its own folder, so archives that share a name do not overwrite each other within
// a test.
QString writeArchive(const QByteArray &bytes, const QString &name = QStringLiteral("a.tar"))
{
    const QString path = test::makeTempDir() + QLatin1Char('/') + name;
    test::writeFile(path, bytes);
    return path;
}

std::vector<ArchiveEntry> listPath(const QString &path, PreviewScope scope = PreviewScope::application)
{
    ArchiveStream stream(path, scope);
    // readTarEntries expects the first block to be taken from the stream already and passed in
    // beside it, so the stream stands at 512 when the listing starts. From a file that is too
    // small the block comes out short, which the "empty" and "hundred_bytes" rows rely on.
    const QByteArray first = stream.read(512);
    return readTarEntries(first, stream, scope);
}

std::vector<ArchiveEntry> list(const QByteArray &bytes, PreviewScope scope = PreviewScope::application)
{
    return listPath(writeArchive(bytes), scope);
}

QByteArray gzipped(const QByteArray &bytes)
{
    const QString path = test::makeTempDir() + QStringLiteral("/a.tar.gz");
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
    gzwrite(file, bytes.constData(), unsigned(bytes.size()));
    // Closing writes the pending data and the gzip trailer, so it must come before the file is
    // read back.
    gzclose(file);
    QFile in(path);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

// The key of the error a listing throws; "limit" for PreviewLimitError.
QString listingFailure(const QByteArray &bytes, PreviewScope scope = PreviewScope::application)
{
    return failureOf([&] { list(bytes, scope); });
}

// Takes int because values such as 0x80 do not fit a signed char and would not compile in a list
// of char. Zero bytes are kept as part of the field.
QByteArray sizeField(std::initializer_list<int> bytes)
{
    QByteArray field;
    for (const int b : bytes)
        field.append(char(b));
    return field;
}

struct OctalCase
{
    const char *label;
    QByteArray field;
    // No value means that the field is not a number, which differs from a field that says 0.
    std::optional<qint64> expected;
};

void PrintTo(const OctalCase &row, std::ostream *os)
{
    *os << row.label;
}

// Rows with a NUL inside give their length, since the array would otherwise end at the first NUL.
// Octal 17 is 1 * 8 + 7 = 15. Blanks around the digits are dropped and a NUL ends the text, but a
// blank between digits spoils the field. In "largest", 21 sevens fill 63 bits, the most a qint64
// can hold.
const OctalCase octalCases[] = {
    { "padded_with_space_nul", QByteArray("0000017 \0", 9), 15 },
    { "leading_spaces", QByteArray("   17"), 15 },
    { "bare", QByteArray("17"), 15 },
    { "tab_around", QByteArray("\t17\t"), 15 },
    { "signed_minus", QByteArray("-17"), -15 },
    { "signed_plus", QByteArray("+17"), 15 },
    { "stops_at_nul",
        QByteArray("17\0"
                   "99",
            5),
        15 },
    { "digit_eight", QByteArray("18"), std::nullopt },
    { "inner_space", QByteArray("1 7"), std::nullopt },
    { "empty", QByteArray(), std::nullopt },
    { "spaces_and_nuls", QByteArray("   \0\0\0", 6), std::nullopt },
    { "largest", QByteArray("777777777777777777777"), Q_INT64_C(0x7FFFFFFFFFFFFFFF) },
    { "overflow", QByteArray("1000000000000000000000"), std::nullopt },
};

class TarOctalField : public ::testing::TestWithParam<OctalCase>
{
};

TEST_P(TarOctalField, ReadsOctalText)
{
    EXPECT_EQ(tarOctalField(GetParam().field), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, TarOctalField, ::testing::ValuesIn(octalCases), [](const auto &info) { return std::string(info.param.label); });

TEST(TarReader, HeaderTestAcceptsMagicOrChecksum)
{
    TarHeader header;
    header.name = "a";
    EXPECT_TRUE(isTarHeader(tarHeader(header)));
    header.magic = QByteArray(8, '\0');
    // With the magic blanked out, the checksum alone must carry the header.
    EXPECT_TRUE(isTarHeader(tarHeader(header)));
    header.breakChecksum = true;
    EXPECT_FALSE(isTarHeader(tarHeader(header)));
    header.magic = "ustar  ";
    // Now the magic alone is enough, although the checksum is still broken. Listing is stricter:
    // the "checksum_mismatch" row further down fails with "archive.unreadable".
    EXPECT_TRUE(isTarHeader(tarHeader(header)));
    EXPECT_FALSE(isTarHeader(tarHeader(header).left(511)));
    // A block of zeros has no magic, and its checksum would be 256, as the field itself counts as
    // eight spaces, while the field holds no number. It must not pass for a header, because it
    // marks the end of an archive.
    EXPECT_FALSE(isTarHeader(QByteArray(512, '\0')));
}

TEST(TarReader, ListsMembersWithFields)
{
    TarHeader dir;
    dir.name = "docs/";
    dir.type = '5';
    // A time of zero is a real date, 1970-01-01, and must not be treated as missing.
    dir.mtimeField = QByteArray("00000000000\0", 12);
    TarHeader link;
    link.name = "docs/latest";
    link.type = '2';
    TarHeader slashFile;
    // The type is left at its default, so the slash at the end is all that makes this a directory.
    slashFile.name = "notes/";
    TarHeader spacesTime;
    spacesTime.name = "b.txt";
    // Four spaces and eight NULs hold no digits, so the entry gets no date instead of an error.
    spacesTime.mtimeField = QByteArray("    \0\0\0\0\0\0\0\0", 12);
    TarHeader dated;
    dated.name = "c.txt";
    dated.mtimeField = octalField(1700000000, 12);
    TarHeader early;
    early.name = "d.txt";
    // One second before the epoch, which needs the sign to be read.
    early.mtimeField = QByteArray("-1");

    const auto entries = list(tarMember(dir) + tarFile("docs/a.txt", "hello") + tarMember(link) + tarMember(slashFile) + tarMember(spacesTime)
        + tarMember(dated) + tarMember(early) + tarEnd());
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].path, QStringLiteral("docs"));
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[0].bytes, std::nullopt);
    EXPECT_EQ(entries[0].modified, QStringLiteral("1970-01-01T00:00:00Z"));
    EXPECT_EQ(entries[0].source, QStringLiteral("docs/"));
    EXPECT_EQ(entries[0].payloadOffset, 512);
    EXPECT_EQ(entries[1].path, QStringLiteral("docs/a.txt"));
    EXPECT_EQ(entries[1].bytes, 5);
    // The directory has only a header at 0 to 512, and this member's header fills 512 to 1024, so
    // its data starts at 1024.
    EXPECT_EQ(entries[1].payloadOffset, 1024);
    EXPECT_EQ(entries[1].compressedBytes, std::nullopt);
    EXPECT_TRUE(entries[2].isLink);
    EXPECT_FALSE(entries[2].isDirectory);
    EXPECT_EQ(entries[2].bytes, 0);
    EXPECT_TRUE(entries[3].isDirectory);
    EXPECT_EQ(entries[3].bytes, std::nullopt);
    EXPECT_EQ(entries[4].modified, std::nullopt);
    EXPECT_EQ(entries[5].modified, QStringLiteral("2023-11-14T22:13:20Z"));
    EXPECT_EQ(entries[6].modified, QStringLiteral("1969-12-31T23:59:59Z"));
}

// The same prefix is set under three kinds of magic. GNU headers use that area for other fields
// and older ones do not define it, so joining it there would put stray bytes in front of the name.
TEST(TarReader, PrefixOnlyWithPosixMagic)
{
    TarHeader posix;
    posix.name = "c.txt";
    posix.prefix = "a/b";
    TarHeader gnu = posix;
    gnu.magic = QByteArray("ustar  \0", 8);
    TarHeader old = posix;
    old.magic = QByteArray(8, '\0');
    // The data of one and two bytes lets the sizes show that each member was read from its own
    // header.
    const auto entries = list(tarMember(posix) + tarMember(gnu, "x") + tarMember(old, "yy") + tarEnd());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].path, QStringLiteral("a/b/c.txt"));
    EXPECT_EQ(entries[1].path, QStringLiteral("c.txt"));
    EXPECT_EQ(entries[2].path, QStringLiteral("c.txt"));
    EXPECT_EQ(entries[2].bytes, 2);
}

// A pax header of type x overrides fields of the member that follows it, and then lapses. One of
// type g is for the whole archive, and the test shows that its path is not used for the entries.
TEST(TarReader, PaxRecordsNameAndSizeTheNextMemberOnly)
{
    const QByteArray longName = QByteArray(150, 'n') + ".txt";
    const QByteArray pax = paxRecord("path", longName) + paxRecord("mtime", "1.5") + paxRecord("size", "1000");
    TarHeader paxHeader;
    paxHeader.name = "PaxHeader";
    paxHeader.type = 'x';
    TarHeader zeroSized;
    zeroSized.name = "short";
    // The header says 0 while the pax record says 1000. The 1024 bytes of data written by hand
    // below are those 1000 padded to two blocks; a reader that trusted the header would take them
    // for the next header.
    zeroSized.size = 0;
    TarHeader global;
    global.type = 'g';
    global.name = "global";
    const auto entries = list(tarMember(global, paxRecord("path", "ignored")) + tarMember(paxHeader, pax) + tarHeader(zeroSized) + QByteArray(1024, 'd')
        + tarFile("after") + tarEnd());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, QString::fromLatin1(longName));
    EXPECT_EQ(entries[0].bytes, 1000);
    // Five blocks come first: the global header and its data, the pax header and its data, and the
    // member's own header.
    EXPECT_EQ(entries[0].payloadOffset, 512 + 512 + 512 + 512 + 512);
    // The second member has its own name and size again, so neither override was carried over.
    EXPECT_EQ(entries[1].path, QStringLiteral("after"));
    EXPECT_EQ(entries[1].bytes, 0);
}

TEST(TarReader, PayloadOffsetAfterShortPaxHeader)
{
    TarHeader paxHeader;
    paxHeader.name = "PaxHeader";
    paxHeader.type = 'x';
    const QByteArray pax = paxRecord("path", "abcdefghijklmnopqrstu");
    // A pax record's length counts itself: two digits, a space, "path=", 21 letters and a newline
    // make 2 + 1 + 5 + 21 + 1 = 30.
    ASSERT_EQ(pax.size(), 30);
    const auto entries = list(tarMember(paxHeader, pax) + tarFile("x", "1") + tarEnd());
    ASSERT_EQ(entries.size(), 1u);
    // The 30 bytes of records take up a full block, so the data starts at 512 + 512 + 512, not at
    // 1054.
    EXPECT_EQ(entries[0].payloadOffset, 1536);
}

TEST(TarReader, GnuLongNameAndLongLink)
{
    // At 129 bytes this is longer than the 100-byte name field, so the GNU format puts it in the
    // data of a member of type L before the real one.
    const QByteArray longName = QByteArray(120, 'g') + "/file.txt";
    TarHeader nameHeader;
    nameHeader.name = "././@LongLink";
    nameHeader.type = 'L';
    nameHeader.magic = QByteArray("ustar  \0", 8);
    TarHeader linkHeader = nameHeader;
    linkHeader.type = 'K';
    // The NUL after the long name must not become part of it. The K member carries a link target;
    // it stands between the long name and its member and must neither become an entry nor replace
    // the name.
    const auto entries = list(tarMember(nameHeader, longName + '\0') + tarMember(linkHeader, "target") + tarFile("truncated-name", "z") + tarEnd());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path, QString::fromLatin1(longName));
    EXPECT_EQ(entries[0].source, QString::fromLatin1(longName));
}

// Names that are not UTF-8, from the header, a pax record or a GNU long name,
// are listed with those bytes marked, each its own member.
TEST(TarReader, NamesThatAreNotUtf8AreListedMarked)
{
    TarHeader paxHeader;
    paxHeader.name = "PaxHeader";
    paxHeader.type = 'x';
    TarHeader longHeader;
    longHeader.name = "././@LongLink";
    longHeader.type = 'L';
    longHeader.magic = QByteArray("ustar  \0", 8);
    TarHeader prefixed;
    prefixed.name = "name\xFE";
    prefixed.prefix = "pre\xFF";
    // If bad bytes were decoded to the replacement character, the first three names would all
    // become the same path. The third really contains that character as valid UTF-8, so it is left
    // unmarked.
    const auto entries = list(tarFile("report\xFF.txt", "1") + tarFile("report\xFE.txt", "2") + tarFile("report\xEF\xBF\xBD.txt", "3")
        + tarMember(paxHeader, paxRecord("path", "a\xC3")) + tarFile("ignored") + tarMember(longHeader, "long\xFF" + QByteArray(1, '\0')) + tarFile("cut")
        + tarHeader(prefixed) + tarEnd());
    QStringList paths;
    for (const ArchiveEntry &entry : entries)
        paths << entry.path;
    EXPECT_EQ(paths,
        (QStringList { QStringLiteral("report\\xFF.txt"), QStringLiteral("report\\xFE.txt"), QStringLiteral("report\ufffd.txt"), QStringLiteral("a\\xC3"),
            QStringLiteral("long\\xFF"), QStringLiteral("pre\\xFF/name\\xFE") }));
    ASSERT_EQ(entries.size(), 6u);
    // The marked text can be turned back into the bytes stored in the archive, which is what a
    // later lookup of the member needs.
    EXPECT_EQ(archiveNameBytes(entries[0].source), QByteArray("report\xFF.txt"));
    EXPECT_EQ(archiveNameBytes(entries[5].source), QByteArray("pre\xFF/name\xFE"));
}

TEST(TarReader, BaseTwoFiftySixSizes)
{
    TarHeader big;
    big.name = "big";
    // A first byte of 0x80 says that the rest is a binary number with the high byte first. The 1
    // has four bytes after it, so the size is 256^4.
    big.sizeField = sizeField({ 0x80, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0 });
    // The member claims 4 GiB, so the listing runs past the end of the file.
    EXPECT_EQ(listingFailure(tarHeader(big) + tarEnd()), QStringLiteral("archive.unreadable"));
    TarHeader small;
    small.name = "small";
    small.sizeField = sizeField({ 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 });
    // The 3 bytes of data still fill a whole block; with fewer the padding would be missing.
    const auto entries = list(tarHeader(small) + QByteArray(512, 'q') + tarEnd());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].bytes, 3);

    TarHeader wide = small;
    // Here the 1 has ten bytes after it, giving 256^10 or 2^80, which is past qint64 and is
    // reported as "limit".
    wide.sizeField = sizeField({ 0x80, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 });
    EXPECT_EQ(listingFailure(tarHeader(wide) + tarEnd()), QStringLiteral("limit"));
    TarHeader negative = small;
    // The last eight bytes are all ones, which as a qint64 is -1. This counts as an unreadable
    // archive, not as a limit.
    negative.sizeField = sizeField({ 0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF });
    EXPECT_EQ(listingFailure(tarHeader(negative) + tarEnd()), QStringLiteral("archive.unreadable"));
    TarHeader marker = small;
    // The low byte alone would give 3, but a first byte of 0xFF is refused whatever follows.
    marker.sizeField = sizeField({ 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 });
    EXPECT_EQ(listingFailure(tarHeader(marker) + tarEnd()), QStringLiteral("archive.unreadable"));

    TarHeader paxHeader;
    paxHeader.type = 'x';
    paxHeader.name = "p";
    // The same negative field is harmless once a pax record gives the size, so the header's field
    // must not be judged before the override is known.
    EXPECT_EQ(list(tarMember(paxHeader, paxRecord("size", "0")) + tarHeader(negative) + tarEnd()).size(), 1u);
}

TEST(TarReader, DotMemberAddsNoEntryButSkipsItsData)
{
    // "./" names the root and gives no entry, but its data still has to be stepped over, or the
    // text would be read as the next header.
    const auto entries = list(tarFile("./", "data that must be skipped") + tarFile("real") + tarEnd());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path, QStringLiteral("real"));
}

TEST(TarReader, EndsWithoutEndBlocksOrAtTheFirstZeroBlock)
{
    // Only zero blocks make a valid archive with no members, whereas a file of no bytes at all
    // fails in the table below.
    EXPECT_TRUE(list(QByteArray(1024, '\0')).empty());
    EXPECT_EQ(list(tarFile("a", "12345")).size(), 1u);
    // One zero block is enough to end the listing, so the text behind it is never parsed as a
    // header.
    EXPECT_EQ(list(tarFile("a") + QByteArray(512, '\0') + "garbage after the end").size(), 1u);
}

struct FailureCase
{
    const char *label;
    QByteArray archive;
    // Either an error key or "limit", the two forms that listingFailure gives.
    const char *expected;
};

void PrintTo(const FailureCase &row, std::ostream *os)
{
    *os << row.label;
}

std::vector<FailureCase> failureCases()
{
    TarHeader broken;
    broken.name = "a";
    broken.breakChecksum = true;
    TarHeader fifo;
    fifo.name = "pipe";
    fifo.type = '6';
    TarHeader device;
    device.name = "dev";
    device.type = '3';
    TarHeader badPathBadType;
    badPathBadType.name = "../x";
    // Both the path and the type are bad here, which fixes the order of the checks: the path is
    // reported first.
    badPathBadType.type = '6';
    TarHeader sizeless;
    sizeless.name = "s";
    sizeless.sizeField = QByteArray("zzz");
    TarHeader huge;
    huge.name = "h";
    // The value is 0x7FFFFFFFFFFFFF00, which fits a qint64. Rounding it up to a full block adds
    // 256 and gives 2^63, which no longer fits, so the sum must be checked before it is made.
    huge.sizeField = sizeField({ 0x80, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00 });
    TarHeader past;
    past.name = "p";
    past.size = 4096;
    TarHeader pax;
    pax.name = "x";
    pax.type = 'x';
    TarHeader bigPax = pax;
    // One byte more than 1 MiB. Hardly any data follows, yet the row expects "limit" and not
    // "archive.unreadable", so the size is judged before the records are read.
    bigPax.size = 1048577;
    TarHeader absolute;
    absolute.name = "/etc/passwd";
    TarHeader parent;
    parent.name = "a/../../b";

    // A bad member ends the whole listing, even after a good one. "missing_padding" keeps all 5
    // bytes of data and lacks only the 507 that fill the block. In the pax rows, "11 path=ab!" has
    // the right length but ends without a newline, "99" runs past the data and "3 p" ends before
    // any "=". Names from pax records and GNU long names go through the same path rules as those
    // in headers.
    return {
        { "empty", QByteArray(), "archive.unreadable" },
        { "hundred_bytes", QByteArray(100, 'a'), "archive.unreadable" },
        { "checksum_mismatch", tarHeader(broken) + tarEnd(), "archive.unreadable" },
        { "fifo_after_good_member", tarFile("fine") + tarHeader(fifo) + tarEnd(), "archive.links" },
        { "device", tarHeader(device) + tarEnd(), "archive.links" },
        { "path_reported_before_type", tarHeader(badPathBadType) + tarEnd(), "archive.invalid_path" },
        { "size_without_value", tarHeader(sizeless) + tarEnd(), "archive.unreadable" },
        { "size_near_largest_offset", tarHeader(huge) + tarEnd(), "archive.unreadable" },
        { "size_past_end", tarHeader(past) + QByteArray(100, 'x'), "archive.unreadable" },
        { "missing_padding", tarFile("a", "12345").left(512 + 5), "archive.unreadable" },
        { "cut_inside_header", tarFile("a") + tarFile("b").left(300), "archive.unreadable" },
        { "pax_payload_short", tarHeader([&] {
             auto h = pax;
             // Claims 100 bytes of records while only 20 follow. The shared header is copied, so
             // the other rows keep their size.
             h.size = 100;
             return h;
         }()) + QByteArray(20, '1'),
            "archive.unreadable" },
        { "pax_too_large", tarHeader(bigPax) + tarEnd(), "limit" },
        { "pax_no_space", tarMember(pax, "12path=x\n") + tarFile("a") + tarEnd(), "archive.unreadable" },
        { "pax_length_too_long", tarMember(pax, "99 path=x\n") + tarFile("a") + tarEnd(), "archive.unreadable" },
        { "pax_length_too_short", tarMember(pax, "3 p\n") + tarFile("a") + tarEnd(), "archive.unreadable" },
        { "pax_no_newline", tarMember(pax, "11 path=ab!") + tarFile("a") + tarEnd(), "archive.unreadable" },
        { "pax_length_not_number", tarMember(pax, "1x path=ab\n") + tarFile("a") + tarEnd(), "archive.unreadable" },
        { "pax_size_not_number", tarMember(pax, paxRecord("size", "12a")) + tarFile("a") + tarEnd(), "archive.unreadable" },
        { "pax_negative_size", tarMember(pax, paxRecord("size", "-1")) + tarFile("a") + tarEnd(), "archive.unreadable" },
        { "pax_absolute_path", tarMember(pax, paxRecord("path", "/etc/shadow")) + tarFile("a") + tarEnd(), "archive.invalid_path" },
        { "absolute_name", tarHeader(absolute) + tarEnd(), "archive.invalid_path" },
        { "parent_name", tarHeader(parent) + tarEnd(), "archive.invalid_path" },
        { "gnu_long_name_parent",
            tarMember(
                [] {
                    // The real member "a" has a good name, so the error can only come from the
                    // long name that replaces it.
                    TarHeader h;
                    h.type = 'L';
                    h.name = "././@LongLink";
                    return h;
                }(),
                "../../evil")
                + tarFile("a") + tarEnd(),
            "archive.invalid_path" },
    };
}

class TarReaderFailures : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(TarReaderFailures, EndTheListing)
{
    EXPECT_EQ(listingFailure(GetParam().archive), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Hostile, TarReaderFailures, ::testing::ValuesIn(failureCases()), [](const auto &info) { return std::string(info.param.label); });

TEST(TarReader, QuickLookEntryAndNameLimits)
{
    QByteArray many;
    // Headers without data are enough here, as each one is an entry of a single block. The numbers
    // keep the names distinct.
    for (int i = 0; i < 12001; ++i)
        many += tarHeader([i] {
            TarHeader h;
            h.name = "f" + QByteArray::number(i);
            return h;
        }());
    EXPECT_EQ(listingFailure(many + tarEnd(), PreviewScope::quickLook), QStringLiteral("limit"));
    EXPECT_EQ(list(many + tarEnd(), PreviewScope::application).size(), 12001u);
    // Cutting off the last header leaves exactly 12000 entries, the most that the quickLook scope
    // accepts; the application scope listed all 12001.
    QByteArray withoutLast = many.left(12000 * 512);
    EXPECT_EQ(list(withoutLast + tarEnd(), PreviewScope::quickLook).size(), 12000u);

    // 1,100 pax names of 4,000 bytes: 4.4 MB of names in far fewer entries.
    QByteArray longNames;
    TarHeader pax;
    pax.type = 'x';
    pax.name = "p";
    // Padding the number on the left with "n" makes every name 4000 bytes long and still unique.
    for (int i = 0; i < 1100; ++i)
        longNames += tarMember(pax, paxRecord("path", QByteArray::number(i).rightJustified(4000, 'n'))) + tarFile("short");
    // 1100 entries are well under the entry limit, so it is the total length of the names that
    // ends this listing.
    EXPECT_EQ(listingFailure(longNames + tarEnd(), PreviewScope::quickLook), QStringLiteral("limit"));
    EXPECT_EQ(list(longNames + tarEnd(), PreviewScope::application).size(), 1100u);
}

TEST(TarReader, CompressedArchiveIsReadToItsEnd)
{
    const QByteArray archive = tarFile("a.txt", "abc") + tarEnd();
    // The extra zeros put the end of the compressed data well behind the tar end blocks.
    QByteArray damaged = gzipped(archive + QByteArray(4096, '\0'));
    EXPECT_EQ(listPath(writeArchive(gzipped(archive), QStringLiteral("ok.tar.gz"))).size(), 1u);
    // A gzip trailer is 8 bytes, so this removes it and the last 4 bytes of compressed data. All
    // members are still intact, and a reader that stopped at the first zero block would not notice
    // the cut.
    damaged.chop(12);
    EXPECT_THROW(listPath(writeArchive(damaged, QStringLiteral("cut.tar.gz"))), InspectionError);
}

TEST(TarReader, CompressedSkipKeepsOffsets)
{
    const QByteArray archive = tarFile("one", QByteArray(70000, '1')) + tarFile("two", "2") + tarEnd();
    const auto entries = listPath(writeArchive(gzipped(archive), QStringLiteral("x.tgz")));
    ASSERT_EQ(entries.size(), 2u);
    // 70000 bytes round up to 137 blocks, or 70144. Offsets count bytes of the unpacked tar, not
    // of the gzip file.
    EXPECT_EQ(entries[1].payloadOffset, 512 + 70144 + 512);
}

// Archives written by the system's GNU tar in its pax and GNU formats.
TEST(TarReader, ReadsLongNamesWrittenByGnuTar)
{
    const QString root = test::makeTempDir();
    const QString longDir = QString(120, QLatin1Char('d'));
    // Both the folder and the file name are longer than the 100-byte name field, so pax and GNU
    // archives must use their extra headers.
    const QString longFile = longDir + QLatin1Char('/') + QString(130, QLatin1Char('f')) + QStringLiteral(".txt");
    test::writeFile(root + QStringLiteral("/src/") + longFile, "content");
    for (const char *format : { "pax", "gnu", "ustar" }) {
        SCOPED_TRACE(format);
        const QString archive = root + QStringLiteral("/out-") + QLatin1String(format) + QStringLiteral(".tar");
        // With -C the names start at the long folder, not at the temporary path. The archive is
        // written outside src, so it cannot end up in itself.
        const int status = QProcess::execute(QStringLiteral("tar"),
            { QStringLiteral("--format=") + QLatin1String(format), QStringLiteral("-cf"), archive, QStringLiteral("-C"), root + QStringLiteral("/src"),
                longDir });
        if (QLatin1String(format) == QLatin1String("ustar")) {
            // ustar cannot hold a 135-byte last piece; the tool refuses.
            EXPECT_NE(status, 0);
            continue;
        }
        ASSERT_EQ(status, 0);
        const auto entries = listPath(archive);
        // Just the folder and the file: the extra members that carry the long names must not show
        // up as entries.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].path, longDir);
        EXPECT_TRUE(entries[0].isDirectory);
        EXPECT_EQ(entries[1].path, longFile);
        EXPECT_EQ(entries[1].bytes, 7);
    }
}

} // namespace
