// Arbitrary references through the resolver of the Markdown views: the result
// is nothing, a web or mail link, or a file URL without dot segments, and
// padding the reference with white space changes nothing.
#include "core/markdown/localimageschemehandler.h"

#include <QString>
#include <QUrl>

#include <cstdlib>

using tolvane::LocalImageSchemeHandler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reference = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QUrl document = QUrl::fromLocalFile(QStringLiteral("/docs/notes/readme.md"));
    const std::optional<QUrl> url = LocalImageSchemeHandler::resolveReference(reference, document);
    if (url != LocalImageSchemeHandler::resolveReference(QStringLiteral(" \n") + reference + QStringLiteral("\t "), document))
        std::abort();
    if (!url)
        return 0;
    const QString scheme = url->scheme().toLower();
    if (scheme == QLatin1String("file")) {
        const QString path = url->path();
        if (path.contains(QLatin1String("/./")) || path.contains(QLatin1String("/../")) || path.endsWith(QLatin1String("/..")))
            std::abort();
    } else if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto") && scheme != QLatin1String("tel")) {
        std::abort();
    }
    return 0;
}
