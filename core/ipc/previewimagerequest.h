#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

namespace tolvane {

// A sandboxed preview's request for a local image, as the preview host passes
// it on to the application: the image, the document the preview shows (which
// the host knows, not the preview), and the preview whose own staging folder
// takes the copy.
struct PreviewImageRequest
{
    QString path;
    QString document;
    // A UUID without braces; it names the folder "ql_img_cache/<preview>".
    QString preview;

    QByteArray toJson() const;
    // Nothing, with the reason, unless every field is there and well formed:
    // absolute paths and a UUID.
    static std::optional<PreviewImageRequest> fromJson(const QByteArray &json, QString *error = nullptr);
};

// The local files the Markdown text of the document at documentPath names as
// the target of an image, a link, a reference definition or an HTML src,
// resolved as its views resolve them (relative ones against its folder).
QSet<QString> referencedLocalFiles(const QString &markdown, const QString &documentPath);

// The document's bytes when it is a regular file no larger than a Markdown
// file a preview shows; nothing otherwise. Blocking.
std::optional<QString> readPreviewedDocument(const QString &documentPath);

} // namespace tolvane
