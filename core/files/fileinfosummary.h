#pragma once

#include "core/files/filecategory.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace tolvane {

// The facts of one file or folder that title bars, summary cards and size labels show.
struct FileInfoSummary {
    QUrl url;
    QString name;
    FileCategory category = FileCategory::unknown;
    qint64 fileSizeBytes = 0;
    std::optional<QDateTime> modificationDate;

    // Reads the facts fresh from the file system; never fails (size 0 and no
    // date when they cannot be read). Blocking, any thread.
    static FileInfoSummary load(const QUrl &url);

    // The size in decimal units, as a file manager shows it ("1.2 MB").
    QString formattedSize() const;

    friend bool operator==(const FileInfoSummary &a, const FileInfoSummary &b);
};

// Byte count in decimal units: whole kilobytes, one decimal for megabytes, two above.
QString formattedByteCount(qint64 bytes);

} // namespace tolvane
