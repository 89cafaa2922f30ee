/*
 * Turns editor commands into lists of edits without touching the text itself. Line commands widen
 * the selection to whole lines, split these into Line records and derive edits from them;
 * duplication works on the merged ranges directly. Edit positions refer to the text before the
 * step and must ascend without overlapping. apply() relies on this by working from the back,
 * mapSelection() and inverse() by adding up a running shift.
 */
#include "shared-views/textviews/codeediting.h"

#include <QSet>

#include <algorithm>

namespace tolvane::CodeEditing {

namespace {

const QString indentUnit = QStringLiteral("    ");

// Line feed, vertical tab, form feed and carriage return, then next line, line separator and
// paragraph separator.
bool isTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

qsizetype lineStart(const QString &text, qsizetype position)
{
    while (position > 0 && !isTerminator(text[position - 1]))
        --position;
    return position;
}

qsizetype contentsEnd(const QString &text, qsizetype position)
{
    while (position < text.size() && !isTerminator(text[position]))
        ++position;
    return position;
}

// The start of the line after the one holding position.
qsizetype nextLineStart(const QString &text, qsizetype position)
{
    // CR LF counts as one terminator: in "a\r\nb", position 0 gives 3. On a last line without a
    // terminator the result is the text's size, which collectLines() uses to stop.
    qsizetype end = contentsEnd(text, position);
    if (end < text.size())
        end += (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1;
    return end;
}

// start is an index into the whole text; contents leaves out the terminator.
struct Line
{
    qsizetype start;
    QString contents;
};

// Compares with the last range alone, so the selection must be ascending. Two carets on one line
// of text give one range, which keeps the line from being edited twice; ranges that merely touch
// stay separate.
QList<TextRange> mergedLineRanges(const QString &text, const QList<TextRange> &selection)
{
    QList<TextRange> ranges;
    for (const TextRange &range : selection) {
        const TextRange line = lineRange(text, range);
        if (!ranges.isEmpty() && line.location < ranges.back().end()) {
            TextRange &last = ranges.back();
            const qsizetype start = std::min(last.location, line.location);
            const qsizetype end = std::max(last.end(), line.end());
            last = { start, end - start };
        } else {
            ranges.append(line);
        }
    }
    return ranges;
}

QList<Line> collectLines(const QString &text, const QList<TextRange> &selection)
{
    QList<Line> lines;
    for (const TextRange &range : mergedLineRanges(text, selection)) {
        qsizetype position = range.location;
        // The body runs before the test so that a caret on the empty line at the end of the text,
        // whose range has length 0, still yields a line.
        do {
            const qsizetype end = contentsEnd(text, position);
            lines.push_back({ position, text.mid(position, end - position) });
            const qsizetype next = nextLineStart(text, position);
            if (next == position)
                break;
            position = next;
        } while (position < range.end());
    }
    return lines;
}

qsizetype leadingBlanks(const QString &line)
{
    qsizetype width = 0;
    while (width < line.size() && isBlank(line[width]))
        ++width;
    return width;
}

// Strips just the blanks that leadingBlanks() counts, so commentEdits() can turn the trimmed text
// back into exact positions.
QString trimmedBlanks(const QString &line)
{
    qsizetype start = leadingBlanks(line);
    qsizetype end = line.size();
    while (end > start && isBlank(line[end - 1]))
        --end;
    return line.mid(start, end - start);
}

QList<CodeEdit> indentEdits(const QList<Line> &lines)
{
    QList<CodeEdit> edits;
    for (const Line &line : lines)
        edits.push_back({ { line.start, 0 }, indentUnit });
    return edits;
}

QList<CodeEdit> outdentEdits(const QList<Line> &lines)
{
    QList<CodeEdit> edits;
    for (const Line &line : lines) {
        if (line.contents.startsWith(u'\t')) {
            edits.push_back({ { line.start, 1 }, {} });
            continue;
        }
        // Removes at most one indent unit, and less if fewer spaces lead the line: two spaces
        // before a tab lose just those two.
        qsizetype spaces = 0;
        while (spaces < std::min<qsizetype>(4, line.contents.size()) && line.contents[spaces] == u' ')
            ++spaces;
        if (spaces > 0)
            edits.push_back({ { line.start, spaces }, {} });
    }
    return edits;
}

// Works in two passes: one uncommented line is enough to comment the whole selection, and
// delimiters are removed when every non-blank line has them. Blank lines neither count nor change.
QList<CodeEdit> commentEdits(const QList<Line> &lines, const CommentDelimiters &delimiters)
{
    const QString &open = delimiters.opening;
    const QString &close = delimiters.closing;
    bool any = false;
    bool allCommented = true;
    for (const Line &line : lines) {
        const QString trimmed = trimmedBlanks(line.contents);
        if (trimmed.isEmpty())
            continue;
        any = true;
        if (!trimmed.startsWith(open) || !trimmed.endsWith(close))
            allCommented = false;
    }
    QList<CodeEdit> edits;
    if (!any)
        return edits;
    for (const Line &line : lines) {
        const QString trimmed = trimmedBlanks(line.contents);
        if (trimmed.isEmpty())
            continue;
        const qsizetype s = line.start + leadingBlanks(line.contents);
        const qsizetype e = s + trimmed.size();
        if (!allCommented) {
            // Goes in after the indentation: "  a" becomes "  // a".
            edits.push_back({ { s, 0 }, open + u' ' });
            if (!close.isEmpty())
                edits.push_back({ { e, 0 }, u' ' + close });
            continue;
        }
        const qsizetype openLength = open.size() + (trimmed.startsWith(open + u' ') ? 1 : 0);
        edits.push_back({ { s, openLength }, {} });
        if (!close.isEmpty()) {
            qsizetype closeLength = close.size() + (trimmed.endsWith(u' ' + close) ? 1 : 0);
            closeLength = std::min(closeLength, trimmed.size() - openLength);
            if (closeLength > 0)
                edits.push_back({ { e - closeLength, closeLength }, {} });
        }
    }
    return edits;
}

// Inserts the copy after its source and selects the copy without its terminator. For "a\nb" with
// the caret in "b", "\nb" goes in at 3 and the new selection is { 4, 1 }.
CodeEditStep duplicateStep(const QString &text, const QList<TextRange> &selection)
{
    CodeEditStep step;
    QList<TextRange> selected;
    qsizetype growth = 0;
    for (const TextRange &range : mergedLineRanges(text, selection)) {
        const QString copy = text.mid(range.location, range.length);
        QString separator;
        qsizetype terminator = 0;
        if (!copy.isEmpty() && isTerminator(copy.back())) {
            terminator = copy.endsWith(QLatin1String("\r\n")) ? 2 : 1;
        } else if (range.location == 0) {
            separator = QStringLiteral("\n");
        } else {
            // An unterminated last line needs a separator before its copy; it repeats the one
            // ending the previous line, so the text's line-ending style is kept.
            const qsizetype before = range.location - 1;
            separator = (text[before] == u'\n' && before > 0 && text[before - 1] == u'\r') ? QStringLiteral("\r\n") : QString(text[before]);
        }
        step.edits.push_back({ { range.end(), 0 }, separator + copy });
        // Edits use old positions but the selection uses new ones, hence growth, the length
        // inserted by earlier ranges.
        selected.push_back({ range.end() + growth + separator.size(), range.length - terminator });
        growth += separator.size() + range.length;
    }
    step.selection = selected;
    return step;
}

} // namespace

CommentDelimiters commentDelimiters(const QString &language)
{
    static const QSet<QString> hash = { "python", "py", "bash", "sh", "zsh", "shell", "yaml", "yml", "toml", "ruby", "rb", "dockerfile", "makefile", "ini",
        "perl", "pl", "r", "graphql", "hcl" };
    static const QSet<QString> dashes = { "sql", "lua", "haskell", "hs" };
    static const QSet<QString> markup = { "html", "xml", "svg" };
    // Case is ignored, and a name found in none of the sets falls through to "//".
    const QString name = language.toLower();
    if (hash.contains(name))
        return { QStringLiteral("#"), {} };
    if (dashes.contains(name))
        return { QStringLiteral("--"), {} };
    if (markup.contains(name))
        return { QStringLiteral("<!--"), QStringLiteral("-->") };
    if (name == u"css")
        return { QStringLiteral("/*"), QStringLiteral("*/") };
    return { QStringLiteral("//"), {} };
}

TextRange lineRange(const QString &text, TextRange range)
{
    const qsizetype location = std::clamp<qsizetype>(range.location, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(range.end(), location, text.size());
    const qsizetype start = lineStart(text, location);
    // Looks at the last selected character, not the position after it, so a selection ending just
    // behind a line break leaves the next line out: in "a\nb", { 0, 2 } stays { 0, 2 }.
    const qsizetype last = end > location ? end - 1 : location;
    const qsizetype lineEnd = nextLineStart(text, last);
    return { start, lineEnd - start };
}

// Just duplicate returns its own selection; the others give nullopt, and mapSelection() can carry
// the old one over.
CodeEditStep lineCommand(LineCommand command, const QString &text, const QList<TextRange> &selection, const QString &language)
{
    switch (command) {
    case LineCommand::indent:
        return { indentEdits(collectLines(text, selection)), std::nullopt };
    case LineCommand::outdent:
        return { outdentEdits(collectLines(text, selection)), std::nullopt };
    case LineCommand::toggleComment:
        return { commentEdits(collectLines(text, selection), commentDelimiters(language)), std::nullopt };
    case LineCommand::duplicate:
        return duplicateStep(text, selection);
    }
    return {};
}

CodeEditStep tab(const QString &text, const QList<TextRange> &selection, const QString &language)
{
    // One non-empty range makes Tab indent the lines of the whole selection, bare carets included.
    if (std::any_of(selection.begin(), selection.end(), [](const TextRange &range) { return range.length > 0; }))
        return lineCommand(LineCommand::indent, text, selection, language);
    CodeEditStep step;
    // Skips a caret equal to the one before, so ascending duplicates insert one indent.
    for (const TextRange &caret : selection)
        if (step.edits.isEmpty() || step.edits.back().range.location != caret.location)
            step.edits.push_back({ { caret.location, 0 }, indentUnit });
    return step;
}

QList<TextRange> mapSelection(const QList<TextRange> &selection, const QList<CodeEdit> &edits)
{
    const auto map = [&](qsizetype position) {
        qsizetype shift = 0;
        for (const CodeEdit &edit : edits) {
            if (position < edit.range.location)
                break;
            // A position inside replaced text moves to the start of that edit. One exactly at an
            // insertion moves behind it: indenting "a" maps { 0, 1 } to { 4, 1 }.
            if (position < edit.range.end())
                return edit.range.location + shift;
            shift += edit.replacement.size() - edit.range.length;
        }
        return position + shift;
    };
    QList<TextRange> mapped;
    for (const TextRange &range : selection) {
        const qsizetype start = map(range.location);
        const qsizetype end = map(range.end());
        mapped.push_back({ start, std::max<qsizetype>(0, end - start) });
    }
    return mapped;
}

QString apply(const QString &text, const QList<CodeEdit> &edits)
{
    QString result = text;
    // Back to front, so a replacement doesn't move the positions still to be used.
    for (auto it = edits.crbegin(); it != edits.crend(); ++it)
        result.replace(it->range.location, it->range.length, it->replacement);
    return result;
}

// text must be the text before the edits, since the removed parts are read from it. The results
// are positions after them: four spaces inserted at 0 and 2 are undone by removing 4 at 0 and 4 at
// 6.
QList<CodeEdit> inverse(const QString &text, const QList<CodeEdit> &edits)
{
    QList<CodeEdit> inverted;
    qsizetype shift = 0;
    for (const CodeEdit &edit : edits) {
        inverted.push_back({ { edit.range.location + shift, edit.replacement.size() }, text.mid(edit.range.location, edit.range.length) });
        shift += edit.replacement.size() - edit.range.length;
    }
    return inverted;
}

} // namespace tolvane::CodeEditing
