/*
 * Converts Markdown to HTML on two levels. BlockParser walks the lines once, picks a block kind
 * from the current line (for a table also the next) and lets that block consume its lines. Text
 * outside code blocks goes through renderInline, which escapes it and then applies the inline
 * patterns in turn, so later patterns see the markup of earlier ones. Links and images become live
 * only when isAllowedTarget accepts their target. renderHTMLDocument wraps the resulting body in a
 * page with its title and styles.
 */
#include "core/markdown/markdownrenderer.h"

#include "core/base/logging.h"
#include "core/markdown/localimageschemehandler.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <unicode/uchar.h>

TOLVANE_CORE_LOGGING_CATEGORY(lcMarkdown, "Markdown")

namespace tolvane {

namespace {

const QString fenceMarker = QStringLiteral("```");

bool isWhite(QChar c)
{
    // Takes in every Unicode space separator, such as the no-break space and the ideographic space
    // U+3000, but not line breaks.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmed(QStringView line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isWhite(line.at(start)))
        ++start;
    while (end > start && isWhite(line.at(end - 1)))
        --end;
    // The result points into line and must not outlive its text.
    return line.sliced(start, end - start);
}

bool isRule(QStringView t)
{
    // Only the bare three-character forms count: four hyphens make a paragraph, and hyphens with
    // spaces between them a list item.
    return t == u"---" || t == u"***" || t == u"___";
}

bool startsWithListMarker(QStringView t)
{
    // Callers pass trimmed lines, so a marker with nothing after it has lost its space and is no
    // list item.
    return t.startsWith(u"- ") || t.startsWith(u"* ") || t.startsWith(u"+ ");
}

// Numeric in the Unicode sense: decimal digits, other digits and numerals of any script.
bool isNumeric(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text.at(i).unicode();
        // Characters above U+FFFF take two code units and are looked up as one code point.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (u_getIntPropertyValue(UChar32(codePoint), UCHAR_NUMERIC_TYPE) == U_NT_NONE)
            return false;
    }
    // Empty text also gets here; orderedItemText rules it out by asking for a dot after the first
    // position.
    return true;
}

// The text of an ordered item ("12. text"), or nothing.
std::optional<QStringView> orderedItemText(QStringView t)
{
    const qsizetype dot = t.indexOf(u'.');
    // Only the first dot counts: "12. text" has it at 2 and gives "text", while "3.14 x" has no
    // space behind it and gives nothing.
    if (dot <= 0 || dot + 1 >= t.size() || t.at(dot + 1) != u' ' || !isNumeric(t.first(dot)))
        return std::nullopt;
    return t.sliced(dot + 2);
}

std::optional<QString> headingBlock(QStringView t);

bool isSeparatorRow(QStringView t)
{
    // A pipe is not required, so "a | b" above a plain "---" is a table. The number of columns is
    // not compared with the header.
    if (!t.contains(u'-'))
        return false;
    for (const QChar c : t) {
        if (c != u'|' && c != u'-' && c != u':' && c != u' ')
            return false;
    }
    return true;
}

QList<QStringView> cells(QStringView line)
{
    QStringView t = trimmed(line);
    // The outer pipes are optional. Left in place, they would add an empty cell at each end: "| a
    // | b |" must give just "a" and "b".
    if (t.startsWith(u'|'))
        t = t.sliced(1);
    if (t.endsWith(u'|'))
        t.chop(1);
    QList<QStringView> result;
    for (const QStringView piece : t.split(u'|'))
        result.append(trimmed(piece));
    return result;
}

// One inline step. Every match contains trigger, so text without that character skips the regular
// expression. An empty replacement marks images and links, whose markup replaceTargets builds.
struct InlinePattern
{
    QRegularExpression expression;
    QString replacement;
    char16_t trigger;
};

// Compiled once per thread: QRegularExpression is reentrant, not thread-safe.
const std::array<InlinePattern, 6> &inlinePatterns()
{
    // The order matters. Images come before links, or the link pattern would take the bracketed
    // part of an image; double asterisks come before single ones, or "**a**" would become emphasis
    // between two stray asterisks. renderInline addresses images and links by their positions 1
    // and 2.
    thread_local const std::array<InlinePattern, 6> patterns = { {
        { QRegularExpression(QStringLiteral("`([^`]+)`")), QStringLiteral("<code>\\1</code>"), u'`' },
        { QRegularExpression(QStringLiteral("!\\[([^\\]]*)\\]\\(([^\\)]+)\\)")), QString(), u'!' },
        { QRegularExpression(QStringLiteral("\\[([^\\]]+)\\]\\(([^\\)]+)\\)")), QString(), u'[' },
        { QRegularExpression(QStringLiteral("\\*\\*([^*]+)\\*\\*")), QStringLiteral("<strong>\\1</strong>"), u'*' },
        { QRegularExpression(QStringLiteral("\\*([^*]+)\\*")), QStringLiteral("<em>\\1</em>"), u'*' },
        { QRegularExpression(QStringLiteral("~~([^~]+)~~")), QStringLiteral("<del>\\1</del>"), u'~' },
    } };
    return patterns;
}

// Links and images whose target is not allowed stay as the text they were written as.
QString replaceTargets(const QString &text, const QRegularExpression &expression, bool images)
{
    QString result;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : expression.globalMatch(text)) {
        result += QStringView(text).sliced(last, match.capturedStart() - last);
        // Group 1 is the label and group 2 the target. Both were escaped by renderInline, and a
        // second pass would turn "&amp;" into "&amp;amp;".
        const QStringView target = match.capturedView(2);
        if (images && MarkdownRenderer::isAllowedImageSource(target)) {
            result += QLatin1String("<img src=\"");
            result += target;
            result += QLatin1String("\" alt=\"");
            result += match.capturedView(1);
            result += QLatin1String("\">");
        } else if (!images && MarkdownRenderer::isAllowedLinkTarget(target)) {
            result += QLatin1String("<a href=\"");
            result += target;
            result += QLatin1String("\">");
            result += match.capturedView(1);
            result += QLatin1String("</a>");
        } else {
            result += match.capturedView(0);
        }
        last = match.capturedEnd();
    }
    // Copies the rest after the last match, or the whole text when nothing matched.
    result += QStringView(text).sliced(last);
    return result;
}

QString renderInline(QStringView text)
{
    // Escaping has to come first; done later, it would also escape the tags the patterns insert.
    QString html = MarkdownRenderer::escapeHTML(text);
    const auto &patterns = inlinePatterns();
    for (size_t step = 0; step < patterns.size(); ++step) {
        const InlinePattern &pattern = patterns[step];
        if (!html.contains(QChar(pattern.trigger)))
            continue;
        // A pattern that failed to compile costs only its own formatting; the text itself is kept.
        if (!pattern.expression.isValid()) {
            qCCritical(lcMarkdown) << "Invalid inline pattern:" << pattern.expression.errorString();
            continue;
        }
        if (step == 1 || step == 2)
            html = replaceTargets(html, pattern.expression, step == 1);
        else
            html.replace(pattern.expression, pattern.replacement);
    }
    return html;
}

std::optional<QString> headingBlock(QStringView t)
{
    qsizetype marks = 0;
    while (marks < t.size() && t.at(marks) == u'#')
        ++marks;
    // "## Title" has 2 marks and becomes an h2. Seven marks, "#tag" without a space, or marks
    // alone are no heading.
    if (marks < 1 || marks > 6 || marks >= t.size() || t.at(marks) != u' ')
        return std::nullopt;
    const QString level = QString::number(marks);
    return QStringLiteral("<h") + level + QLatin1Char('>') + renderInline(trimmed(t.sliced(marks))) + QStringLiteral("</h") + level + QLatin1Char('>');
}

QString codeBlock(const QString &language, const QStringList &lines)
{
    QString block = QStringLiteral("<pre><code");
    // The language is everything after the opening fence, so it is escaped before it enters the
    // attribute. The code is escaped too but gets no inline formatting.
    if (!language.isEmpty())
        block += QStringLiteral(" class=\"language-") + MarkdownRenderer::escapeHTML(language) + u'"';
    return block + u'>' + MarkdownRenderer::escapeHTML(lines.join(u'\n')) + QStringLiteral("</code></pre>");
}

// Parses one text once. Every branch of visitLine has to move m_index forward by at least one
// line, or run would not end.
class BlockParser
{
public:
    explicit BlockParser(const QString &markdown)
    {
        QString text = markdown;
        // Pairs go first; replacing single carriage returns first would turn each "\r\n" into two
        // line breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        m_lines = text.split(u'\n');
    }

    QString run()
    {
        while (m_index < m_lines.size())
            visitLine();
        // A fence still open at the end of the text keeps its lines as a code block, without the
        // language class; with no lines it leaves nothing.
        if (m_fenceOpen && !m_collected.isEmpty())
            m_blocks.append(QStringLiteral("<pre><code>") + MarkdownRenderer::escapeHTML(m_collected.join(u'\n')) + QStringLiteral("</code></pre>"));
        return m_blocks.join(u'\n');
    }

private:
    // The view points into m_lines, which stays unchanged after construction.
    QStringView trimmedAt(qsizetype index) const { return trimmed(m_lines.at(index)); }

    void visitLine()
    {
        // The order of the tests decides between readings. Fences come first, so that nothing
        // inside them is interpreted. A heading with a pipe stays a heading, whereas "- a | b"
        // above a separator row is a table and not a list.
        const QStringView t = trimmedAt(m_index);
        // Any line starting with three backticks switches the state, so text behind a closing
        // fence is dropped.
        if (t.startsWith(fenceMarker)) {
            if (m_fenceOpen)
                m_blocks.append(codeBlock(m_language, m_collected));
            else
                m_language = trimmed(t.sliced(3)).toString();
            m_fenceOpen = !m_fenceOpen;
            m_collected.clear();
            ++m_index;
        } else if (m_fenceOpen) {
            // The untrimmed line is kept, as indentation matters in code.
            m_collected.append(m_lines.at(m_index++));
        } else if (t.isEmpty()) {
            ++m_index;
        } else if (isRule(t)) {
            m_blocks.append(QStringLiteral("<hr>"));
            ++m_index;
        } else if (auto heading = headingBlock(t)) {
            m_blocks.append(*heading);
            ++m_index;
        } else if (t.contains(u'|') && m_index + 1 < m_lines.size() && isSeparatorRow(trimmedAt(m_index + 1))) {
            table();
        } else if (t.startsWith(u'>')) {
            quote();
        } else if (startsWithListMarker(t)) {
            unorderedList();
        } else if (orderedItemText(t)) {
            orderedList();
        } else {
            paragraph();
        }
    }

    void table()
    {
        QString block = QStringLiteral("<table><thead><tr>");
        for (const QStringView cell : cells(m_lines.at(m_index)))
            block += QStringLiteral("<th>") + renderInline(cell) + QStringLiteral("</th>");
        block += QStringLiteral("</tr></thead><tbody>");
        // Skips the header and the separator row, which visitLine has already checked.
        m_index += 2;
        while (m_index < m_lines.size()) {
            const QStringView t = trimmedAt(m_index);
            // The body runs to the first line that is blank or has no pipe. Rows may have more or
            // fewer cells than the header.
            if (t.isEmpty() || !t.contains(u'|'))
                break;
            block += QStringLiteral("<tr>");
            for (const QStringView cell : cells(m_lines.at(m_index)))
                block += QStringLiteral("<td>") + renderInline(cell) + QStringLiteral("</td>");
            block += QStringLiteral("</tr>");
            ++m_index;
        }
        m_blocks.append(block + QStringLiteral("</tbody></table>"));
    }

    void quote()
    {
        QStringList lines;
        while (m_index < m_lines.size() && trimmedAt(m_index).startsWith(u'>')) {
            // Takes off one mark and at most one space. What remains is inline text only: ">> a"
            // shows "> a", and "> # a" shows "# a".
            QStringView rest = trimmedAt(m_index).sliced(1);
            if (rest.startsWith(u' '))
                rest = rest.sliced(1);
            lines.append(renderInline(rest));
            ++m_index;
        }
        m_blocks.append(QStringLiteral("<blockquote><p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p></blockquote>"));
    }

    static QString listItem(QStringView text)
    {
        // The space after the bracket is part of the marker, so an item of just "[ ]" stays plain
        // text.
        if (text.startsWith(u"[ ] "))
            return QStringLiteral("<li><input type=\"checkbox\" disabled>") + renderInline(text.sliced(4)) + QStringLiteral("</li>");
        if (text.startsWith(u"[x] ") || text.startsWith(u"[X] "))
            return QStringLiteral("<li><input type=\"checkbox\" checked disabled>") + renderInline(text.sliced(4)) + QStringLiteral("</li>");
        return QStringLiteral("<li>") + renderInline(text) + QStringLiteral("</li>");
    }

    void unorderedList()
    {
        QString block = QStringLiteral("<ul>");
        // Lines are compared trimmed, so indented items join the same flat list. A blank line ends
        // it, and items after that start a new one.
        while (m_index < m_lines.size() && startsWithListMarker(trimmedAt(m_index)))
            block += listItem(trimmedAt(m_index++).sliced(2));
        m_blocks.append(block + QStringLiteral("</ul>"));
    }

    void orderedList()
    {
        QString block = QStringLiteral("<ol>");
        while (m_index < m_lines.size()) {
            const std::optional<QStringView> item = orderedItemText(trimmedAt(m_index));
            if (!item)
                break;
            // The written number is dropped, so a list that begins with "3." is still counted from
            // 1.
            block += QStringLiteral("<li>") + renderInline(*item) + QStringLiteral("</li>");
            ++m_index;
        }
        m_blocks.append(block + QStringLiteral("</ol>"));
    }

    static bool continuesParagraph(QStringView t)
    {
        // A line starting with # ends the paragraph even if it is no heading; "#tag" then opens a
        // paragraph of its own.
        return !t.isEmpty() && !t.startsWith(u'#') && !t.startsWith(fenceMarker) && !t.startsWith(u'>') && !startsWithListMarker(t) && t != u"---"
            && t != u"***" && !orderedItemText(t);
    }

    void paragraph()
    {
        // The first line is taken without asking continuesParagraph: it would refuse "#tag", and
        // the parser would stay on that line forever.
        QStringList lines { renderInline(trimmedAt(m_index++)) };
        while (m_index < m_lines.size() && continuesParagraph(trimmedAt(m_index)))
            lines.append(renderInline(trimmedAt(m_index++)));
        m_blocks.append(QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>"));
    }

    QStringList m_lines;
    QStringList m_blocks;
    // The first line not yet consumed.
    qsizetype m_index = 0;
    bool m_fenceOpen = false;
    QString m_language;
    // The raw lines of the open fence; emptied at each fence line.
    QStringList m_collected;
};



QString readResource(const QString &path)
{
    // Not a user path: a resource.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// The page's style sheets, compiled in from core/resources/markdown/.
const QString &styleSheet(const QString &name)
{
    // Both sheets are read on first use; C++ makes the initialisation of local statics safe
    // between threads. Any name other than "compact" gives the page sheet.
    static const QString base = readResource(QStringLiteral(":/tolvane/markdown/page.css"));
    static const QString compact = readResource(QStringLiteral(":/tolvane/markdown/compact.css"));
    return name == QLatin1String("compact") ? compact : base;
}

bool isSchemeCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.';
}

} // namespace

QString MarkdownRenderer::escapeHTML(QStringView text)
{
    QString result;
    // The extra eighth leaves room for entities; text that needs more grows the string as usual.
    result.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            result += QLatin1String("&amp;");
            break;
        case u'<':
            result += QLatin1String("&lt;");
            break;
        case u'>':
            result += QLatin1String("&gt;");
            break;
        case u'"':
            result += QLatin1String("&quot;");
            break;
        // The single quotation mark passes unchanged, so attributes holding escaped text must use
        // double quotation marks.
        default:
            result += c;
        }
    }
    return result;
}

bool MarkdownRenderer::isAllowedLinkTarget(QStringView target)
{
    return isAllowedTarget(target, false);
}

bool MarkdownRenderer::isAllowedImageSource(QStringView target)
{
    return isAllowedTarget(target, true);
}

// Mirrors how a browser finds the scheme of an href: leading and trailing
// controls and spaces are stripped and tabs and line breaks removed first.
bool MarkdownRenderer::isAllowedTarget(QStringView target, bool image)
{
    // The input is escaped before links are found, so a quotation mark or an
    // angle bracket here comes from markup made by an earlier step (an image);
    // inside href it would end the attribute and add attributes of its own.
    if (target.contains(u'"') || target.contains(u'<') || target.contains(u'>'))
        return false;
    QString url;
    for (const QChar c : target) {
        // "java\tscript:x" is thus judged as "javascript:x" and refused.
        if (c != u'\t' && c != u'\n' && c != u'\r')
            url += c;
    }
    QStringView view(url);
    while (!view.isEmpty() && view.front().unicode() <= 0x20)
        view = view.sliced(1);
    if (view.isEmpty() || view.front() == u'#')
        return true;
    const char16_t first = view.front().unicode();
    // A scheme begins with an ASCII letter, so "/a" and "../b.png" are relative references.
    if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')))
        return true;
    qsizetype end = 1;
    while (end < view.size() && isSchemeCharacter(view.at(end)))
        ++end;
    // The scan has to stop at a colon: in "docs/a:b" it stops at the slash, which makes the target
    // relative.
    if (end >= view.size() || view.at(end) != u':')
        return true;
    // Schemes ignore case, so "HTTPS:" is compared in lower case.
    const QString scheme = view.first(end).toString().toLower();
    if (image && scheme == QString::fromLatin1(LocalImageSchemeHandler::scheme()))
        return true;
    // A closed list: any scheme not named here is refused.
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto") || scheme == QLatin1String("file");
}

QString MarkdownRenderer::convertMarkdownToHTML(const QString &markdown)
{
    return BlockParser(markdown).run();
}

QString MarkdownRenderer::renderHTMLDocument(const QString &markdown, const QString &title, bool compact)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n<title>");
    page += escapeHTML(title);
    page += QStringLiteral("</title>\n<style>\n");
    page += styleSheet(QStringLiteral("page"));
    // The compact rules follow the page rules because in CSS the later of two equally specific
    // rules wins.
    if (compact)
        page += styleSheet(QStringLiteral("compact"));
    page += QStringLiteral("\n</style>\n</head>\n<body>\n<main>\n");
    page += convertMarkdownToHTML(markdown);
    page += QStringLiteral("\n</main>\n</body>\n</html>");
    return page;
}

} // namespace tolvane
