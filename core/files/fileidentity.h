#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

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
    // The identity of a file URL; an empty one for any other URL.
    static FileIdentity of(const QUrl &url);

    bool isEmpty() const { return m_native.isEmpty(); }
    // The path as the file system takes it.
    const QByteArray &nativePath() const { return m_native; }
    // The file URL of the native path, every byte kept.
    QUrl url() const;
    // The last name, for display: bytes outside valid UTF-8 as "\xFF".
    QString shownName() const;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;

private:
    explicit FileIdentity(QByteArray native) : m_native(std::move(native)) { }

    QByteArray m_native;
};

// Whether a and b name the same file (see FileIdentity).
bool isSameFile(const QUrl &a, const QUrl &b);

} // namespace tolvane
