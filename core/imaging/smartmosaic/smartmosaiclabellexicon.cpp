/*
 * Decides whether recognised text is a field label, and of which kind, by comparing cleaned-up
 * forms of it with keyword tables. labelKind screens a line, then passes its slash-separated parts
 * and the whole of it through tryLabel to classifyLabel, which matches exactly first and by
 * containment second. isNonValueLine builds on labelKind, while leadingLabel takes its own route
 * through the length-sorted keywords. The derived tables and bigram indices are function-local
 * statics, built on first use; an index holds positions in a table, so both must keep the same
 * order.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

#include "core/imaging/smartmosaic/smartmosaictext_p.h"

#include <QVarLengthArray>

#include <algorithm>

namespace tolvane::SmartMosaicLabelLexicon {

namespace {

using smartmosaic::graphemeCount;

bool isCJKScalar(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool isSpaceOrLineBreak(char32_t c)
{
    return QChar::isSpace(c);
}

// Exact keyword to kind; the first kind in declaration order wins a shared keyword.
const QHash<QString, SmartMosaicLabelKind> &exactKeywords()
{
    static const QHash<QString, SmartMosaicLabelKind> table = [] {
        QHash<QString, SmartMosaicLabelKind> keywords;
        for (const SmartMosaicLabelKind kind : allSmartMosaicLabelKinds)
            for (const QString &keyword : labelKeywords()[size_t(kind)])
                if (!keywords.contains(keyword))
                    keywords.insert(keyword, kind);
        return keywords;
    }();
    return table;
}

// One containment keyword with its script tests precomputed. shortCJK marks a CJK keyword of one
// or two graphemes, which classifyLabel accepts only at the end of a short label.
struct ContainmentKeyword
{
    SmartMosaicLabelKind kind;
    QString keyword;
    bool cjk;
    bool shortCJK;
};

// Keywords tried by containment, in kind and list order.
const QList<ContainmentKeyword> &containmentKeywords()
{
    static const QList<ContainmentKeyword> table = [] {
        QList<ContainmentKeyword> keywords;
        for (const SmartMosaicLabelKind kind : allSmartMosaicLabelKinds) {
            for (const QString &keyword : labelKeywords()[size_t(kind)]) {
                const bool cjk = containsCJK(keyword);
                const qsizetype length = graphemeCount(keyword);
                // Non-CJK keywords of one or two graphemes, and the excluded ones, stay out of
                // this table, so they can classify a label only by an exact match.
                if ((!cjk && length <= 2) || containmentExcludedKeywords().contains(keyword))
                    continue;
                keywords.append({ kind, keyword, cjk, cjk && length <= 2 });
            }
        }
        return keywords;
    }();
    return table;
}

// Packs two neighbouring UTF-16 units into one key, the first in the high half: "ab" gives
// 0x00610062. Needs at + 1 < text.size().
quint32 bigramAt(QStringView text, qsizetype at)
{
    return (quint32(text[at].unicode()) << 16) | text[at + 1].unicode();
}

// Positions of a list of words by their first two UTF-16 units, so that a
// search tries only the words whose start occurs in the text. Words shorter
// than two units are always tried.
class BigramIndex
{
public:
    explicit BigramIndex(const QStringList &words)
    {
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i].size() < 2)
                m_always.append(i);
            else
                m_byBigram[bigramAt(words[i], 0)].append(i);
        }
    }

    // Indices of the words that may occur in text, in list order.
    QVarLengthArray<qsizetype, 32> candidates(QStringView text) const
    {
        // A word that occurs in text has its first two units there too, so the filter misses none.
        // A candidate may still not occur, so the caller must run the full test.
        QVarLengthArray<qsizetype, 32> found(m_always.begin(), m_always.end());
        for (qsizetype at = 0; at + 1 < text.size(); ++at) {
            const auto words = m_byBigram.constFind(bigramAt(text, at));
            if (words != m_byBigram.cend())
                found.append(words->constData(), words->size());
        }
        // Hits arrive in text order and repeat when a bigram does, as "an" in "banana". Sorting
        // restores list order, on which classifyLabel's first match depends, and unique drops the
        // repeats.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    QList<qsizetype> m_always;
    QHash<quint32, QList<qsizetype>> m_byBigram;
};

const BigramIndex &containmentIndex()
{
    static const BigramIndex index = [] {
        QStringList words;
        for (const ContainmentKeyword &entry : containmentKeywords())
            words.append(entry.keyword);
        return BigramIndex(words);
    }();
    return index;
}

const BigramIndex &headingIndex()
{
    static const BigramIndex index(genericHeadings());
    return index;
}

// Indices into keywordsByLength() of the keywords whose first unit, case-folded, is first's.
const QHash<char16_t, QList<qsizetype>> &leadingKeywordsByFirstUnit()
{
    static const QHash<char16_t, QList<qsizetype>> table = [] {
        QHash<char16_t, QList<qsizetype>> byFirst;
        const QList<KindKeyword> &keywords = keywordsByLength();
        // front() needs a non-empty keyword, which keywordsByLength() ensures by admitting only
        // CJK keywords or those longer than two graphemes. Ascending indices keep the longest
        // keyword first within a bucket.
        for (qsizetype i = 0; i < keywords.size(); ++i)
            byFirst[keywords[i].keyword.front().toCaseFolded().unicode()].append(i);
        return byFirst;
    }();
    return table;
}

bool startsWithAny(QStringView text, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes)
        if (text.startsWith(prefix))
            return true;
    return false;
}

QString withoutSpaces(QStringView text)
{
    QString result = text.toString();
    result.remove(u' ');
    return result;
}

// The CJK text without spaces when it holds CJK and a space, else nothing.
std::optional<QString> compactedCJK(const QString &normalized)
{
    if (containsCJK(normalized) && normalized.contains(u' '))
        return withoutSpaces(normalized);
    return std::nullopt;
}

// Tries up to three readings and stops at the first with a kind: normalised, CJK with its spaces
// removed ("密 码" as "密码"), then with look-alike letters folded. A reading refused by classifyLabel
// does not stop the next one.
std::optional<SmartMosaicLabelKind> tryLabel(QStringView text)
{
    const QString n = normalizeLabel(text);
    if (const std::optional<SmartMosaicLabelKind> kind = classifyLabel(n))
        return kind;
    if (const std::optional<QString> compact = compactedCJK(n))
        if (const std::optional<SmartMosaicLabelKind> kind = classifyLabel(*compact))
            return kind;
    const QString folded = foldConfusables(n);
    if (folded != n)
        return classifyLabel(folded);
    return std::nullopt;
}

QStringView firstWord(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i].isSpace())
            return line.left(i);
    return line;
}

bool isPemBoundaryWord(QStringView word)
{
    return word == u"-----BEGIN" || word == u"-----END";
}

// The first character of rest allows a value after keyword.
bool opensValue(QStringView rest, bool cjkKeyword, qsizetype keywordLength)
{
    // Without the white-space rule for non-CJK keywords, "passwordless" would read as the label
    // "password" with the value "less". CJK text runs on without spaces, so a number may directly
    // follow a CJK keyword of any length, and other characters one of two or more graphemes.
    const char32_t first = smartmosaic::codePointAt(rest, 0);
    if (QChar::isSpace(first))
        return true;
    return cjkKeyword && (QChar::isNumber(first) || keywordLength >= 2);
}

} // namespace

const QList<KindKeyword> &keywordsByLength()
{
    static const QList<KindKeyword> table = [] {
        QList<std::pair<qsizetype, KindKeyword>> sized;
        for (const SmartMosaicLabelKind kind : allSmartMosaicLabelKinds) {
            for (const QString &keyword : labelKeywords()[size_t(kind)]) {
                const qsizetype length = graphemeCount(keyword);
                if ((containsCJK(keyword) || length > 2) && !ambiguousKeywords().contains(keyword))
                    sized.append({ length, KindKeyword { kind, keyword } });
            }
        }
        // Longest first lets leadingLabel prefer the more specific label: were both "phone" and
        // "phone number" listed, "phone number 555" must not give the value "number 555". Equal
        // lengths keep kind and list order.
        std::stable_sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QList<KindKeyword> keywords;
        keywords.reserve(sized.size());
        for (const auto &[length, entry] : sized)
            keywords.append(entry);
        return keywords;
    }();
    return table;
}

QStringView labelEdgeCharacters()
{
    return u":：﹕=—–-•·*#";
}

QString normalizeLabel(QStringView text)
{
    // Compose first, so that full-width letters and punctuation become plain ones before trimming
    // and lower-casing: "ＰＩＮ： " ends as "pin". Text made only of edge characters ends empty.
    const QString composed = text.toString().normalized(QString::NormalizationForm_KC);
    const auto trimmable = [](QChar c) { return c.isSpace() || labelEdgeCharacters().contains(c); };
    qsizetype start = 0;
    qsizetype end = composed.size();
    while (start < end && trimmable(composed[start]))
        ++start;
    while (end > start && trimmable(composed[end - 1]))
        --end;
    return composed.sliced(start, end - start).toLower();
}

QString foldConfusables(const QString &text)
{
    QString folded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Replaces one UTF-16 unit by one, so length and positions stay those of the input;
        // leadingLabel relies on this when it cuts the unfolded text after a match in the folded
        // one. The copy starts at the first replacement, and an empty folded means none so far.
        const auto fold = confusableFolds().constFind(text[i]);
        if (fold == confusableFolds().cend())
            continue;
        if (folded.isEmpty())
            folded = text;
        folded[i] = *fold;
    }
    return folded.isEmpty() ? text : folded;
}

bool containsCJK(QStringView text)
{
    for (const QChar c : text)
        if (isCJKScalar(c.unicode()))
            return true;
    return false;
}

QList<QStringView> words(QStringView text)
{
    QList<QStringView> pieces;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || isSpaceOrLineBreak(text[i].unicode());
        if (space && start >= 0) {
            pieces.append(text.sliced(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return pieces;
}

QList<QStringView> slashParts(QStringView text)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'/' || text[i] == u'／') {
            if (i > start)
                pieces.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::optional<TextRange> findWholeWord(QStringView keyword, QStringView text, qsizetype from)
{
    if (keyword.isEmpty())
        return std::nullopt;
    const bool cjk = containsCJK(keyword);
    for (qsizetype at = text.indexOf(keyword, from); at >= 0;) {
        const qsizetype end = at + keyword.size();
        if (cjk)
            return TextRange { at, keyword.size() };
        const char32_t before = smartmosaic::codePointBefore(text, at);
        const char32_t after = smartmosaic::codePointAt(text, end);
        if ((before == 0 || !smartmosaic::isLetterOrNumber(before)) && (after == 0 || !smartmosaic::isLetterOrNumber(after)))
            return TextRange { at, keyword.size() };
        const QChar first = text[at];
        // Moves on by one code point, not by the keyword's length, so overlapping hits are tried.
        // For "pin" in "spinning pin" the hit at 1 fails because of the "s" before it, and the
        // next, at 9, succeeds.
        at = text.indexOf(keyword, at + (first.isHighSurrogate() && at + 1 < text.size() ? 2 : 1));
    }
    return std::nullopt;
}

std::optional<SmartMosaicLabelKind> classifyLabel(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype length = graphemeCount(text);
    if (length > 42)
        return std::nullopt;
    const QString label = text.toString();
    // Refusals come before the exact lookup, so a text listed both here and as a keyword is no
    // label.
    if (interfaceWords().contains(label) || startsWithAny(text, instructionPrefixes()) || plainFieldNames().contains(label))
        return std::nullopt;
    // An exact keyword skips the heading and size limits below, which guard only the looser
    // containment match.
    if (const auto exact = exactKeywords().constFind(label); exact != exactKeywords().cend())
        return *exact;
    for (const qsizetype index : headingIndex().candidates(text)) {
        const QString &heading = genericHeadings()[index];
        // A text that is itself a heading is not refused on that account and may still match by
        // containment; a longer one that holds a heading is refused.
        if (heading == label)
            continue;
        if (text.endsWith(heading) || findWholeWord(heading, text, 0))
            return std::nullopt;
    }
    const bool cjk = containsCJK(text);
    // CJK text is limited to 14 graphemes, other text to four words; anything longer is treated as
    // running text rather than a label.
    if (!(cjk || words(text).size() <= 4) || !(!cjk || length <= 14))
        return std::nullopt;
    for (const qsizetype index : containmentIndex().candidates(text)) {
        const ContainmentKeyword &entry = containmentKeywords()[index];
        // A short CJK keyword can easily be part of a longer phrase, so it must end a text of at
        // most six graphemes. With "密码" as keyword, "登录密码" passes and "密码设置" does not.
        if (entry.shortCJK) {
            if (text.endsWith(entry.keyword) && length <= 6)
                return entry.kind;
        } else if (findWholeWord(entry.keyword, text, 0)) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

std::optional<SmartMosaicLabelKind> labelKind(QStringView line)
{
    const QStringView trimmed = smartmosaic::trimmedSpace(line);
    if (trimmed.isEmpty())
        return std::nullopt;
    if (isPemBoundaryWord(firstWord(trimmed)))
        return std::nullopt;
    if (trimmed.contains(u'[') || trimmed.contains(u']') || trimmed.contains(u'"') || trimmed.contains(u'“'))
        return std::nullopt;
    if (trimmed.endsWith(u'。'))
        return std::nullopt;
    if (trimmed.endsWith(u'.') && words(trimmed).size() > 3)
        return std::nullopt;
    const QList<QStringView> parts = slashParts(trimmed);
    if (parts.size() >= 2)
        for (const QStringView part : parts)
            if (const std::optional<SmartMosaicLabelKind> kind = tryLabel(part))
                return kind;
    return tryLabel(trimmed);
}

bool isNonValueLine(QStringView line)
{
    const QStringView trimmed = smartmosaic::trimmedSpace(line);
    if (trimmed.isEmpty())
        return true;
    if (trimmed.endsWith(u'?') || trimmed.endsWith(u'？')) {
        // The line is already trimmed, so a space found here lies inside it: "Forgot password?" is
        // a prompt, while an unspaced "abc?" may be a password and is refused here only if it is a
        // known interface word.
        for (const QChar c : trimmed)
            if (c.isSpace())
                return true;
        if (interfaceWords().contains(normalizeLabel(trimmed.chopped(1))))
            return true;
    }
    const QString n = normalizeLabel(trimmed);
    const QString f = foldConfusables(n);
    const QString c = compactedCJK(n).value_or(n);
    for (const QString *form : { &n, &f, &c })
        if (interfaceWords().contains(*form) || plainFieldNames().contains(*form))
            return true;
    if (startsWithAny(n, fieldPrefixes()) || startsWithAny(c, fieldPrefixes()) || startsWithAny(n, instructionPrefixes())
        || startsWithAny(f, instructionPrefixes()))
        return true;
    return labelKind(trimmed).has_value();
}

std::optional<LeadingLabel> leadingLabel(QStringView text)
{
    const QStringView s = smartmosaic::trimmedSpace(text);
    if (s.isEmpty() || s.contains(u':') || s.contains(u'：') || s.contains(u'='))
        return std::nullopt;
    const qsizetype offset = s.data() - text.data();
    const QString sText = s.toString();
    const QString f = foldConfusables(sText);
    QVarLengthArray<qsizetype, 64> candidates;
    // A look-alike first letter falls into another bucket than its folded form, so both buckets
    // are searched. Sorting the joined indices brings back longest-first order, and unique removes
    // the doubles when both letters are the same.
    for (const QChar first : { sText.front(), f.front() })
        if (const auto found = leadingKeywordsByFirstUnit().constFind(first.toCaseFolded().unicode()); found != leadingKeywordsByFirstUnit().cend())
            candidates.append(found->constData(), found->size());
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const qsizetype index : candidates) {
        const KindKeyword &entry = keywordsByLength()[index];
        if (!s.startsWith(entry.keyword, Qt::CaseInsensitive) && (f == sText || !f.startsWith(entry.keyword, Qt::CaseInsensitive)))
            continue;
        const QStringView rest = s.sliced(entry.keyword.size());
        if (rest.isEmpty())
            continue;
        const bool cjk = containsCJK(entry.keyword);
        if (!opensValue(rest, cjk, graphemeCount(entry.keyword)))
            continue;
        const QStringView value = smartmosaic::trimmedSpace(rest);
        if (value.isEmpty())
            continue;
        if (cjk && startsWithAny(value, genericHeadings()))
            continue;
        // The range is moved back to the coordinates of the untrimmed input: with "pin" as
        // keyword, "  pin 4821" has offset 2 and its value 4 units into s, giving start 6 and
        // length 4.
        return LeadingLabel { entry.kind, TextRange { offset + (value.data() - s.data()), value.size() } };
    }
    return std::nullopt;
}

} // namespace tolvane::SmartMosaicLabelLexicon
