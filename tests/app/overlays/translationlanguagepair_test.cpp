#include "app/overlays/translationlanguagepair.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "tests/app/overlays/recordingtranslationsession.h"

#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using O = TranslationLanguageOption;

TEST(TranslationLanguagePairTest, ChoosingTheOtherSidesLanguageSwapsThePair)
{
    struct Row
    {
        const char *name;
        bool sourceSide;
        O chosen;
        languagepair::Pair expected;
    };
    const languagepair::Pair current { O::english, O::zhHans };
    for (const Row &row : {
             Row { "new source", true, O::french, { O::french, O::zhHans } },
             Row { "source takes the target", true, O::zhHans, { O::zhHans, O::english } },
             Row { "same source", true, O::english, { O::english, O::zhHans } },
             Row { "new target", false, O::spanish, { O::english, O::spanish } },
             Row { "target takes the source", false, O::english, { O::zhHans, O::english } },
             Row { "same target", false, O::zhHans, { O::english, O::zhHans } },
         }) {
        SCOPED_TRACE(row.name);
        const languagepair::Pair result = row.sourceSide ? languagepair::choosingSource(current, row.chosen) : languagepair::choosingTarget(current, row.chosen);
        EXPECT_EQ(result, row.expected);
        EXPECT_NE(result.first, result.second);
    }
}

TEST(TranslationLanguagePairTest, CompactLabelsAreUpperCasedLanguageCodes)
{
    const std::pair<O, const char *> rows[] = { { O::zhHans, "ZH" }, { O::english, "EN" }, { O::japanese, "JA" }, { O::korean, "KO" }, { O::french, "FR" },
        { O::german, "DE" }, { O::spanish, "ES" } };
    for (const auto &[option, code] : rows)
        EXPECT_EQ(languagepair::compactLabel(option), QLatin1String(code));
}

class TranslationLanguagePairWidgetTest : public ::testing::Test
{
protected:
    QAction *menuAction(TranslationLanguageChip *chip, O option)
    {
        for (QAction *action : chip->menu()->actions())
            if (action->data().toString() == toRaw(option))
                return action;
        return nullptr;
    }

    std::shared_ptr<test::RecordingTranslationSession> session = std::make_shared<test::RecordingTranslationSession>();
    OverlayBatchTranslator translator { session };
    TranslationLanguagePair pair { &translator };
};

TEST_F(TranslationLanguagePairWidgetTest, ShowsNamesWhenWideAndCodesWhenNarrow)
{
    pair.resize(pair.sizeHint());
    pair.show();
    EXPECT_FALSE(pair.isCompact());
    EXPECT_EQ(pair.sourceChip()->text(), displayName(O::english));
    EXPECT_EQ(pair.targetChip()->text(), displayName(O::zhHans));

    pair.resize(pair.minimumSizeHint());
    EXPECT_TRUE(pair.isCompact());
    EXPECT_EQ(pair.sourceChip()->text(), QStringLiteral("EN"));
    EXPECT_EQ(pair.targetChip()->text(), QStringLiteral("ZH"));
    EXPECT_LT(pair.minimumSizeHint().width(), pair.sizeHint().width());
}

TEST_F(TranslationLanguagePairWidgetTest, MenusListTheSevenLanguagesAndCheckTheChosenOne)
{
    ASSERT_EQ(pair.sourceChip()->menu()->actions().size(), 7);
    QStringList names;
    for (QAction *action : pair.sourceChip()->menu()->actions())
        names.append(action->text());
    QStringList expected;
    for (O option : allTranslationLanguageOptions)
        expected.append(displayName(option));
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(menuAction(pair.sourceChip(), O::english)->isChecked());
    EXPECT_FALSE(menuAction(pair.sourceChip(), O::french)->isChecked());
    EXPECT_TRUE(menuAction(pair.targetChip(), O::zhHans)->isChecked());
}

TEST_F(TranslationLanguagePairWidgetTest, PickingTheTargetAsSourceSwapsAndTranslatesOnce)
{
    translator.setInput({ QStringLiteral("hello") });
    const qsizetype before = session->calls.size();
    menuAction(pair.sourceChip(), O::zhHans)->trigger();
    EXPECT_EQ(translator.source(), O::zhHans);
    EXPECT_EQ(translator.target(), O::english);
    EXPECT_EQ(session->calls.size(), before + 1);
    EXPECT_TRUE(menuAction(pair.sourceChip(), O::zhHans)->isChecked());

    // The language already chosen changes nothing.
    menuAction(pair.sourceChip(), O::zhHans)->trigger();
    EXPECT_EQ(session->calls.size(), before + 1);
}

TEST_F(TranslationLanguagePairWidgetTest, SwapExchangesTheLanguages)
{
    translator.setLanguages(O::english, O::spanish);
    pair.swapButton()->click();
    EXPECT_EQ(translator.source(), O::spanish);
    EXPECT_EQ(translator.target(), O::english);
}

} // namespace
} // namespace tolvane
