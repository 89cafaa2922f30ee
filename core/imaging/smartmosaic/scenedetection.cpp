/*
 * Scores the whole text against the keyword list of each scene and reports the scenes that reach
 * two points. The lines are joined and lowered once, and a second copy with confusable characters
 * folded is searched as well when it differs. Within a scene, longer keywords go first and claim
 * the text they cover, so a shorter keyword inside them earns nothing. An IBAN or a valid card
 * number gives the financial scene its first point in advance.
 */
#include "core/imaging/smartmosaic/scenedetection.h"

#include "core/imaging/smartmosaic/ibanranges.h"
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"
#include "core/imaging/smartmosaic/smartmosaictext_p.h"

#include <algorithm>

namespace tolvane::SmartMosaicTextEngine {

namespace {

// A keyword with its script test done once, when the table is built; cjk switches off the
// whole-word check.
struct SceneKeyword
{
    QString keyword;
    bool cjk;
};

// Each scene's keywords, longest first (by characters, stable), empty ones left out.
const std::array<QList<SceneKeyword>, 3> &keywordsLongestFirst()
{
    static const std::array<QList<SceneKeyword>, 3> table = [] {
        std::array<QList<SceneKeyword>, 3> sorted;
        for (const SmartMosaicScene scene : allSmartMosaicScenes) {
            QList<std::pair<qsizetype, SceneKeyword>> sized;
            for (const QString &keyword : SmartMosaicLabelLexicon::sceneKeywords()[size_t(scene)])
                if (!keyword.isEmpty())
                    sized.append({ smartmosaic::graphemeCount(keyword), SceneKeyword { keyword, SmartMosaicLabelLexicon::containsCJK(keyword) } });
            std::stable_sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            for (const auto &[length, entry] : sized)
                sorted[size_t(scene)].append(entry);
        }
        return sorted;
    }();
    return table;
}

bool hasValidCardNumber(const QStringList &lines)
{
    for (const QString &line : lines) {
        bool found = false;
        cardNumberRegex().forEachMatch(line, [&](const RegularExpression::Match &match) {
            const TextRange candidate = *match.group(1);
            const QStringView text = QStringView(line).sliced(candidate.start, candidate.length);
            // Both the prefix and the Luhn check must hold; returning false then ends the search
            // of this line.
            found = hasKnownCardPrefix(text) && isLuhnValid(text);
            return !found;
        });
        if (found)
            return true;
    }
    return false;
}

bool hasIBANInAnyLine(const QStringList &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString &line) { return !ibanRanges(line).isEmpty(); });
}

bool isWholeWordAt(QStringView haystack, TextRange occurrence)
{
    const char32_t before = smartmosaic::codePointBefore(haystack, occurrence.start);
    const char32_t after = smartmosaic::codePointAt(haystack, occurrence.end());
    // A code point of 0 stands for the start or end of the text. "vat" inside "private" fails
    // because the letter "i" comes before it.
    return (before == 0 || !smartmosaic::isLetterOrNumber(before)) && (after == 0 || !smartmosaic::isLetterOrNumber(after));
}

// Claims every free whole-word occurrence of keyword in haystack; true when it claimed one.
bool claimOccurrences(const SceneKeyword &entry, QStringView haystack, QList<TextRange> &claimed)
{
    bool found = false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = haystack.indexOf(entry.keyword, from);
        if (at < 0)
            return found;
        const TextRange occurrence { at, entry.keyword.size() };
        if (!entry.cjk && !isWholeWordAt(haystack, occurrence)) {
            // Steps one code point, not the whole keyword, so an overlapping occurrence is still
            // found and a surrogate pair is not split.
            from = at + (haystack[at].isHighSurrogate() ? 2 : 1);
            continue;
        }
        // Must move on before the claim test, or its continue would find the same place forever.
        from = occurrence.end();
        if (std::any_of(claimed.begin(), claimed.end(), [&occurrence](const TextRange &range) { return range.intersects(occurrence); }))
            continue;
        claimed.append(occurrence);
        found = true;
    }
}

} // namespace

QSet<SmartMosaicScene> detectScenes(const QStringList &lines, std::optional<bool> hasIBAN)
{
    // The newline keeps the last word of a line apart from the first of the next, so both still
    // count as whole words.
    const QString first = lines.join(u'\n').toLower();
    const QString folded = SmartMosaicLabelLexicon::foldConfusables(first);
    // The list holds views, so first and folded must stay alive and unchanged until the loops end.
    QList<QStringView> haystacks { first };
    if (folded != first)
        haystacks.append(folded);

    const bool iban = hasIBAN.has_value() ? *hasIBAN : hasIBANInAnyLine(lines);
    const bool financialNumber = iban || (!lines.isEmpty() && hasValidCardNumber(lines));

    QSet<SmartMosaicScene> scenes;
    for (const SmartMosaicScene scene : allSmartMosaicScenes) {
        int score = (scene == SmartMosaicScene::financialStatement && financialNumber) ? 1 : 0;
        // Starts empty for each scene, so one phrase can count for several scenes.
        QList<TextRange> claimed;
        for (const SceneKeyword &entry : keywordsLongestFirst()[size_t(scene)]) {
            bool found = false;
            // The call stands left of the || so that it runs on every haystack and claims there
            // too, even after a hit.
            for (const QStringView haystack : haystacks)
                found = claimOccurrences(entry, haystack, claimed) || found;
            // A keyword adds one point however often it occurs.
            if (found && ++score >= 2) {
                scenes.insert(scene);
                break;
            }
        }
    }
    return scenes;
}

} // namespace tolvane::SmartMosaicTextEngine
