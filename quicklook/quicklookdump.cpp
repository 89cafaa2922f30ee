/*
 * Flattens a finished QuickLookDocument into a JSON object that describes the content mostly by
 * sizes and counts. The case, category and name come first, then the notice if there is one, then
 * fields chosen by the type held in the variant. Log, Markdown and Source share putText() for
 * their text measures. The document is only read.
 */
#include "quicklook/quicklookdump.h"

#include "quicklook/quicklookdocument.h"

#include <QJsonValue>

namespace tolvane {

namespace {

// Counts the same breaks as QuickLookDocument::limitedPrefix(), so the figure can be held against
// its line limits: a log cut at logLineLimit gives 10000. For "a\r\nb\n" the result is 2, as the
// CR takes its LF with it. A last line without a break adds nothing, so "a" gives 0.
qint64 lineBreaks(const QString &text)
{
    qint64 count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case 0x0D:
            // The bound is tested first, since a CR may be the last unit; without the skip the LF
            // would be counted again.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++count;
            break;
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x85:
        case 0x2028:
        case 0x2029:
            ++count;
            break;
        default:
            break;
        }
    }
    return count;
}

void putText(QJsonObject &object, const QString &text)
{
    object.insert(QStringLiteral("keptBytes"), qint64(text.toUtf8().size()));
    object.insert(QStringLiteral("keptLines"), lineBreaks(text));
}

} // namespace

QJsonObject dumpQuickLookDocument(const QuickLookDocument &document)
{
    QJsonObject object;
    object.insert(QStringLiteral("case"), QuickLookDocument::caseName(document.content));
    object.insert(QStringLiteral("category"), toRaw(document.info.category));
    object.insert(QStringLiteral("name"), document.info.name);
    if (document.notice) {
        object.insert(QStringLiteral("notice"), *document.notice);
        object.insert(QStringLiteral("noticeKey"), document.noticeKey);
    }
    // At most one branch is compiled for a content type. Workbook, Presentation, Rich and Html
    // match none, so their objects end with the fields above; a new type without a branch would do
    // the same, with no build error.
    std::visit(
        [&](const auto &content) {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, QuickLookDocument::Environment>) {
                object.insert(QStringLiteral("entries"), qint64(content.entries.size()));
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Structured>) {
                object.insert(QStringLiteral("rootKey"), content.rootKey);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Table>) {
                object.insert(QStringLiteral("rows"), qint64(content.table.rowCount()));
                object.insert(QStringLiteral("columns"), qint64(content.table.headers().size()));
                object.insert(QStringLiteral("complete"), content.table.isComplete());
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Log> || std::is_same_v<T, QuickLookDocument::Markdown>) {
                putText(object, content.text);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Source>) {
                putText(object, content.text);
                object.insert(QStringLiteral("language"), content.language);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Font>) {
                object.insert(QStringLiteral("faces"), qint64(content.faces.size()));
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Archive>) {
                object.insert(QStringLiteral("archiveEntries"), qint64(content.archive->entries().size()));
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Image>) {
                object.insert(QStringLiteral("width"), content.image.width());
                object.insert(QStringLiteral("height"), content.image.height());
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Failure>) {
                object.insert(QStringLiteral("failure"), content.message);
                object.insert(QStringLiteral("failureKey"), content.key);
            }
        },
        document.content);
    return object;
}

} // namespace tolvane
