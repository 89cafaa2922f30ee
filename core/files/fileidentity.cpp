#include "core/files/fileidentity.h"

#include "core/files/pathname.h"
#include "core/files/textpathlink.h"

namespace tolvane {

FileIdentity FileIdentity::of(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    QByteArray native = tolvane::nativePath(cleanedFileUrl(TextPathLink::fileFor(url)));
    // A folder named with or without its trailing slash is one folder.
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    return FileIdentity(std::move(native));
}

QUrl FileIdentity::url() const
{
    return m_native.isEmpty() ? QUrl() : fileUrlFromNativePath(m_native);
}

QString FileIdentity::shownName() const
{
    return displayName(QByteArrayView(m_native).sliced(m_native.lastIndexOf('/') + 1));
}

bool isSameFile(const QUrl &a, const QUrl &b)
{
    const FileIdentity first = FileIdentity::of(a);
    return !first.isEmpty() && first == FileIdentity::of(b);
}

} // namespace tolvane
