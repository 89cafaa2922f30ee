/*
 * Splits the text of an environment file into entries and writes entries back as text. parse()
 * goes from line to line: matchAssignment() finds key and separator, then the value is cut out,
 * quoted or bare, while a line that is no assignment goes to otherLine(). In the full form prefix,
 * label, separator, original, suffix and newline follow one another without gaps. serialized()
 * joins them again, with valueText() keeping the original spelling unless the value was edited.
 */
#include "core/text/environmententry.h"

#include "core/base/localization.h"

namespace tolvane {

namespace {

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'' || c == u'`';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isKeyStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_';
}

bool isKeyCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return isKeyStart(c) || (u >= u'0' && u <= u'9') || u == u'.' || u == u'-';
}

bool isTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

qsizetype findTerminator(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (isTerminator(text.at(i)))
            return i;
    }
    return text.size();
}

// Length of the terminator at index: CR LF counts as one.
qsizetype terminatorLength(QStringView text, qsizetype index)
{
    // The end of the text gives 0 and any other index at least 1, so parse() moves forward on each
    // round.
    if (index >= text.size())
        return 0;
    return text.at(index) == u'\r' && index + 1 < text.size() && text.at(index + 1) == u'\n' ? 2 : 1;
}

struct AssignmentMatch
{
    qsizetype keyStart;
    qsizetype keyEnd;
    qsizetype end;
};

// [ \t]*(?:export[ \t]+)?KEY[ \t]*=[ \t]* at from, within [from, lineEnd).
std::optional<AssignmentMatch> matchAt(QStringView text, qsizetype keyStart, qsizetype lineEnd)
{
    if (keyStart >= lineEnd || !isKeyStart(text.at(keyStart)))
        return std::nullopt;
    qsizetype i = keyStart + 1;
    while (i < lineEnd && isKeyCharacter(text.at(i)))
        ++i;
    const qsizetype keyEnd = i;
    while (i < lineEnd && isBlank(text.at(i)))
        ++i;
    if (i >= lineEnd || text.at(i) != u'=')
        return std::nullopt;
    ++i;
    while (i < lineEnd && isBlank(text.at(i)))
        ++i;
    return AssignmentMatch { keyStart, keyEnd, i };
}

// Tries "export" as a prefix first, then as the key itself. In export A=1 the key is A; in export
// = 1 nothing after the blanks can start a key, so the second try yields the key "export".
std::optional<AssignmentMatch> matchAssignment(QStringView text, qsizetype lineStart, qsizetype lineEnd)
{
    qsizetype i = lineStart;
    while (i < lineEnd && isBlank(text.at(i)))
        ++i;
    if (text.sliced(i, lineEnd - i).startsWith(u"export")) {
        qsizetype j = i + 6;
        if (j < lineEnd && isBlank(text.at(j))) {
            while (j < lineEnd && isBlank(text.at(j)))
                ++j;
            if (auto match = matchAt(text, j, lineEnd))
                return match;
        }
    }
    return matchAt(text, i, lineEnd);
}

// Index of the closing quote of the quote at open, or -1; a backslash escapes
// the next character.
qsizetype closingQuote(QStringView text, qsizetype open)
{
    const QChar quote = text.at(open);
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        // Skipping the character after a backslash passes over an escaped quote: in "a\"b" with
        // open at 0, the quote at 3 is skipped and 5 is returned.
        if (text.at(i) == u'\\')
            ++i;
        else if (text.at(i) == quote)
            return i;
    }
    return -1;
}

QStringView trimmedHorizontal(QStringView line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line.at(start).isSpace())
        ++start;
    while (end > start && line.at(end - 1).isSpace())
        --end;
    return line.sliced(start, end - start);
}

EnvironmentEntry otherLine(QStringView line, qint64 id)
{
    EnvironmentEntry entry;
    entry.id = id;
    entry.prefix = line.toString();
    const QStringView trimmed = trimmedHorizontal(line);
    if (trimmed.isEmpty() || trimmed.startsWith(u'#')) {
        const qsizetype equals = trimmed.indexOf(u'=');
        // A commented-out assignment shows its key but a mask for whatever follows the first =, so
        // #NAME=abc is labelled #NAME= plus the mask.
        entry.label = equals < 0 ? trimmed.toString() : trimmed.first(equals).toString() + QLatin1Char('=') + localizedString("env.mask");
    } else {
        entry.label = QLatin1Char('#') + QString::number(id + 1);
        entry.value = trimmed.toString();
    }
    return entry;
}

// True when the number of backslashes directly before end is odd or even as asked; none counts as
// even. An odd run escapes the character at end, an even one is made of escaped backslashes.
bool endsWithBackslashRun(QStringView text, qsizetype end, bool odd)
{
    qsizetype run = 0;
    while (end - run > 0 && text.at(end - run - 1) == u'\\')
        ++run;
    return (run % 2 == 1) == odd;
}

// True when the quoted text as written has its closing quote.
bool isClosed(QStringView original)
{
    return original.size() >= 2 && original.back() == original.front() && endsWithBackslashRun(original.first(original.size() - 1), original.size() - 1, false);
}

// Wraps value in quote and escapes just the quotes that would end it early. Backslashes already
// there count: a"b becomes "a\"b", while a\"b gets no second backslash.
QString quoted(QStringView value, QChar quote)
{
    QString result(quote);
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == quote && endsWithBackslashRun(value, i, false))
            result += u'\\';
        result += value.at(i);
    }
    if (endsWithBackslashRun(value, value.size(), true))
        result += u'\\';
    result += quote;
    return result;
}

// Written bare, outer whitespace would be trimmed by parse(), a # after whitespace would start a
// comment and a leading quote would open a quoted value. The test is wider than that: a#b is
// quoted too.
bool needsQuotes(QStringView value)
{
    if (!value.isEmpty() && isQuote(value.front()))
        return true;
    for (const QChar c : value) {
        if (c.isSpace() || c == u'#')
            return true;
    }
    return false;
}

QString valueText(const EnvironmentEntry &entry)
{
    const QString &value = *entry.value;
    const QString &original = entry.original;
    if (!original.isEmpty() && isQuote(original.front())) {
        // A value whose closing quote was missing ran to the end of the text.
        const QStringView unquoted = isClosed(original) ? QStringView(original).sliced(1, original.size() - 2) : QStringView(original).sliced(1);
        // An unchanged value returns the original, so a missing closing quote stays missing; an
        // edited one is quoted anew with the same quote character and closed.
        return value == unquoted ? original : quoted(value, original.front());
    }
    if (value == original)
        return original;
    return needsQuotes(value) ? quoted(value, u'"') : value;
}

} // namespace

bool EnvironmentEntry::isValidKey(QStringView key)
{
    if (key.isEmpty() || !isKeyStart(key.front()))
        return false;
    for (const QChar c : key) {
        if (!isKeyCharacter(c))
            return false;
    }
    return true;
}

QString EnvironmentEntry::serialized() const
{
    if (separator.isEmpty() || !value)
        return prefix + newline;
    if (!isValidKey(label))
        throw InvalidKey();
    const QString text = valueText(*this);
    // With an empty original the comment can sit directly behind the separator: KEY=#c given the
    // value x becomes KEY=x #c, because in KEY=x#c the # would belong to the value.
    const bool spaceBeforeComment = original.isEmpty() && !text.isEmpty() && suffix.startsWith(u'#');
    return prefix + label + separator + text + (spaceBeforeComment ? QStringLiteral(" ") : QString()) + suffix + newline;
}

QList<EnvironmentEntry> EnvironmentEntry::parse(QStringView text, bool assignmentsOnly, std::stop_token stop)
{
    QList<EnvironmentEntry> entries;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (stop.stop_requested())
            break;
        const qsizetype lineEnd = findTerminator(text, pos);
        const std::optional<AssignmentMatch> match = matchAssignment(text, pos, lineEnd);
        if (!match) {
            if (!assignmentsOnly) {
                entries.append(otherLine(text.sliced(pos, lineEnd - pos), entries.size()));
                entries.back().newline = text.sliced(lineEnd, terminatorLength(text, lineEnd)).toString();
            }
            pos = lineEnd + terminatorLength(text, lineEnd);
            continue;
        }
        qsizetype valueStart = match->end;
        qsizetype valueEnd = valueStart;
        qsizetype originalEnd = valueStart;
        qsizetype entryEnd = lineEnd;
        // The closing quote is searched across line ends; without one the value takes the rest of
        // the text, which leaves suffix and newline empty.
        if (valueStart < lineEnd && isQuote(text.at(valueStart))) {
            const qsizetype close = closingQuote(text, valueStart);
            valueEnd = close < 0 ? text.size() : close;
            originalEnd = close < 0 ? text.size() : close + 1;
            entryEnd = close < 0 ? text.size() : findTerminator(text, close + 1);
            ++valueStart;
        } else {
            // A # opens a comment only at the value's start or after whitespace: a#b is one value,
            // while a #b gives a, and the trimmed blank goes to suffix.
            while (valueEnd < lineEnd && !(text.at(valueEnd) == u'#' && (valueEnd == valueStart || text.at(valueEnd - 1).isSpace())))
                ++valueEnd;
            while (valueEnd > valueStart && text.at(valueEnd - 1).isSpace())
                --valueEnd;
            originalEnd = valueEnd;
        }
        EnvironmentEntry entry;
        entry.id = entries.size();
        entry.label = text.sliced(match->keyStart, match->keyEnd - match->keyStart).toString();
        entry.value = text.sliced(valueStart, valueEnd - valueStart).toString();
        // The reduced form leaves prefix, original and suffix empty, so export A=1 would be
        // written back as A=1.
        if (assignmentsOnly) {
            entry.separator = QStringLiteral("=");
        } else {
            entry.prefix = text.sliced(pos, match->keyStart - pos).toString();
            entry.separator = text.sliced(match->keyEnd, match->end - match->keyEnd).toString();
            entry.original = text.sliced(match->end, originalEnd - match->end).toString();
            entry.suffix = text.sliced(originalEnd, entryEnd - originalEnd).toString();
        }
        entry.newline = text.sliced(entryEnd, terminatorLength(text, entryEnd)).toString();
        entries.append(std::move(entry));
        pos = entryEnd + terminatorLength(text, entryEnd);
    }
    return entries;
}

} // namespace tolvane
