/*
 * Encodes and checks the JSON request for a preview's image, and works out which local files a
 * document names. For such a request the bridge calls fromJson, loads the document with
 * readPreviewedDocument and looks for the wanted path in the result of referencedLocalFiles before
 * it stages anything.
 */
#include "core/ipc/previewimagerequest.h"

#include "core/files/userfile.h"
#include "core/markdown/localimageschemehandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace tolvane {

namespace {

// 16 shifted left by 20 is 16777216 bytes, or 16 MiB.
constexpr qint64 documentLimitBytes = qint64(16) << 20;

// A zero character is refused because file system calls would end the path there and use only the
// part before it.
bool isAbsoluteTextPath(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) && !path.contains(QChar(0));
}

} // namespace

// Compact output begins with "{", which is how the bridge tells a request from a plain path
// beginning with "/".
QByteArray PreviewImageRequest::toJson() const
{
    return QJsonDocument(QJsonObject { { QStringLiteral("path"), path }, { QStringLiteral("document"), document }, { QStringLiteral("preview"), preview } })
        .toJson(QJsonDocument::Compact);
}

std::optional<PreviewImageRequest> PreviewImageRequest::fromJson(const QByteArray &json, QString *error)
{
    const auto fail = [error](const char *reason) -> std::optional<PreviewImageRequest> {
        if (error)
            *error = QString::fromLatin1(reason);
        return std::nullopt;
    };
    QJsonParseError parseError {};
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !parsed.isObject())
        return fail("not a JSON object");
    const QJsonObject object = parsed.object();
    for (const char *key : { "path", "document", "preview" }) {
        if (!object.value(QLatin1String(key)).isString())
            return fail("a field is missing or not a string");
    }
    PreviewImageRequest request { object.value(QStringLiteral("path")).toString(), object.value(QStringLiteral("document")).toString(),
        object.value(QStringLiteral("preview")).toString() };
    if (!isAbsoluteTextPath(request.path) || !isAbsoluteTextPath(request.document))
        return fail("a path is not absolute");
    const QUuid preview = QUuid::fromString(request.preview);
    // fromString also takes other spellings, such as one with braces; comparing with the canonical
    // text leaves only the lower-case form without them. The value becomes a folder name, and in
    // this form it can hold no slash or dot.
    if (preview.isNull() || preview.toString(QUuid::WithoutBraces) != request.preview)
        return fail("the preview is not a UUID");
    return request;
}

QSet<QString> referencedLocalFiles(const QString &markdown, const QString &documentPath)
{
    // Inline targets "](target", reference definitions "[label]: target" and HTML "src=".
    static const QRegularExpression targets(
        QStringLiteral(R"(\]\(\s*<([^>\n]*)>|\]\(\s*([^\s)]+)|^ {0,3}\[[^\]\n]+\]:\s*<?([^\s>]+)|\bsrc\s*=\s*["']([^"'\n]+)["'])"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    const QUrl documentUrl = QUrl::fromLocalFile(documentPath);
    QSet<QString> files;
    for (QRegularExpressionMatchIterator it = targets.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Each alternative of the pattern has its own group, so at most one is filled per match:
        // "](img/p.png)" fills group 2. An empty target such as "](<>)" fills none and is skipped.
        for (int group = 1; group <= 4; ++group) {
            if (match.capturedLength(group) == 0)
                continue;
            const std::optional<QUrl> url = LocalImageSchemeHandler::resolveReference(match.captured(group), documentUrl);
            // Web addresses drop out here. Paths are stored cleaned, so a caller must clean the
            // path it looks up as well.
            if (url && url->isLocalFile())
                files.insert(QDir::cleanPath(url->toLocalFile()));
        }
    }
    return files;
}

std::optional<QString> readPreviewedDocument(const QString &documentPath)
{
    // The document may be replaced by a pipe or a device after the preview
    // named it: the opener refuses those without waiting.
    const std::optional<QByteArray> read = UserFile::tryRead(documentPath, documentLimitBytes);
    if (!read)
        return std::nullopt;
    const QByteArray &bytes = *read;
    // Invalid UTF-8 becomes replacement characters instead of failing the read.
    return QString::fromUtf8(bytes);
}

} // namespace tolvane
