#pragma once

#include "core/files/previewdirectory.h"

#include <QUrl>

#include <memory>

namespace tolvane {

// A text path for a file whose name is not UTF-8, for readers that open files
// by a path text: a symbolic link named by the file's shown name (each byte
// outside valid UTF-8 as "\xFF"), alone in a private scratch folder, leading
// to the file's bytes. The link goes with the object. Readers that resolve
// names beside it find nothing else; writing beside it never reaches the
// file's folder, so saving in place goes through file(), never url().
class TextPathLink
{
public:
    // The link for a local file URL whose path is not UTF-8; nullptr for any
    // other URL, a file that is not there or when the link cannot be made.
    static std::unique_ptr<TextPathLink> create(const QUrl &file);

    // The file a URL names by its own bytes: a URL that goes through a live
    // link (the link itself or an item below a folder's link) gives the file
    // the link leads to; any other URL as it is. Any thread.
    static QUrl fileFor(const QUrl &url);
    // The folder (with a trailing slash) against which the references of the
    // file a URL names resolve, for readers that take a path text: for a URL
    // through a live link, the folder of the file it leads to when that
    // folder's path is valid text; else the URL's own folder. Any thread.
    static QUrl folderFor(const QUrl &url);

    ~TextPathLink();
    TextPathLink(const TextPathLink &) = delete;
    TextPathLink &operator=(const TextPathLink &) = delete;

    // The file as its own bytes name it.
    const QUrl &file() const { return m_file; }
    // The link: a path text that reaches the file.
    const QUrl &url() const { return m_url; }

private:
    TextPathLink(const QUrl &file, std::unique_ptr<PreviewDirectory> folder, const QUrl &url);

    QUrl m_file;
    std::unique_ptr<PreviewDirectory> m_folder;
    QUrl m_url;
};

} // namespace tolvane
