/*
 * Checks GlyphPager, which splits the characters of a font group into pages, and FontSpecimenText,
 * which supplies the texts around a font sample. A pager starts out loading, is filled once by
 * setLoaded() and then browses, or shows a message if there is nothing to browse. Page, selection
 * and group influence one another, so the tests look at all three after a step. The text functions
 * are called without any pager.
 */
#include "shared-views/filesystem/glyphpager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

using namespace tolvane;

namespace {

QList<char32_t> run(char32_t first, int count)
{
    QList<char32_t> result;
    for (int i = 0; i < count; ++i)
        result.append(first + char32_t(i));
    return result;
}

// A pager with pages of 192 and a single group, whose characters count up from 0x21.
GlyphPager loaded(int latin)
{
    GlyphPager pager(192);
    pager.setLoaded({ { FontInspector::Group::latin, run(0x21, latin) } });
    return pager;
}

} // namespace

// Expected paging for one group size. With 400 characters there are pages of 192, 192 and 16, so
// pages is 3 and lastPageSize is 16.
struct PageCase
{
    int count;
    int pages;
    bool pager;
    int lastPageSize;
};

class GlyphPagerPages : public testing::TestWithParam<PageCase>
{
};

TEST_P(GlyphPagerPages, splitsTheGroupIntoPagesOfTheSize)
{
    const PageCase c = GetParam();
    GlyphPager pager = loaded(c.count);
    EXPECT_EQ(pager.pageCount(), c.pages);
    EXPECT_EQ(pager.showsPager(), c.pager);
    EXPECT_FALSE(pager.canGoBack());
    // The label counts from 1 while page() counts from 0.
    EXPECT_EQ(pager.pageLabel(), QStringLiteral("1 / %1").arg(c.pages));
    for (int page = 1; page < c.pages; ++page) {
        ASSERT_TRUE(pager.canGoForward());
        pager.goForward();
    }
    EXPECT_EQ(pager.page(), c.pages - 1);
    EXPECT_FALSE(pager.canGoForward());
    EXPECT_EQ(pager.pageCharacters().size(), c.lastPageSize);
    EXPECT_EQ(pager.pageCharacters().constLast(), char32_t(0x21 + c.count - 1));
    // A step past the last page is ignored, not wrapped around.
    pager.goForward();
    EXPECT_EQ(pager.page(), c.pages - 1);
    // QString::arg replaces both markers with the same number, giving for example 3 / 3.
    EXPECT_EQ(pager.pageLabel(), QStringLiteral("%1 / %1").arg(c.pages));
}

// Sizes on and next to multiples of 192. An exact multiple must not add an empty page: 384 gives 2
// pages, 385 gives 3 with a single character on the last.
INSTANTIATE_TEST_SUITE_P(Boundaries, GlyphPagerPages,
    testing::Values(PageCase { 1, 1, false, 1 }, PageCase { 191, 1, false, 191 }, PageCase { 192, 1, false, 192 }, PageCase { 193, 2, true, 1 },
        PageCase { 384, 2, true, 192 }, PageCase { 385, 3, true, 1 }, PageCase { 400, 3, true, 16 }));

TEST(GlyphPager, pagingSelectsTheFirstCharacterOfTheNewPage)
{
    GlyphPager pager = loaded(400);
    // Loading selects nothing; the first selection comes from paging.
    EXPECT_FALSE(pager.selection());
    pager.goForward();
    ASSERT_TRUE(pager.selection());
    EXPECT_EQ(*pager.selection(), char32_t(0x21 + 192));
    EXPECT_EQ(pager.pageCharacters().constFirst(), char32_t(0x21 + 192));
    pager.goBack();
    EXPECT_EQ(*pager.selection(), char32_t(0x21));
    // Already on the first page, so this changes nothing.
    pager.goBack();
    EXPECT_EQ(pager.page(), 0);
}

TEST(GlyphPager, switchingTheGroupReturnsToTheFirstPageWithNoSelection)
{
    GlyphPager pager(192);
    // Latin needs two pages, symbols just one, so the switch also has to hide the pager.
    pager.setLoaded({ { FontInspector::Group::latin, run(0x21, 300) }, { FontInspector::Group::symbols, run(0x2190, 10) } });
    pager.goForward();
    pager.select(0x30);
    pager.setGroup(FontInspector::Group::symbols);
    EXPECT_EQ(pager.page(), 0);
    EXPECT_FALSE(pager.selection());
    EXPECT_FALSE(pager.showsPager());
    // Without a selection the detail falls back to the first character of the group.
    ASSERT_TRUE(pager.detailCharacter());
    EXPECT_EQ(*pager.detailCharacter(), char32_t(0x2190));
}

TEST(GlyphPager, opensOnTheFirstGroupThatHasCharacters)
{
    GlyphPager pager(192);
    // Latin is present but empty, which must count the same as having no characters.
    pager.setLoaded({ { FontInspector::Group::cjk, run(0x4E00, 5) }, { FontInspector::Group::latin, {} } });
    EXPECT_EQ(pager.group(), FontInspector::Group::cjk);
    EXPECT_EQ(pager.shown(), GlyphPager::Shown::browsing);
    EXPECT_FALSE(pager.isGroupEnabled(FontInspector::Group::latin));
    EXPECT_TRUE(pager.isGroupEnabled(FontInspector::Group::cjk));
}

TEST(GlyphPager, aFaceWithoutCharactersShowsTheMessageAndDisablesEveryGroup)
{
    GlyphPager pager(192);
    EXPECT_EQ(pager.shown(), GlyphPager::Shown::loading);
    // An empty result differs from no result yet: the pager leaves loading and shows an error
    // text.
    pager.setLoaded({});
    EXPECT_EQ(pager.shown(), GlyphPager::Shown::message);
    EXPECT_EQ(pager.error(), qtTrId("font.no_characters"));
    for (const FontInspector::Group group : FontInspector::allGroups)
        EXPECT_FALSE(pager.isGroupEnabled(group));
    EXPECT_FALSE(pager.detailCharacter());
}

TEST(GlyphPager, leavingTheScreenReturnsToLoadingAndKeepsTheGroup)
{
    GlyphPager pager(192);
    pager.setLoaded({ { FontInspector::Group::latin, run(0x21, 300) }, { FontInspector::Group::numbers, run(0x30, 10) } });
    pager.setGroup(FontInspector::Group::numbers);
    pager.select(0x31);
    // Drops page and selection, which belong to the loaded characters, but keeps the chosen group
    // for the next load.
    pager.leave();
    EXPECT_EQ(pager.shown(), GlyphPager::Shown::loading);
    EXPECT_EQ(pager.group(), FontInspector::Group::numbers);
    EXPECT_EQ(pager.page(), 0);
    EXPECT_FALSE(pager.selection());
}

TEST(FontSpecimenText, chipsSelectExactlyWhenTheSampleEqualsTheirText)
{
    EXPECT_EQ(FontSpecimenText::selectedSample(qtTrId("font.pangram_text")), 0);
    EXPECT_EQ(FontSpecimenText::selectedSample(qtTrId("font.numbers_text")), 2);
    // One extra character is enough to lose the match, and the empty text below matches no sample
    // either.
    EXPECT_FALSE(FontSpecimenText::selectedSample(qtTrId("font.mixed_text") + QLatin1Char('x')));
    EXPECT_FALSE(FontSpecimenText::selectedSample(QString()));
    EXPECT_EQ(FontSpecimenText::lineText(QString()), QStringLiteral(" "));
}

TEST(FontSpecimenText, pickerLabelsNameOtherFamiliesByTheirDisplayName)
{
    FontFace shown;
    shown.family = QStringLiteral("Sans");
    shown.style = QStringLiteral("Regular");
    FontFace bold = shown;
    bold.style = QStringLiteral("Bold");
    FontFace mono;
    mono.family = QStringLiteral("Sans Mono");
    mono.style = QStringLiteral("Regular");
    mono.postScriptName = QStringLiteral("SansMono-Regular");
    mono.displayName = QStringLiteral("Sans Mono Regular");
    // A copy of mono without a display name, to reach the fallback to the PostScript name.
    FontFace nameless = mono;
    nameless.displayName.reset();

    struct Case
    {
        const FontFace &entry;
        QString label;
    };
    // Faces of the shown family are labelled by style alone. Another family needs its full name,
    // since its style Regular would look the same as that of the shown face.
    const Case cases[] = {
        { shown, QStringLiteral("Regular") },
        { bold, QStringLiteral("Bold") },
        { mono, QStringLiteral("Sans Mono Regular") },
        { nameless, QStringLiteral("SansMono-Regular") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(FontSpecimenText::pickerLabel(c.entry, shown), c.label);
    }
}

TEST(FontSpecimenText, detailsListEveryRowInOrderWithMissingValuesAbsent)
{
    FontFace face;
    face.postScriptName = QStringLiteral("Sans-Bold");
    face.family = QStringLiteral("Sans");
    face.style = QStringLiteral("Bold");
    face.glyphCount = 1234;
    const QList<FontSpecimenText::Detail> details = FontSpecimenText::details(face);
    // Rows without a value are still listed, so the positions used below hold for any face.
    ASSERT_EQ(details.size(), 9);
    EXPECT_EQ(details[0].label, qtTrId("font.postscript"));
    EXPECT_EQ(details[0].value, QStringLiteral("Sans-Bold"));
    EXPECT_EQ(details[3].label, qtTrId("file.version"));
    EXPECT_FALSE(details[3].value);
    // The count is formatted by the locale, so the expected text is built the same way and not
    // written out.
    EXPECT_EQ(details[4].value, QLocale().toString(1234));
    EXPECT_FALSE(details[7].value);
    EXPECT_EQ(details[8].label, qtTrId("font.strikes"));
    EXPECT_FALSE(details[8].value) << "an outline font has no bitmap sizes";
    // Once there are strikes, their sizes are joined with commas and put into the translated
    // pattern.
    face.strikes = { 8, 16 };
    EXPECT_EQ(FontSpecimenText::details(face)[8].value, qtTrId("font.strike_sizes").arg(QStringLiteral("8, 16")));
}
