#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <QUrl>

#include <cstddef>

namespace tolvane {

// The one value that names a file, made once where a file enters and compared
// wherever two places must agree on it: the path bytes the file system takes
// (cleaned, and for a URL through a private text-path link the file the link
// leads to), the URL given to other programs, and the name shown. Two URLs
// name one file exactly when their identities are equal, whatever spelling,
// percent-encoding or link each came through. Cheap to copy; any thread.
class FileIdentity
{
public:
    FileIdentity() = default;
    // The identity of a file URL; an empty one for any other URL. Reads
    // nothing: links in the path are compared as they are spelt.
    static FileIdentity of(const QUrl &url);
    // The identity of a file URL with the links of its folder resolved, so a
    // file reached through a linked folder is the file the folder leads to;
    // the last name is kept, a link to a file being an entry of its own. The
    // lexical identity when the folder cannot be resolved. Reads the file
    // system (a few lstat calls): made once where a file enters.
    static FileIdentity resolved(const QUrl &url);

    bool isEmpty() const { return m_native.isEmpty(); }
    // The path as the file system takes it.
    const QByteArray &nativePath() const { return m_native; }
    // The file URL of the native path, every byte kept.
    QUrl url() const;
    // The last name, for display: bytes outside valid UTF-8 as "\xFF".
    QString shownName() const;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
    friend size_t qHash(const FileIdentity &identity, size_t seed = 0) { return qHash(identity.m_native, seed); }

private:
    explicit FileIdentity(QByteArray native) : m_native(std::move(native)) { }

    QByteArray m_native;
};

// Whether a and b name the same file (see FileIdentity::of).
bool isSameFile(const QUrl &a, const QUrl &b);
// Whether a and b are one item: equal URLs, or two URLs of one file.
inline bool isSameItem(const QUrl &a, const QUrl &b)
{
    return a == b || isSameFile(a, b);
}
// The file URL that names url's file by its own bytes, the form in which a
// file is kept and handed on; any other URL as it is.
QUrl identityUrl(const QUrl &url);

} // namespace tolvane
