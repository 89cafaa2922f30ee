#pragma once

#include <QBuffer>
#include <QImage>
#include <QUrl>
#include <QUrlQuery>

namespace tolvane::test {

// PNG bytes of a plain image of the given size.
inline QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The local-image URL that asks for the file at path.
inline QUrl imageUrl(const QString &path)
{
    QUrl url(QStringLiteral("glim-local://image"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("path"), QString::fromLatin1(QUrl::toPercentEncoding(path)));
    url.setQuery(query);
    return url;
}

} // namespace tolvane::test
