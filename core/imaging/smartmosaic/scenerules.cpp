/*
 * Adds draft regions that depend on the kind of picture: each block in applySceneRules runs when
 * its scene is in the set, and one picture may have several scenes. The statement scene goes
 * through matchBankAmounts, which cuts known ranges out of a line before searching it for amounts.
 * Results are appended to the caller's drafts and nothing is kept between calls.
 */
#include "core/imaging/smartmosaic/scenerules.h"

#include "core/imaging/smartmosaic/drafts_p.h"
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"

#include <algorithm>

namespace tolvane::SmartMosaicTextEngine {

void matchBankAmounts(const SmartMosaicTextLine &line, const QList<TextRange> &excluded, QList<DraftRegion> &drafts)
{
    // Sorting a copy lets one left-to-right pass find the gaps. The empty range appended at the
    // end of the text closes the last gap: in a 30-character line with 10 to 15 excluded, the gaps
    // are 0 to 10 and 15 to 30.
    QList<TextRange> sorted = excluded;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TextRange &a, const TextRange &b) { return a.start < b.start; });
    sorted.append({ line.text.size(), 0 });
    qsizetype cursor = 0;
    for (const TextRange &range : sorted) {
        const qsizetype gapStart = cursor;
        // The clamp turns a range that starts before the cursor into an empty gap, and the cursor
        // never moves back, so overlapping or nested exclusions do no harm.
        const qsizetype gapEnd = std::clamp<qsizetype>(range.start, cursor, line.text.size());
        cursor = std::max(cursor, std::min<qsizetype>(range.end(), line.text.size()));
        if (gapEnd <= gapStart)
            continue;
        const QStringView gap = QStringView(line.text).sliced(gapStart, gapEnd - gapStart);
        for (const BankAmountRule &rule : bankAmountRules())
            rule.pattern->forEachMatch(gap, [&](const RegularExpression::Match &match) {
                // Match positions count from the start of the gap, so gapStart is added to make
                // them positions in the line.
                const TextRange found { gapStart + match.range().start, match.range().length };
                appendDraft(drafts, line, found, SmartMosaicCategory::financialAmount, rule.confidence, textOf(line, found), rule.reason);
                return true;
            });
    }
}

void applySceneRules(const QList<SmartMosaicTextLine> &lines, const QSet<SmartMosaicScene> &scenes, const QList<QList<TextRange>> &ibanRanges,
                     QList<DraftRegion> &drafts)
{
    if (scenes.contains(SmartMosaicScene::financialStatement))
        for (qsizetype index = 0; index < lines.size(); ++index)
            matchBankAmounts(lines.at(index), index < ibanRanges.size() ? ibanRanges.at(index) : QList<TextRange> {}, drafts);
    if (scenes.contains(SmartMosaicScene::developerConfig)) {
        for (const SmartMosaicTextLine &line : lines) {
            envSecretRegex().forEachMatch(line.text, [&](const RegularExpression::Match &match) {
                const auto value = match.group(2);
                if (!value)
                    return true;
                const QStringView text = QStringView(line.text).sliced(value->start, value->length);
                // False asks for the full set of placeholder tests, because the value has no
                // telling shape of its own; here only the variable name hints at a secret.
                if (isPlaceholderValue(text, false, 6))
                    return true;
                // Six distinct characters give at most 2.58 bits, so a value that short never
                // passes; seven distinct ones give 2.81 and do. From ten characters on, length
                // alone is enough.
                if (shannonEntropy(text) >= 2.8 || smartmosaic::graphemeCount(text) >= 10)
                    appendDraft(drafts, line, *value, SmartMosaicCategory::secretKey, 0.9, text.toString(),
                                QStringLiteral("L3 Sensitive .env value in developer configuration"));
                return true;
            });
            sshPublicKeyRegex().forEachMatch(line.text, [&](const RegularExpression::Match &match) {
                if (const auto body = match.group(1))
                    appendDraft(drafts, line, *body, SmartMosaicCategory::secretKey, 0.94, textOf(line, *body), QStringLiteral("L3 SSH key body"));
                return true;
            });
        }
    }
    if (scenes.contains(SmartMosaicScene::identityDocument))
        for (const SmartMosaicTextLine &line : lines)
            ninoRegex().forEachMatch(line.text, [&](const RegularExpression::Match &match) {
                if (const auto number = match.group(1))
                    appendDraft(drafts, line, *number, SmartMosaicCategory::taxOrNationalID, 0.88, textOf(line, *number),
                                QStringLiteral("L3 UK National Insurance number (NINO) in an identity document"));
                return true;
            });
}

} // namespace tolvane::SmartMosaicTextEngine
