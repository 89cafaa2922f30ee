#pragma once

#include <QUrl>

namespace tolvane {

// A private scratch directory (".Tolvane-<UUID>", mode 0700) inside a folder
// the caller chooses. The directory and everything in it are removed when the
// object goes; share it through std::shared_ptr to keep it while needed.
class PreviewDirectory
{
public:
    // Creates the directory in the existing folder parent. Throws
    // std::filesystem::filesystem_error when it cannot be created.
    explicit PreviewDirectory(const QUrl &parent);
    ~PreviewDirectory();

    PreviewDirectory(const PreviewDirectory &) = delete;
    PreviewDirectory &operator=(const PreviewDirectory &) = delete;

    // File URL of the directory.
    const QUrl &url() const { return m_url; }

private:
    QUrl m_url;
};

} // namespace tolvane
