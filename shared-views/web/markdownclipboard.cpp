/*
 * Builds clipboard data from rendered HTML, for a whole document or a single table. Both ways wrap
 * the fragment into a full page first, and offer a plain text form beside it when there is one.
 */
#include "shared-views/web/markdownclipboard.h"

#include "core/files/fileerror.h"
#include "core/office/rtfwriter.h"

#include <QMimeData>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace tolvane::MarkdownClipboard {

QByteArray wrapFragment(const QString &fragment)
{
    // The declared charset has to match toUtf8(). A "%1" inside the fragment stays as it is,
    // because arg() runs only once.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>%1</body></html>").arg(fragment).toUtf8();
}

std::unique_ptr<QMimeData> richCopy(const QString &fragment)
{
    // An empty document is an error here, whereas tableCopy() answers empty input with null.
    if (fragment.isEmpty())
        throw FileError(FileErrorCode::fileReadCorruptFile, QStringLiteral("rendered document"));
    const QByteArray html = wrapFragment(fragment);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/html"), html);
    // The receiver picks among HTML, plain text and RTF, all three derived from the same wrapped
    // page.
    data->setText(QTextDocumentFragment::fromHtml(QString::fromUtf8(html)).toPlainText());
    data->setData(QStringLiteral("text/rtf"), RtfWriter::write(document, {}));
    return data;
}

std::unique_ptr<QMimeData> tableCopy(const QString &html, const QString &tsv)
{
    if (html.isEmpty() && tsv.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    // Either form may be missing and is then left out, so that no empty format is offered.
    if (!tsv.isEmpty()) {
        data->setText(tsv);
        data->setData(QStringLiteral("text/tab-separated-values"), tsv.toUtf8());
    }
    if (!html.isEmpty())
        data->setData(QStringLiteral("text/html"), wrapFragment(html));
    return data;
}

} // namespace tolvane::MarkdownClipboard
