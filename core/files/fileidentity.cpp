/*
 * Reduces file URLs to cleaned native path bytes, so that equality of bytes decides whether two
 * URLs mean one file. The lexical form is the basis; the resolved form starts from it and replaces
 * the folder part with its real path.
 */
#include "core/files/fileidentity.h"

#include "core/files/pathname.h"
#include "core/files/textpathlink.h"

#include <cstdlib>
#include <memory>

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

FileIdentity FileIdentity::resolved(const QUrl &url)
{
    FileIdentity identity = of(url);
    const QByteArray &native = identity.m_native;
    const qsizetype slash = native.lastIndexOf('/');
    // An empty identity and the root have no folder part to resolve.
    if (slash < 0 || native.size() == 1)
        return identity;
    const QByteArray folder = slash == 0 ? QByteArray("/") : native.first(slash);
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.constData(), nullptr), &std::free);
    if (!real)
        return identity;
    QByteArray path(real.get());
    if (!path.endsWith('/'))
        path += '/';
    // With "/link" leading to "/data", "/link/a.txt" becomes "/data" + "/" + "a.txt".
    path += QByteArrayView(native).sliced(slash + 1);
    return FileIdentity(std::move(path));
}

QUrl FileIdentity::url() const
{
    return m_native.isEmpty() ? QUrl() : fileUrlFromNativePath(m_native);
}

QString FileIdentity::shownName() const
{
    // For an empty identity lastIndexOf gives -1, so the slice starts at 0 and stays valid.
    return displayName(QByteArrayView(m_native).sliced(m_native.lastIndexOf('/') + 1));
}

QUrl identityUrl(const QUrl &url)
{
    return url.isLocalFile() ? FileIdentity::of(url).url() : url;
}

bool isSameFile(const QUrl &a, const QUrl &b)
{
    const FileIdentity first = FileIdentity::of(a);
    // Non-file URLs have equal, empty identities; without this test they would count as one file.
    return !first.isEmpty() && first == FileIdentity::of(b);
}

} // namespace tolvane
