/*
 * Runs safeArchivePath over a table of names and checks that each is either normalised to a given
 * string or refused with an InspectionError. pathCases() builds the table, GoogleTest turns its
 * rows into separate tests, and the test body branches on whether the row holds an expected value.
 */
#include "core/inspectors/archivepathrules.h"

#include "core/inspectors/inspectionerror.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace tolvane;

namespace {

// Puts the separator between copies but not at the end, so count one-character pieces give 2 *
// count - 1 characters.
QString repeated(const QString &piece, int count, const QString &separator = QStringLiteral("/"))
{
    QStringList pieces;
    for (int i = 0; i < count; ++i)
        pieces << piece;
    return pieces.join(separator);
}

struct PathCase
{
    const char *label;
    QString name;
    // None: the name is rejected.
    std::optional<QString> expected;
};

// Must stay in the namespace of PathCase, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const PathCase &row, std::ostream *os)
{
    *os << row.label;
}

std::vector<PathCase> pathCases()
{
    const QString exactly4096 = QString(4096, QLatin1Char('a'));
    // 2048 dots and 2047 separators make 4095 characters, and "/a" brings them to 4097. Without
    // the dots just "a" would remain, so this row shows that the limit applies to the name as
    // given.
    const QString dotsTo4097 = repeated(QStringLiteral("."), 2048) + QStringLiteral("/a");
    // QString() is an expected value and means acceptance, unlike std::nullopt. The length limit
    // counts UTF-8 bytes: 2048 copies of U+00E9 at two bytes each just fit, 2049 do not. Pieces
    // are counted after dots are dropped, so 64 + 1 + 64 + 1 = 130 pieces pass as 128.
    return {
        { "plain", QStringLiteral("docs/readme.txt"), QStringLiteral("docs/readme.txt") },
        { "dot_and_double_separator", QStringLiteral("./docs//readme.txt"), QStringLiteral("docs/readme.txt") },
        { "trailing_separator", QStringLiteral("docs/"), QStringLiteral("docs") },
        { "dot_slash_only", QStringLiteral("./"), QString() },
        { "separators_and_dots_only", QStringLiteral(".//././/."), QString() },
        { "empty", QString(), QString() },
        { "absolute", QStringLiteral("/etc/hosts"), std::nullopt },
        { "parent_escaping", QStringLiteral("docs/../../x"), std::nullopt },
        { "parent_staying_inside", QStringLiteral("a/../b"), std::nullopt },
        { "parent_alone", QStringLiteral(".."), std::nullopt },
        { "parent_after_dot", QStringLiteral("./.."), std::nullopt },
        { "three_dots_is_a_name", QStringLiteral("a/.../b"), QStringLiteral("a/.../b") },
        { "two_dots_and_more_is_a_name", QStringLiteral("..a/b..c"), QStringLiteral("..a/b..c") },
        { "backslash", QStringLiteral("a\\b"), std::nullopt },
        { "backslash_parent", QStringLiteral("..\\..\\x"), std::nullopt },
        { "nul", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), std::nullopt },
        { "drive", QStringLiteral("C:/x"), std::nullopt },
        { "drive_after_dot", QStringLiteral("./C:/x"), std::nullopt },
        { "scheme", QStringLiteral("file:"), std::nullopt },
        { "colon_later_piece", QStringLiteral("x/C:"), QStringLiteral("x/C:") },
        { "colon_inside_first_piece", QStringLiteral("a:b/c"), QStringLiteral("a:b/c") },
        { "bytes_4096", exactly4096, exactly4096 },
        { "bytes_4097", exactly4096 + QLatin1Char('a'), std::nullopt },
        { "bytes_4097_mostly_dropped", dotsTo4097, std::nullopt },
        { "multibyte_4096", QString(2048, QChar(0x00E9)), QString(2048, QChar(0x00E9)) },
        { "multibyte_4098", QString(2049, QChar(0x00E9)), std::nullopt },
        { "pieces_128", repeated(QStringLiteral("a"), 128), repeated(QStringLiteral("a"), 128) },
        { "pieces_129", repeated(QStringLiteral("a"), 129), std::nullopt },
        { "pieces_130_two_dots", repeated(QStringLiteral("a"), 64) + QStringLiteral("/./") + repeated(QStringLiteral("a"), 64) + QStringLiteral("/."),
            repeated(QStringLiteral("a"), 128) },
        { "multibyte_pieces", QStringLiteral("ордер/日本語//ファイル.txt"), QStringLiteral("ордер/日本語/ファイル.txt") },
    };
}

class SafeArchivePath : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(SafeArchivePath, NormalisesOrRejects)
{
    const PathCase &row = GetParam();
    if (row.expected) {
        EXPECT_EQ(safeArchivePath(row.name), *row.expected);
        return;
    }
    try {
        const QString result = safeArchivePath(row.name);
        ADD_FAILURE() << "accepted as " << result.toStdString();
    } catch (const InspectionError &error) {
        // Any other exception type gets past this handler and fails the test.
        EXPECT_EQ(error.key(), QStringLiteral("archive.invalid_path"));
        EXPECT_TRUE(error.detail().isEmpty());
    }
}

// Labels become part of the test names, so they must be unique and use letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Names, SafeArchivePath, ::testing::ValuesIn(pathCases()), [](const auto &info) { return std::string(info.param.label); });

} // namespace
