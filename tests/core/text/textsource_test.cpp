#include "core/text/textsource.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/text/propertylisterror.h"
#include "tests/core/data/binaryplistfixtures.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <plist/plist.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using namespace tolvane;

namespace {

QByteArray bytesOf(const char *data, size_t size)
{
    return QByteArray(data, qsizetype(size));
}

#define BYTES(literal) bytesOf(literal, sizeof(literal) - 1)

QByteArray contentsOf(const QUrl &url)
{
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct CapCase
{
    const char *label;
    QByteArray content;
    qint64 cap;
    QByteArray kept;
    bool truncated;
};

void PrintTo(const CapCase &row, std::ostream *os)
{
    *os << row.label;
}

const CapCase capCases[] = {
    { "cap_equals_size", "hello", 5, "hello", false },
    { "cap_one_below_size", "hello", 4, "hell", true },
    { "empty_file", "", 7, "", false },
    { "empty_file_cap_zero", "", 0, "", false },
    { "cap_zero", "hello", 0, "", true },
    { "cap_inside_three_byte_character",
        "a\xE2\x82\xAC"
        "b",
        3, "a", true },
    { "cap_after_three_byte_character",
        "a\xE2\x82\xAC"
        "b",
        4, "a\xE2\x82\xAC", true },
    { "continuation_bytes_only", QByteArray(20, '\x80'), 10, QByteArray(7, '\x80'), true },
    { "continuation_bytes_small_cap", QByteArray(20, '\x80'), 2, "", true },
    { "utf16le_odd_cap",
        BYTES("\xFF\xFE"
              "A\0B\0C\0"),
        5,
        BYTES("\xFF\xFE"
              "A\0"),
        true },
    { "utf16le_drops_high_surrogate",
        BYTES("\xFF\xFE"
              "A\0\x3D\xD8\x00\xDE"
              "B\0"),
        7,
        BYTES("\xFF\xFE"
              "A\0"),
        true },
    { "utf16le_keeps_whole_pair",
        BYTES("\xFF\xFE"
              "A\0\x3D\xD8\x00\xDE"
              "B\0"),
        9,
        BYTES("\xFF\xFE"
              "A\0\x3D\xD8\x00\xDE"),
        true },
    { "utf16be_drops_high_surrogate", BYTES("\xFE\xFF\0A\xD8\x3D\xDE\x00\0B"), 6, BYTES("\xFE\xFF\0A"), true },
    { "env_plist_is_cut_as_text", "KEY=value\n", 3, "KEY", true },
};

class TextSourceCaps : public ::testing::TestWithParam<CapCase>
{
};

TEST_P(TextSourceCaps, CutsOnCharacterBoundary)
{
    const CapCase &row = GetParam();
    const QString name = QString::fromLatin1(row.label).startsWith(QLatin1String("env_")) ? QStringLiteral(".env.local.plist") : QStringLiteral("file.txt");
    const QUrl url = test::writeFile(test::makeTempDir() + QLatin1Char('/') + name, row.content);
    const TextSource source = TextSource::read(url, row.cap);
    const auto expected = TextEncodingDetector::decode(row.kept);
    EXPECT_EQ(source.decoded().text(), expected.text());
    EXPECT_EQ(source.decoded().encodingName(), expected.encodingName());
    EXPECT_EQ(source.isTruncated(), row.truncated);
}

INSTANTIATE_TEST_SUITE_P(TextSource, TextSourceCaps, ::testing::ValuesIn(capCases), [](const auto &info) { return std::string(info.param.label); });

struct LegacyCutCase
{
    const char *label;
    QByteArray content;
    qint64 cap;
    QString text;
    const char *encodingName;
};

void PrintTo(const LegacyCutCase &row, std::ostream *os)
{
    *os << row.label;
}

const LegacyCutCase legacyCutCases[] = {
    { "gb18030_two_byte", "\xD6\xD0\xCE\xC4\xD6\xD0", 3, QStringLiteral(u"中"), "GB18030" },
    { "gb18030_four_byte",
        "a\x94\x39\xFC\x36"
        "b",
        4, QStringLiteral(u"a"), "GB18030" },
    // A lone 80 is not Big5 (only Windows code page 950 has it): the cut text is Latin-1.
    { "lone_80_is_not_big5", "\x80\xA4\xA4\xA4\xE5", 4, QStringLiteral(u"\u0080\u00A4\u00A4\u00A4"), "ISO-8859-1" },
};

class TextSourceLegacyCut : public ::testing::TestWithParam<LegacyCutCase>
{
};

TEST_P(TextSourceLegacyCut, DropsIncompleteDoubleByteCharacter)
{
    const LegacyCutCase &row = GetParam();
    const QUrl url = test::writeFile(test::makeTempDir() + QStringLiteral("/legacy.txt"), row.content);
    const TextSource source = TextSource::read(url, row.cap);
    EXPECT_TRUE(source.isTruncated());
    EXPECT_EQ(source.decoded().encodingName().toStdString(), row.encodingName);
    EXPECT_EQ(source.decoded().text(), row.text);
}

INSTANTIATE_TEST_SUITE_P(TextSource, TextSourceLegacyCut, ::testing::ValuesIn(legacyCutCases), [](const auto &info) { return std::string(info.param.label); });

class TextSourceFiles : public ::testing::Test
{
protected:
    QUrl file(const QString &name, const QByteArray &bytes = {}) { return test::writeFile(m_dir + QLatin1Char('/') + name, bytes); }

    QString m_dir = test::makeTempDir();
};

TEST_F(TextSourceFiles, RefusesBadCapsBeforeOpening)
{
    const QUrl missing = QUrl::fromLocalFile(m_dir + QStringLiteral("/missing.txt"));
    EXPECT_THROW((void)TextSource::read(missing, -1), PreviewLimitError);
    EXPECT_THROW((void)TextSource::read(missing, std::numeric_limits<qint64>::max()), PreviewLimitError);
    EXPECT_THROW((void)TextSource::read(missing, 10), FileError);
}

TEST_F(TextSourceFiles, HugeCapReadsOnlyWhatIsThere)
{
    const QUrl url = file(QStringLiteral("small.txt"), "small");
    const TextSource source = TextSource::read(url, std::numeric_limits<qint64>::max() - 1);
    EXPECT_EQ(source.decoded().text(), QStringLiteral("small"));
    EXPECT_FALSE(source.isTruncated());
}

TEST_F(TextSourceFiles, CancelledReadThrows)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW((void)TextSource::read(file(QStringLiteral("a.txt"), "x"), std::nullopt, stop.get_token()), CancellationError);
}

TEST_F(TextSourceFiles, UncappedReadOfHugeFileIsRefused)
{
    const QUrl url = file(QStringLiteral("huge.txt"));
    QFile huge(url.toLocalFile());
    ASSERT_TRUE(huge.resize(qint64(600) * 1024 * 1024));
    EXPECT_THROW((void)TextSource::read(url), PreviewLimitError);
    EXPECT_FALSE(TextSource::read(url, 16).decoded().text().isEmpty());
}

TEST_F(TextSourceFiles, PropertyListIsNeverCut)
{
    const QUrl url = file(QStringLiteral("Info.PLIST"), "<plist><string>abc</string></plist>");
    EXPECT_THROW((void)TextSource::read(url, 10), PreviewLimitError);
    EXPECT_THROW((void)TextSource::read(url, 0), PreviewLimitError);
}

struct MarkCase
{
    const char *label;
    QByteArray content;
};

void PrintTo(const MarkCase &row, std::ostream *os)
{
    *os << row.label;
}

const MarkCase markCases[] = {
    { "utf8_mark_crlf", "\xEF\xBB\xBFline one\r\nline two\r\n" },
    { "utf16le_mark",
        BYTES("\xFF\xFE"
              "a\0\r\0\n\0\x3D\xD8\x00\xDE") },
    { "utf16be_mark", BYTES("\xFE\xFF\0a\0\n\0b") },
    { "no_mark_no_final_newline", "a\rb" },
    { "gb18030", "\xD6\xD0\xCE\xC4\n" },
    { "latin1", "caf\xE9\n" },
};

class TextSourceSaveBack : public ::testing::TestWithParam<MarkCase>
{
};

TEST_P(TextSourceSaveBack, UnchangedTextSavesByteIdentical)
{
    const QString dir = test::makeTempDir();
    const QUrl url = test::writeFile(dir + QStringLiteral("/in.txt"), GetParam().content);
    const TextSource source = TextSource::read(url);
    const QUrl out = QUrl::fromLocalFile(dir + QStringLiteral("/out.txt"));
    source.save(source.decoded().text(), out);
    EXPECT_EQ(contentsOf(out), GetParam().content);
    source.save(source.decoded().text(), url);
    EXPECT_EQ(contentsOf(url), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(TextSource, TextSourceSaveBack, ::testing::ValuesIn(markCases), [](const auto &info) { return std::string(info.param.label); });

TEST_F(TextSourceFiles, TruncatedSourceIsNotSaved)
{
    const QUrl url = file(QStringLiteral("a.txt"), "hello");
    const TextSource source = TextSource::read(url, 2);
    ASSERT_TRUE(source.isTruncated());
    EXPECT_THROW(source.save(QStringLiteral("he"), url), PreviewLimitError);
    EXPECT_EQ(contentsOf(url), QByteArray("hello"));
}

TEST_F(TextSourceFiles, InapplicableEditLeavesFile)
{
    const QUrl url = file(QStringLiteral("a.txt"), "caf\xE9");
    const TextSource source = TextSource::read(url);
    try {
        source.save(QStringLiteral(u"€"), url);
        FAIL() << "saved";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteInapplicableStringEncoding);
    }
    EXPECT_EQ(contentsOf(url), QByteArray("caf\xE9"));
}

TEST_F(TextSourceFiles, RefusedWriteIsAPermissionError)
{
    // A folder the unprivileged child may read but not write; the child saves.
    const QString folder = tolvane::test::makeUnprivilegedTempDir();
    const QUrl url = tolvane::test::writeFile(folder + QStringLiteral("/locked.txt"), "old");
    tolvane::test::withholdWriteFromTheChild(folder);
    const TextSource source = TextSource::read(url);
    const int status = tolvane::test::runUnprivileged([&] {
        try {
            source.save(QStringLiteral("new"), url);
            return 0;
        } catch (const FileError &error) {
            return error.code() == FileErrorCode::fileWriteNoPermission ? 13 : 1;
        }
    });
    EXPECT_EQ(status, 13) << "EACCES is fileWriteNoPermission";
    EXPECT_EQ(contentsOf(url), QByteArray("old"));
}

// Property lists.

const char xmlList[]
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>name</key>\n\t<string>x</string>\n</dict>\n</plist>\n";

struct PlistSaveCase
{
    const char *label;
    const char *edited;
    const char *errorKey;
};

void PrintTo(const PlistSaveCase &row, std::ostream *os)
{
    *os << row.label;
}

const PlistSaveCase plistSaveCases[] = {
    { "xml", xmlList, nullptr },
    { "openstep_dictionary", "{ name = x; list = (a, \"b c\", <0fa1>); }", "file.error.property_list_corrupt" },
    { "openstep_strings_file", "name = x;\n/* comment */ other = \"y\";\n", "file.error.property_list_corrupt" },
    { "openstep_bare_string", "abc", "file.error.property_list_corrupt" },
    { "openstep_top_level_data", " <0fa1 b2c3>\n", "file.error.property_list_corrupt" },
    { "unclosed_dictionary", "{ name = x;", "text.plist_invalid" },
    { "not_a_list", "name: x", "text.plist_invalid" },
    { "broken_xml", "<plist><dict><key>a</key></plist>", "text.plist_invalid" },
    { "empty", "", "text.plist_invalid" },
};

class TextSourcePlistSave : public ::testing::TestWithParam<PlistSaveCase>
{
};

TEST_P(TextSourcePlistSave, AcceptsOnlyXml)
{
    const PlistSaveCase &row = GetParam();
    const QString dir = test::makeTempDir();
    const QUrl url = test::writeFile(dir + QStringLiteral("/a.plist"), xmlList);
    const TextSource source = TextSource::read(url);
    const QUrl out = QUrl::fromLocalFile(dir + QStringLiteral("/b.plist"));
    try {
        source.save(QString::fromUtf8(row.edited), out);
        EXPECT_EQ(row.errorKey, nullptr);
        EXPECT_EQ(contentsOf(out), QByteArray(row.edited));
    } catch (const TolvaneError &error) {
        ASSERT_NE(row.errorKey, nullptr) << error.what();
        EXPECT_EQ(error.key().toStdString(), row.errorKey);
        EXPECT_FALSE(QFile::exists(out.toLocalFile()));
    }
}

INSTANTIATE_TEST_SUITE_P(TextSource, TextSourcePlistSave, ::testing::ValuesIn(plistSaveCases), [](const auto &info) { return std::string(info.param.label); });

TEST_F(TextSourceFiles, EnvPlistNameIsValidatedOnlyWhenSaved)
{
    const QUrl url = file(QStringLiteral(".env.plist"), "KEY=value\n");
    const TextSource source = TextSource::read(url);
    EXPECT_EQ(source.decoded().text(), QStringLiteral("KEY=value\n"));
    EXPECT_THROW(source.save(QStringLiteral("KEY=other\n"), url), PropertyListError);
    source.save(QStringLiteral("KEY=other\n"), QUrl::fromLocalFile(m_dir + QStringLiteral("/.env.local")));
}

// A binary list built with libplist: a dictionary holding a date with a
// fraction of a second, a text and an array of dates.
class BinaryPlist : public TextSourceFiles
{
protected:
    void SetUp() override
    {
        plist_t root = plist_new_dict();
        plist_dict_set_item(root, "when", plist_new_date(700000000, 250000));
        plist_dict_set_item(root, "title", plist_new_string("first"));
        plist_t dates = plist_new_array();
        plist_array_append_item(dates, plist_new_date(100, 500000));
        plist_array_append_item(dates, plist_new_date(200, 750000));
        plist_dict_set_item(root, "dates", dates);
        char *bin = nullptr;
        uint32_t length = 0;
        plist_to_bin(root, &bin, &length);
        m_bytes = QByteArray(bin, qsizetype(length));
        plist_to_bin_free(bin);
        plist_free(root);
        m_url = file(QStringLiteral("prefs.plist"), m_bytes);
    }

    static plist_t parse(const QByteArray &bytes)
    {
        plist_t root = nullptr;
        plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
        return root;
    }

    static std::pair<int32_t, int32_t> dateOf(plist_t node)
    {
        int32_t sec = 0;
        int32_t usec = 0;
        plist_get_date_val(node, &sec, &usec);
        return { sec, usec };
    }

    QByteArray m_bytes;
    QUrl m_url;
};

TEST_F(BinaryPlist, ReadsAsXml)
{
    for (const std::optional<qint64> cap : { std::optional<qint64>(), std::optional<qint64>(4096) }) {
        const TextSource source = TextSource::read(m_url, cap);
        EXPECT_FALSE(source.isTruncated());
        EXPECT_TRUE(source.decoded().text().contains(QLatin1String("<key>title</key>")));
        EXPECT_EQ(source.decoded().encodingName(), QStringLiteral("UTF-8"));
    }
}

TEST_F(BinaryPlist, UnchangedDatesKeepTheirFraction)
{
    const TextSource source = TextSource::read(m_url);
    QString edited = source.decoded().text();
    edited.replace(QLatin1String("first"), QLatin1String("second"));
    source.save(edited, m_url);
    const QByteArray saved = contentsOf(m_url);
    ASSERT_TRUE(saved.startsWith("bplist"));
    plist_t root = parse(saved);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dateOf(plist_dict_get_item(root, "when")), std::make_pair(700000000, 250000));
    plist_t dates = plist_dict_get_item(root, "dates");
    EXPECT_EQ(dateOf(plist_array_get_item(dates, 1)), std::make_pair(200, 750000));
    char *title = nullptr;
    plist_get_string_val(plist_dict_get_item(root, "title"), &title);
    EXPECT_STREQ(title, "second");
    std::free(title);
    plist_free(root);
}

TEST_F(BinaryPlist, ChangedDateAndRemovedEntriesTakeTheEdit)
{
    const TextSource source = TextSource::read(m_url);
    QString edited = source.decoded().text();
    // 2001-01-01T00:01:40Z is the first date of the array; one second later.
    ASSERT_TRUE(edited.contains(QLatin1String("2001-01-01T00:01:40Z")));
    edited.replace(QLatin1String("2001-01-01T00:01:40Z"), QLatin1String("2001-01-01T00:01:41Z"));
    const qsizetype key = edited.indexOf(QLatin1String("<key>title</key>"));
    const qsizetype end = edited.indexOf(QLatin1String("</string>"), key) + 9;
    edited.remove(key, end - key);
    source.save(edited, m_url);
    plist_t root = parse(contentsOf(m_url));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dateOf(plist_array_get_item(plist_dict_get_item(root, "dates"), 0)), std::make_pair(101, 0));
    EXPECT_EQ(plist_dict_get_item(root, "title"), nullptr);
    EXPECT_EQ(dateOf(plist_dict_get_item(root, "when")), std::make_pair(700000000, 250000));
    plist_free(root);
}

QByteArray binaryOf(plist_t root)
{
    char *bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    QByteArray bytes(bin, qsizetype(length));
    plist_to_bin_free(bin);
    plist_free(root);
    return bytes;
}

plist_t nestedArrays(int depth)
{
    plist_t root = plist_new_array();
    plist_t inner = root;
    for (int i = 0; i < depth; ++i) {
        plist_t next = plist_new_array();
        plist_array_append_item(inner, next);
        inner = next;
    }
    return root;
}

TEST_F(TextSourceFiles, CappedBinaryListMustFitTheBudget)
{
    // 2 MiB of text renders as far more than the 8 MiB budget allows.
    plist_t big = plist_new_array();
    plist_array_append_item(big, plist_new_string(std::string(2 * 1024 * 1024, 'x').c_str()));
    const QUrl large = file(QStringLiteral("large.plist"), binaryOf(big));
    EXPECT_THROW((void)TextSource::read(large, 4 * 1024 * 1024), PreviewLimitError);
    EXPECT_NO_THROW((void)TextSource::read(large));

    const QUrl deepest = file(QStringLiteral("deep95.plist"), binaryOf(nestedArrays(95)));
    EXPECT_NO_THROW((void)TextSource::read(deepest, 1 << 20));
    const QUrl tooDeep = file(QStringLiteral("deep96.plist"), binaryOf(nestedArrays(96)));
    EXPECT_THROW((void)TextSource::read(tooDeep, 1 << 20), PreviewLimitError);
}

// Lists that hung libplist (a tree of 2^49 values from 49 objects) or
// overflowed its stack (100,001 levels), capped and whole.
TEST_F(TextSourceFiles, HostileBinaryListsAreRefusedBeforeParsing)
{
    const QUrl doubling = file(QStringLiteral("doubling.plist"), tolvane::test::doublingArrays(49));
    EXPECT_THROW((void)TextSource::read(doubling, 1 << 20), PreviewLimitError);
    EXPECT_THROW((void)TextSource::read(doubling), PreviewLimitError);
    const QUrl chain = file(QStringLiteral("chain.plist"), tolvane::test::chainedArrays(100001));
    EXPECT_THROW((void)TextSource::read(chain, 1 << 20), PropertyListError);
    EXPECT_THROW((void)TextSource::read(chain), PropertyListError);

    // 2^17 arrays render past the 8 MiB budget; whole, they are read.
    const QUrl wide = file(QStringLiteral("wide.plist"), tolvane::test::doublingArrays(17));
    EXPECT_THROW((void)TextSource::read(wide, 1 << 20), PreviewLimitError);
    EXPECT_TRUE(TextSource::read(wide).decoded().text().startsWith(QLatin1String("<?xml")));
    const QUrl deep = file(QStringLiteral("deep.plist"), tolvane::test::chainedArrays(512));
    EXPECT_TRUE(TextSource::read(deep).decoded().text().startsWith(QLatin1String("<?xml")));
    EXPECT_THROW((void)TextSource::read(file(QStringLiteral("deeper.plist"), tolvane::test::chainedArrays(513))), PropertyListError);
}

// Saving parses the edited XML; a million nested arrays overflowed libplist's stack.
TEST_F(TextSourceFiles, DeeplyNestedXmlEditIsRefused)
{
    const QByteArray original = "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>";
    const QUrl url = file(QStringLiteral("deep.plist"), original);
    const TextSource source = TextSource::read(url);
    const QString deep = QStringLiteral("<?xml version=\"1.0\"?><plist version=\"1.0\">") + QStringLiteral("<array>").repeated(1000000)
        + QStringLiteral("</array>").repeated(1000000) + QStringLiteral("</plist>");
    EXPECT_THROW(source.save(deep, url), PropertyListError);
    EXPECT_EQ(contentsOf(url), original);
}

TEST_F(TextSourceFiles, CorruptBinaryListIsAPropertyListError)
{
    const QUrl url = file(QStringLiteral("bad.plist"), "bplist00garbage");
    EXPECT_THROW((void)TextSource::read(url), PropertyListError);
    // Not a property list by name: shown as text.
    const QUrl text = file(QStringLiteral("bad.bin"), "bplist00garbage");
    EXPECT_EQ(TextSource::read(text).decoded().text(), QStringLiteral("bplist00garbage"));
}

} // namespace
