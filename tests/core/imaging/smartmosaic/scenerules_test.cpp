#include "core/imaging/smartmosaic/scenerules.h"

#include "core/imaging/smartmosaic/ibanranges.h"
#include "tests/core/imaging/smartmosaic/textlines.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;
using tolvane::test::matchedTexts;
using tolvane::test::reasons;
using tolvane::test::textLine;
using tolvane::test::u8;
using Scene = SmartMosaicScene;
using tolvane::platform::TextRange;

namespace {

QList<DraftRegion> apply(const QList<SmartMosaicTextLine> &lines, const QSet<Scene> &scenes)
{
    QList<QList<TextRange>> ibans;
    for (const SmartMosaicTextLine &line : lines)
        ibans.append(ibanRanges(line.text));
    QList<DraftRegion> drafts;
    applySceneRules(lines, scenes, ibans, drafts);
    return drafts;
}

QList<DraftRegion> applyOne(const char *text, const QSet<Scene> &scenes)
{
    return apply({ textLine(text, 0.1, 0.1, 0.8, 0.04) }, scenes);
}

TEST(SceneRules, NothingWithoutAScene)
{
    EXPECT_TRUE(applyOne("Balance €1,234.56 API_KEY=9fK2mQ7xLp AB 12 34 56 C", {}).isEmpty());
}

TEST(SceneRules, StatementAmountsSkipIBANs)
{
    const QList<DraftRegion> drafts = applyOne("DE89 3704 0044 0532 0130 00 paid €1,234.56", { Scene::financialStatement });
    EXPECT_EQ(matchedTexts(drafts), (QStringList { u8("€1,234.56") }));
    EXPECT_EQ(reasons(drafts), (QStringList { u8("L3 Amount on a bank statement or payslip") }));
    EXPECT_DOUBLE_EQ(drafts[0].confidence, 0.86);
    EXPECT_TRUE(applyOne("DE89 3704 0044 0532 0130 00", { Scene::financialStatement }).isEmpty());
}

TEST(SceneRules, GapsActAsTheEndsOfTheText)
{
    QList<DraftRegion> drafts;
    const SmartMosaicTextLine line = textLine("-12.50AB", 0.1, 0.1, 0.5, 0.04);
    // With "AB" excluded, the amount ends at the gap's end.
    matchBankAmounts(line, { { 6, 2 } }, drafts);
    EXPECT_EQ(matchedTexts(drafts), (QStringList { u8("-12.50") }));
    EXPECT_EQ(reasons(drafts), (QStringList { u8("L3 Signed amount on a bank statement") }));
}

TEST(SceneRules, ConfigurationSecrets)
{
    const QSet<Scene> developer { Scene::developerConfig };
    EXPECT_TRUE(applyOne("DB_PASSWORD=changeme", developer).isEmpty());
    const QList<DraftRegion> ten = applyOne("API_KEY=abababcdcd", developer);
    EXPECT_EQ(matchedTexts(ten), (QStringList { u8("abababcdcd") }));
    EXPECT_EQ(reasons(ten), (QStringList { u8("L3 Sensitive .env value in developer configuration") }));
    // The region covers the value only.
    EXPECT_GT(ten[0].normalizedRect.left(), 0.1 + 0.8 * 0.4);
    EXPECT_TRUE(applyOne("API_KEY=abababcdc", developer).isEmpty());
    EXPECT_EQ(matchedTexts(applyOne("API_KEY=a1b2c3d4e", developer)), (QStringList { u8("a1b2c3d4e") }));
    const QList<DraftRegion> ssh = applyOne("ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIGb9 me@host", developer);
    EXPECT_EQ(matchedTexts(ssh), (QStringList { u8("AAAAC3NzaC1lZDI1NTE5AAAAIGb9") }));
    EXPECT_EQ(reasons(ssh), (QStringList { u8("L3 SSH key body") }));
}

TEST(SceneRules, NationalInsuranceNumbersOnlyInIdentityDocuments)
{
    EXPECT_EQ(matchedTexts(applyOne("NI: ab 12 34 56 c", { Scene::identityDocument })), (QStringList { u8("ab 12 34 56 c") }));
    EXPECT_TRUE(applyOne("NI: ab 12 34 56 c", { Scene::developerConfig }).isEmpty());
}

TEST(SceneRules, BlocksRunInSceneOrder)
{
    const QList<SmartMosaicTextLine> lines { textLine("AB 12 34 56 C", 0.1, 0.1, 0.3, 0.03), textLine("TOKEN=Zx9Lq2Wm8Rt4", 0.1, 0.2, 0.3, 0.03),
                                             textLine("Total $45.00", 0.1, 0.3, 0.3, 0.03) };
    const QList<DraftRegion> drafts = apply(lines, { Scene::identityDocument, Scene::developerConfig, Scene::financialStatement });
    EXPECT_EQ(matchedTexts(drafts), (QStringList { u8("$45.00"), u8("Zx9Lq2Wm8Rt4"), u8("AB 12 34 56 C") }));
}

} // namespace
