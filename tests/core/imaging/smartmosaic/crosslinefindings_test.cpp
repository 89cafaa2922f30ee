#include "core/imaging/smartmosaic/crosslinefindings.h"

#include "tests/core/imaging/smartmosaic/textlines.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;
using tolvane::test::column;
using tolvane::test::matchedTexts;
using tolvane::test::textLine;
using tolvane::test::u8;

namespace {

struct Scan
{
    QList<DraftRegion> drafts;
    QList<QList<TextRange>> ibans;
};

Scan scan(const QList<SmartMosaicTextLine> &lines)
{
    Scan result;
    result.ibans.resize(lines.size());
    scanAcrossLines(lines, result.ibans, result.drafts);
    return result;
}

TEST(NextLineIndex, PicksTheAlignedLineWithTheSmallestGap)
{
    const QList<SmartMosaicTextLine> lines {
        textLine("top", 0.1, 0.10, 0.5, 0.03),
        textLine("far", 0.1, 0.19, 0.5, 0.03),
        textLine("near", 0.1, 0.14, 0.5, 0.03),
        textLine("indented", 0.3, 0.14, 0.5, 0.03),
    };
    EXPECT_EQ(nextLineIndex(lines[0].normalizedBox, lines, false), 2);
    // The gap of 0.06 exceeds 1.4 line heights but not 2.2 of them.
    const QList<SmartMosaicTextLine> spaced { lines[0], lines[1] };
    EXPECT_EQ(nextLineIndex(lines[0].normalizedBox, spaced, false), std::nullopt);
    EXPECT_EQ(nextLineIndex(lines[0].normalizedBox, spaced, true), 1);
    // Relaxed mode also takes a line that overlaps horizontally.
    const QList<SmartMosaicTextLine> shifted { lines[0], lines[3] };
    EXPECT_EQ(nextLineIndex(lines[0].normalizedBox, shifted, false), std::nullopt);
    EXPECT_EQ(nextLineIndex(lines[0].normalizedBox, shifted, true), 1);
}

TEST(FirstSeparatorIndex, FindsColonsFullwidthColonsAndEquals)
{
    EXPECT_EQ(firstSeparatorIndex(u"key=value:x"), 3);
    EXPECT_EQ(firstSeparatorIndex(u"密码：abc"), 2);
    EXPECT_EQ(firstSeparatorIndex(u"plain"), std::nullopt);
}

TEST(ScanAcrossLines, TokenSplitOverTwoLinesGivesOnePiecePerLine)
{
    const QList<SmartMosaicTextLine> lines = column({ "ghp_aB3dE5gH7jK9mN1pQ3", "sT5vW7yZ9bC1dE3fG5hJ7" });
    const Scan result = scan(lines);
    ASSERT_EQ(result.drafts.size(), 2);
    EXPECT_EQ(matchedTexts(result.drafts), (QStringList { lines[0].text, lines[1].text }));
    for (const DraftRegion &draft : result.drafts) {
        EXPECT_EQ(draft.category, SmartMosaicCategory::secretKey);
        EXPECT_DOUBLE_EQ(draft.confidence, 0.94);
        EXPECT_EQ(draft.reason, QStringLiteral("Joined across lines: GitHub Token"));
    }
    EXPECT_DOUBLE_EQ(result.drafts[1].normalizedRect.top(), lines[1].normalizedBox.top());
}

TEST(ScanAcrossLines, IndentedContinuationIsNotJoined)
{
    QList<SmartMosaicTextLine> lines = column({ "ghp_aB3dE5gH7jK9mN1pQ3", "sT5vW7yZ9bC1dE3fG5hJ7" });
    lines[1].normalizedBox.moveLeft(0.1 + 0.051);
    EXPECT_TRUE(scan(lines).drafts.isEmpty());
}

TEST(ScanAcrossLines, EmailJoins)
{
    const struct
    {
        const char *label;
        std::initializer_list<const char *> lines;
        QStringList expected;
    } rows[] = {
        { "split after the at-sign", { "Write to jane.doe@", "example.com today" }, { u8("jane.doe@"), u8("example.com") } },
        { "split before a dot", { "jane.doe@example", ".com" }, { u8("jane.doe@example"), u8(".com") } },
        { "field name above an address", { "Email", "jane@example.com" }, {} },
        { "complete address then a capitalised word", { "jane@example.com", "Thanks" }, {} },
        { "combined match followed by a colon", { "mail jane@example.com", "net: x" }, {} },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const Scan result = scan(column(row.lines));
        EXPECT_EQ(matchedTexts(result.drafts), row.expected);
        for (const DraftRegion &draft : result.drafts) {
            EXPECT_EQ(draft.category, SmartMosaicCategory::email);
            EXPECT_EQ(draft.reason, QStringLiteral("Joined across lines: Email"));
        }
    }
}

TEST(ScanAcrossLines, LabelledLineEndsTheChain)
{
    const Scan result = scan(column({ "ghp_aB3dE5gH7jK9mN1pQ3", "Password: sT5vW7yZ9bC1dE3fG5hJ7" }));
    EXPECT_TRUE(result.drafts.isEmpty());
}

TEST(ScanAcrossLines, IBANInTwoHalvesGoesToBothLines)
{
    const QList<SmartMosaicTextLine> lines = column({ "IBAN DE89 3704 0044", "0532 0130 00" });
    const Scan result = scan(lines);
    EXPECT_TRUE(result.drafts.isEmpty());
    ASSERT_EQ(result.ibans.size(), 2);
    ASSERT_EQ(result.ibans[0].size(), 1);
    ASSERT_EQ(result.ibans[1].size(), 1);
    EXPECT_EQ(lines[0].text.mid(result.ibans[0][0].start, result.ibans[0][0].length), u8("DE89 3704 0044"));
    EXPECT_EQ(lines[1].text.mid(result.ibans[1][0].start, result.ibans[1][0].length), u8("0532 0130 00"));
}

QList<SmartMosaicTextLine> pemBlock(const char *endLine)
{
    QList<const char *> texts { "-----BEGIN RSA PRIVATE KEY-----", "Proc-Type: 4,ENCRYPTED", "DEK-Info: AES-128-CBC,0123456789ABCDEF" };
    for (int i = 0; i < 20; ++i)
        texts.append("MIIEowIBAAKCAQEAu1SU1LfVLPHCozMxH2Mo4lgOEePzNm0tRgeLezV6ffAt0gun");
    texts.append(endLine);
    QList<SmartMosaicTextLine> lines;
    double y = 0.02;
    for (const char *text : texts) {
        lines.append(textLine(text, 0.05, y, 0.8, 0.02));
        y += 0.03;
    }
    return lines;
}

TEST(ScanAcrossLines, PrivateKeyBlockIsFollowedToItsEndLine)
{
    const Scan whole = scan(pemBlock("-----END RSA PRIVATE KEY-----"));
    EXPECT_EQ(whole.drafts.size(), 24);
    for (const DraftRegion &draft : whole.drafts) {
        EXPECT_EQ(draft.category, SmartMosaicCategory::secretKey);
        EXPECT_DOUBLE_EQ(draft.confidence, 0.96);
        EXPECT_EQ(draft.reason, QStringLiteral("L1 Private Key Block"));
    }
    EXPECT_EQ(whole.drafts.front().matchedText, u8("-----BEGIN RSA PRIVATE KEY-----"));
    EXPECT_EQ(whole.drafts.back().matchedText, u8("-----END RSA PRIVATE KEY-----"));
    EXPECT_EQ(scan(pemBlock("-----END EC PRIVATE KEY-----")).drafts.size(), 23);
}

TEST(ScanAcrossLines, ChainsHoldAtMostThreeLines)
{
    // Each chain reports the token pieces it sees; line 1's token needs line 4 to be long enough.
    const QList<SmartMosaicTextLine> lines = column({ "x ghp_aB3d", "E5gH7", "jK9mN", "1pQ3sT5vW7yZ9" });
    const Scan result = scan(lines);
    // Line 1 joined with lines 2 and 3 gives a token body of only 14 characters: nothing.
    // Line 2's chain (2, 3, 4) holds no token prefix: nothing either.
    EXPECT_TRUE(result.drafts.isEmpty());
    const Scan longer = scan(column({ "x ghp_aB3dE5gH7", "jK9mN1pQ3s", "T5vW7yZ9", "Zq" }));
    EXPECT_EQ(matchedTexts(longer.drafts), (QStringList { u8("ghp_aB3dE5gH7"), u8("jK9mN1pQ3s"), u8("T5vW7yZ9") }));
}

} // namespace
