/*
 * Checks how a file's name decides its TextFormat, how formats turn into raw strings and back, and
 * which formats have an editor title. Only names matter: the paths are made up and nothing is
 * opened.
 */
#include "shared-views/textviews/textformat.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct FormatCase
{
    const char *name;
    TextFormat expected;
};

TEST(TextFormat, NameRuleComesBeforeTheExtensionAndIgnoresCase)
{
    // ".env.json" is an environment file because the name rule wins over the extension, while
    // "settings.env.json" neither starts with ".env" nor ends in it and falls to its last
    // extension. In ".json" the dot opens the name, so there is no extension and the format is
    // source.
    const FormatCase cases[] = {
        { ".env", TextFormat::environment },
        { ".env.local", TextFormat::environment },
        { "staging.ENV", TextFormat::environment },
        { ".env.json", TextFormat::environment },
        { ".envrc", TextFormat::source },
        { "settings.env.json", TextFormat::structured },
        { "Data.JSON", TextFormat::structured },
        { "events.jsonl", TextFormat::structured },
        { "Info.plist", TextFormat::structured },
        { "table.csv", TextFormat::table },
        { "table.TSV", TextFormat::table },
        { "server.log", TextFormat::log },
        { "fix.diff", TextFormat::diff },
        { "fix.patch", TextFormat::diff },
        { "main.cpp", TextFormat::source },
        { "Makefile", TextFormat::source },
        { ".json", TextFormat::source },
        { "archive.tar.log", TextFormat::log },
    };
    for (const FormatCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(textFormat(QUrl::fromLocalFile(QStringLiteral("/data/") + QLatin1String(row.name))), row.expected);
    }
    // An empty URL has no name to judge and falls back to source.
    EXPECT_EQ(textFormat(QUrl()), TextFormat::source);
}

TEST(TextFormat, RawValuesAreTheCaseNames)
{
    for (TextFormat format : allTextFormats)
        EXPECT_EQ(textFormatFromRaw(toRaw(format)), format);
    EXPECT_EQ(toRaw(TextFormat::environment), QStringLiteral("environment"));
    // Raw values are matched by exact case, unlike file names.
    EXPECT_FALSE(textFormatFromRaw(u"Source"));
}

TEST(TextFormat, OnlyTheEditableFormatsHaveAnEditorTitle)
{
    // Without string tables the title is the key itself.
    EXPECT_EQ(editorTitle(TextFormat::structured), QStringLiteral("editor.tree"));
    EXPECT_EQ(editorTitle(TextFormat::table), QStringLiteral("editor.table"));
    EXPECT_EQ(editorTitle(TextFormat::environment), QStringLiteral("editor.form"));
    for (TextFormat format : { TextFormat::log, TextFormat::diff, TextFormat::source })
        EXPECT_FALSE(editorTitle(format)) << toRaw(format).toStdString();
}

} // namespace
