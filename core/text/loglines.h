#pragma once

#include "core/text/loglevel.h"

#include <QByteArrayView>
#include <QString>

#include <stop_token>
#include <vector>

namespace tolvane {

// A log text split into lines, each with the first level word found in its
// first 128 bytes, filtered by level and by a case-insensitive query.
struct LogLines
{
    struct Row
    {
        QString text;
        LogLevel level;

        bool operator==(const Row &) const = default;
    };

    // The lines that passed the filters, in file order.
    std::vector<Row> rows;
    // UTF-8 length in bytes of the longest row, terminator excluded.
    qint64 width = 0;

    // Splits at LF, CR and CRLF. Blocking and never failing; checks stop before
    // every line and then returns what was gathered so far.
    static LogLines read(const QString &text, LogLevel level, const QString &query, std::stop_token stop = {});

    // The same over UTF-8 bytes (invalid sequences become U+FFFD in rows).
    static LogLines readUtf8(QByteArrayView utf8, LogLevel level, const QString &query, std::stop_token stop = {});

    // The level of one line, judged on its first 128 bytes.
    static LogLevel levelOfLine(QByteArrayView line);
};

} // namespace tolvane
