/*
 * Searches UTF-16 text with an ICU pattern that is compiled once and then used through borrowed
 * matchers. create() compiles the pattern and hands it to a private object that keeps idle
 * matchers in a pool under a mutex. forEachMatch() does the searching: it takes a matcher, points
 * it at the caller's text, shows matches to a visitor and gives the matcher back. The other
 * searches are thin visitors over it that differ in whether they ask for more.
 */
#include "platform/textchecking/regularexpression.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <mutex>
#include <vector>

namespace tolvane::platform {

// The compiled pattern and its idle matchers: a matcher is borrowed for one
// search and returned afterwards, since building one costs more than
// searching a short line.
class RegularExpressionPrivate
{
public:
    explicit RegularExpressionPrivate(std::unique_ptr<icu::RegexPattern> pattern) : m_pattern(std::move(pattern)) { }

    // Hands out an idle matcher or builds one when the pool is empty. The lock is released before
    // building, so a thread that makes a matcher does not hold up the others. The pool grows no
    // larger than the highest number of matchers borrowed at once.
    std::unique_ptr<icu::RegexMatcher> take()
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_idle.empty()) {
                std::unique_ptr<icu::RegexMatcher> matcher = std::move(m_idle.back());
                m_idle.pop_back();
                return matcher;
            }
        }
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->matcher(status));
        Q_ASSERT(U_SUCCESS(status));
        return matcher;
    }

    void give(std::unique_ptr<icu::RegexMatcher> matcher)
    {
        std::lock_guard lock(m_mutex);
        m_idle.push_back(std::move(matcher));
    }

private:
    // Matchers refer to the pattern: they go first.
    const std::unique_ptr<icu::RegexPattern> m_pattern;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<icu::RegexMatcher>> m_idle;
};

namespace {

QString patternError(const UErrorCode status, const UParseError &parseError)
{
    return QStringLiteral("%1 at line %2, offset %3").arg(QString::fromLatin1(u_errorName(status))).arg(parseError.line).arg(parseError.offset);
}

// The borrowed matcher stays in the pool afterwards, so the first search finds one ready.
int groupCountOf(RegularExpressionPrivate &d)
{
    std::unique_ptr<icu::RegexMatcher> matcher = d.take();
    const int count = matcher->groupCount();
    d.give(std::move(matcher));
    return count;
}

} // namespace

std::unique_ptr<RegularExpression> RegularExpression::create(const QString &pattern, bool caseInsensitive, QString *error)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError {};
    // Aliases the QString's buffer instead of copying it; the false says that no terminator is
    // promised.
    const icu::UnicodeString text(false, reinterpret_cast<const char16_t *>(pattern.utf16()), int32_t(pattern.size()));
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(text, caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, parseError, status));
    if (U_FAILURE(status) || !compiled) {
        if (error)
            *error = patternError(status, parseError);
        return nullptr;
    }
    return std::unique_ptr<RegularExpression>(new RegularExpression(pattern, caseInsensitive, std::make_unique<RegularExpressionPrivate>(std::move(compiled))));
}

// groupCountOf() needs m_d, and members are initialised in the order of their declaration, so m_d
// must stay declared before m_groupCount.
RegularExpression::RegularExpression(const QString &pattern, bool caseInsensitive, std::unique_ptr<RegularExpressionPrivate> d)
    : m_pattern(pattern), m_caseInsensitive(caseInsensitive), m_d(std::move(d)), m_groupCount(groupCountOf(*m_d))
{ }

RegularExpression::~RegularExpression() = default;

void RegularExpression::forEachMatch(QStringView text, const std::function<bool(const Match &)> &visit) const
{
    std::unique_ptr<icu::RegexMatcher> matcher = m_d->take();
    UErrorCode status = U_ZERO_ERROR;
    UText input = UTEXT_INITIALIZER;
    utext_openUChars(&input, reinterpret_cast<const UChar *>(text.utf16()), int64_t(text.size()), &status);
    matcher->reset(&input);
    Match match;
    // One slot for the whole match and one per capture group: two groups fill indices 0 to 2. The
    // same Match is refilled for each hit, so a visitor that keeps it must copy it.
    match.groups.resize(m_groupCount + 1);
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) {
        for (int group = 0; group <= m_groupCount; ++group) {
            // ICU gives -1 as the start of a group that took no part. For (a)|(b) on "a" the slots
            // become {0, 1}, {0, 1} and nullopt.
            const int64_t start = matcher->start64(group, status);
            const int64_t end = matcher->end64(group, status);
            if (start < 0 || U_FAILURE(status))
                match.groups[group].reset();
            else
                match.groups[group] = TextRange { qsizetype(start), qsizetype(end - start) };
        }
        if (U_FAILURE(status) || !visit(match))
            break;
    }
    // The pooled matcher must not keep pointing at the caller's text.
    static const UChar nothing[1] = { 0 };
    UErrorCode emptyStatus = U_ZERO_ERROR;
    UText empty = UTEXT_INITIALIZER;
    utext_openUChars(&empty, nothing, 0, &emptyStatus);
    // The matcher keeps a shallow clone of the UText that still points at the characters. The
    // one-element buffer is therefore static, while both UText structs can be closed here.
    matcher->reset(&empty);
    utext_close(&empty);
    utext_close(&input);
    m_d->give(std::move(matcher));
}

QList<RegularExpression::Match> RegularExpression::matches(QStringView text) const
{
    QList<Match> found;
    forEachMatch(text, [&found](const Match &match) {
        found.append(match);
        return true;
    });
    return found;
}

std::optional<RegularExpression::Match> RegularExpression::firstMatch(QStringView text) const
{
    std::optional<Match> found;
    // Returning false ends the search after one match, so the rest of the text is not scanned.
    forEachMatch(text, [&found](const Match &match) {
        found = match;
        return false;
    });
    return found;
}

bool RegularExpression::hasMatch(QStringView text) const
{
    return firstMatch(text).has_value();
}

} // namespace tolvane::platform
