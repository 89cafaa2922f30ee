#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace tolvane::test {

// One file and what two edits of it must save. Every edit works on the LF
// form an editor shows: typed puts "X" at the end of the second line, newLine
// puts a new line "N" after the first. Breaks the edit did not touch come back
// as read; the new line takes the file's first break style.
struct LineBreakCase
{
    const char *name;
    QByteArray bytes;
    QByteArray typed;
    QByteArray newLine;
};

inline const std::vector<LineBreakCase> &lineBreakCases()
{
    static const std::vector<LineBreakCase> cases = {
        { "lf", "one\ntwo\nthree\n", "one\ntwoX\nthree\n", "one\nN\ntwo\nthree\n" },
        { "crlf", "one\r\ntwo\r\nthree\r\n", "one\r\ntwoX\r\nthree\r\n", "one\r\nN\r\ntwo\r\nthree\r\n" },
        { "cr", "one\rtwo\rthree\r", "one\rtwoX\rthree\r", "one\rN\rtwo\rthree\r" },
        { "mixed", "one\r\ntwo\nthree\rfour\r\n", "one\r\ntwoX\nthree\rfour\r\n", "one\r\nN\r\ntwo\nthree\rfour\r\n" },
        { "lone_cr_in_lf", "one\ntwo\rpart\nthree\n", "one\ntwoX\rpart\nthree\n", "one\nN\ntwo\rpart\nthree\n" },
        { "no_final_break", "one\r\ntwo", "one\r\ntwoX", "one\r\nN\r\ntwo" },
    };
    return cases;
}

// The text as an editor holds it: every CRLF and lone CR an LF.
inline QString lfForm(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Offset in the LF form where the typed edit goes: the end of the second line.
inline qsizetype typedOffset(const QString &lf)
{
    const qsizetype second = lf.indexOf(u'\n', lf.indexOf(u'\n') + 1);
    return second < 0 ? lf.size() : second;
}

// Offset in the LF form where the new line goes: the end of the first line.
inline qsizetype newLineOffset(const QString &lf)
{
    return lf.indexOf(u'\n');
}

} // namespace tolvane::test
