#pragma once

#include "core/files/filecategory.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace tolvane {

// Steps between the files of one folder.
class DirectoryNavigator
{
public:
    DirectoryNavigator() = delete;

    // The visible regular files beside url (in its folder, no descent) whose
    // category is category, or anything but unknown when none is given,
    // sorted as a file manager sorts names (case-insensitive, numbers by
    // value, stable). Never empty: when nothing matches or the folder cannot
    // be listed, the list holds url alone. Blocking; any thread.
    static QList<QUrl> siblingFiles(const QUrl &url, std::optional<FileCategory> category = std::nullopt);
};

} // namespace tolvane
