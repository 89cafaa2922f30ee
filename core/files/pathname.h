#pragma once

#include <QString>
#include <QUrl>

namespace tolvane {

// The path without its trailing slashes; the root "/" stays as it is.
QString removingTrailingSlashes(const QString &path);

// The last component of a path; trailing slashes are ignored.
QString lastPathComponent(const QString &path);
// The last component of a URL's path; trailing slashes are ignored.
QString lastPathComponent(const QUrl &url);

// The extension of a file name: the text after its last dot, empty when the
// only dot begins the name or the name ends in a dot. Not lower-cased.
QString pathExtension(const QString &fileName);
// The file name without its extension and that dot.
QString deletingPathExtension(const QString &fileName);

} // namespace tolvane
