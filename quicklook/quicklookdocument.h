#pragma once

#include "core/data/delimitedtable.h"
#include "core/text/environmententry.h"
#include "core/data/structuredvalue.h"
#include "core/files/fileinfosummary.h"
#include "core/inspectors/archiveinspector.h"
#include "core/media/fontinspector.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>
#include <variant>

class QTextDocument;
class QThread;

namespace tolvane {

class PathTree;
class PPTXParser;
class TolvaneError;
class XLSXParser;

// What one extension preview shows: the file's facts, one content case and,
// when the preview is shortened, a localised notice saying so. Built once per
// request and never changed afterwards.
struct QuickLookDocument
{
    struct Environment
    {
        QList<EnvironmentEntry> entries;
    };
    // The tree node is made on the GUI thread from the key and the value.
    struct Structured
    {
        QString rootKey;
        StructuredValue value;
    };
    struct Table
    {
        DelimitedTable table;
    };
    struct Log
    {
        QString text;
    };
    struct Source
    {
        QString text;
        QString language;
    };
    struct Workbook
    {
        std::shared_ptr<XLSXParser> book;
    };
    struct Presentation
    {
        std::shared_ptr<PPTXParser> deck;
    };
    struct Font
    {
        QList<FontFace> faces;
    };
    // Owned by the thread the loader was given.
    struct Rich
    {
        std::shared_ptr<QTextDocument> text;
    };
    struct Archive
    {
        std::shared_ptr<ArchiveInspector> archive;
        // The entries as a folder tree, built with the listing.
        std::shared_ptr<const PathTree> tree;
    };
    struct Markdown
    {
        QString text;
    };
    struct Image
    {
        QImage image;
    };
    struct Failure
    {
        QString message;
        // The error's key, for --dump and tests; empty for a foreign error.
        QString key;
    };
    // The web view loads the file itself; nothing of it is read.
    struct Html
    {
    };

    using Content = std::variant<Environment, Structured, Table, Log, Source, Workbook, Presentation, Font, Rich, Archive, Markdown, Image, Failure, Html>;

    FileInfoSummary info;
    Content content;
    std::optional<QString> notice;
    // The notice's key ("quicklook.log_limit", ...), beside its text.
    QString noticeKey;

    // Read caps, in bytes unless said otherwise.
    static constexpr qint64 markdownCap = 1 << 20;
    static constexpr qint64 htmlLimit = 8 << 20;
    static constexpr int imageMaxPixels = 2048;
    static constexpr qint64 structuredCap = 1 << 20;
    static constexpr qint64 tableCap = 2 << 20;
    static constexpr qint64 environmentCap = 256 << 10;
    static constexpr qint64 logCap = 1 << 20;
    static constexpr qint64 sourceCap = 200 << 10;
    // Line breaks kept.
    static constexpr qsizetype logLineLimit = 10000;
    static constexpr qsizetype sourceLineLimit = 4000;

    // Reads the file with the framework's readers under the Quick Look scope
    // and the caps above. Never throws: a failure, a cancellation among them,
    // becomes the failure case. Blocking; run it off the GUI thread. Rich
    // text is handed to owner (the calling thread when null).
    static QuickLookDocument load(const QUrl &url, std::stop_token stop = {}, QThread *owner = nullptr);

    // The text of a framework error as the extension shows it: the refusals
    // that send the user to the application have the extension's own words.
    static QString errorText(const TolvaneError &error);

    // The text branch: picks the reader by the file's text format. Throws
    // what load() turns into the failure case.
    static QuickLookDocument loadText(const FileInfoSummary &info, std::stop_token stop = {});

    struct Prefix
    {
        QString text;
        bool wasCut = false;
    };
    // The longest run of whole grapheme clusters from the start that fits in
    // maxUTF8 bytes of UTF-8 and holds at most maxLines line breaks; a
    // cluster counts as a break when its first code point is one (CR LF once).
    static Prefix limitedPrefix(const QString &text, qint64 maxUTF8, qsizetype maxLines);

    // "quicklook.table_limit" with the row count, then the column count.
    static QString tableLimitNotice(qsizetype rows, qsizetype columns);

    // The content case's name ("source", "failure", ...), for --dump and logs.
    static QString caseName(const Content &content);
};

} // namespace tolvane
