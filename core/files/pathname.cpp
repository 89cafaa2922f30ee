/*
 * Works on names and paths as text or bytes alone, without touching the file system. A file URL
 * carries a name's exact bytes percent-encoded: fileUrlFromNativePath and nativePath convert
 * between the two, and cleanedFileUrl and hasTextPath build on them. displayName and
 * singleLineName make text for showing only, since different names can come out alike.
 */
#include "core/files/pathname.h"

#include <QDir>

namespace tolvane {

namespace {

qsizetype extensionDot(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // ".profile" and "name." have no extension; "archive.tar.gz" gives 11, so its extension is
    // "gz".
    return dot > 0 && dot + 1 < fileName.size() ? dot : -1;
}

} // namespace

QString removingTrailingSlashes(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed;
}

QString lastPathComponent(const QString &path)
{
    const QString trimmed = removingTrailingSlashes(path);
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name; for "/" the result is
    // empty.
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString lastPathComponent(const QUrl &url)
{
    return lastPathComponent(url.path());
}

QString pathExtension(const QString &fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

QString deletingPathExtension(const QString &fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? fileName : fileName.left(dot);
}

QUrl fileUrlFromNativePath(QByteArrayView path)
{
    // Text as QUrl spells it, so that the URL of a path equals every other URL of it.
    if (path.isValidUtf8())
        return QUrl::fromLocalFile(QString::fromUtf8(path));
    // "/" is left unencoded to keep the separators; a byte 0xFF becomes "%FF".
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + path.toByteArray().toPercentEncoding("/"));
}

QByteArray nativePath(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing before the bytes are
    // decoded.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

QUrl cleanedFileUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return url;
    if (hasTextPath(url))
        return QUrl::fromLocalFile(QDir::cleanPath(url.toLocalFile()));
    // Latin-1 maps each byte to one character, so cleaning keeps every byte.
    return fileUrlFromNativePath(QDir::cleanPath(QString::fromLatin1(nativePath(url))).toLatin1());
}

bool hasTextPath(const QUrl &url)
{
    const QByteArray path = nativePath(url);
    return QByteArrayView(path).isValidUtf8();
}

QString displayName(QByteArrayView name)
{
    QString shown;
    shown.reserve(name.size());
    qsizetype start = 0;
    while (start < name.size()) {
        // The longest valid UTF-8 run from start; a byte that begins none is escaped.
        qsizetype end = start;
        while (end < name.size()) {
            const auto lead = static_cast<unsigned char>(name[end]);
            // Bytes 0x80 to 0xC1 and above 0xF4 begin no sequence and give 0; isValidUtf8 then
            // rejects what the lead byte alone cannot show, such as surrogates.
            const qsizetype length = lead < 0x80 ? 1 : lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3 : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
            if (length == 0 || end + length > name.size() || !name.sliced(end, length).isValidUtf8())
                break;
            end += length;
        }
        shown += QString::fromUtf8(name.sliced(start, end - start));
        if (end < name.size()) {
            // ASCII bytes always pass, so this one is at least 0x80 and gives two digits: "a",
            // 0xFF, "b" is shown as a\xFFb.
            shown += QStringLiteral("\\x") + QString::number(static_cast<unsigned char>(name[end]), 16).toUpper();
            ++end;
        }
        start = end;
    }
    return shown;
}

QString singleLineName(const QString &name)
{
    QString line = name;
    for (QChar &c : line) {
        // One mark per character keeps the length; CR LF gives two marks.
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029))
            c = QChar(0x2424);
    }
    return line;
}

} // namespace tolvane
