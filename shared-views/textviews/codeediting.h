#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tolvane {

// A range of a text in UTF-16 code units.
struct TextRange
{
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    bool operator==(const TextRange &) const = default;
};

// One replacement of a code edit, in units of the text before the edit.
struct CodeEdit
{
    TextRange range;
    QString replacement;
    bool operator==(const CodeEdit &) const = default;
};

// The line commands of the code editor.
enum class LineCommand {
    indent,
    outdent,
    toggleComment,
    duplicate,
};

// An edit list, ascending and without overlaps, and the selection after it
// when the command chooses one (else it is mapped through the edits).
struct CodeEditStep
{
    QList<CodeEdit> edits;
    std::optional<QList<TextRange>> selection;
};

struct CommentDelimiters
{
    QString opening;
    QString closing;
};

// Pure edit-list functions of the code editor over a text and its selected
// ranges. Line breaks are LF, CR, CRLF, VT, FF, U+0085, U+2028 and U+2029.
namespace CodeEditing {

CommentDelimiters commentDelimiters(const QString &language);

// The whole lines that range touches, terminators included.
TextRange lineRange(const QString &text, TextRange range);

// The edits of a line command for selection (ascending ranges).
CodeEditStep lineCommand(LineCommand command, const QString &text, const QList<TextRange> &selection, const QString &language);
// Tab: indents when a range is not empty, else four spaces at each caret.
CodeEditStep tab(const QString &text, const QList<TextRange> &selection, const QString &language);

// Each range's start and end mapped through edits.
QList<TextRange> mapSelection(const QList<TextRange> &selection, const QList<CodeEdit> &edits);
// The text after edits, applied from the last to the first.
QString apply(const QString &text, const QList<CodeEdit> &edits);
// The edits that turn apply(text, edits) back into text.
QList<CodeEdit> inverse(const QString &text, const QList<CodeEdit> &edits);

} // namespace CodeEditing

} // namespace tolvane
