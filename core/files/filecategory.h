#pragma once

#include "core/base/rawvalue.h"
#include "core/files/pathname.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <array>
#include <optional>

namespace tolvane {

// The framework's vocabulary of file kinds; the viewer router, the quick panel,
// the extension and the inspectors all switch on it.
enum class FileCategory {
    markdown,
    html,
    image,
    pdf,
    video,
    audio,
    text,
    folder,
    archive,
    bundleInfo,
    spreadsheet,
    font,
    richDocument,
    presentation,
    unknown,
};

inline constexpr auto allFileCategories = rawvalue::cases<FileCategory, 15>();

// The case name, for example "bundleInfo".
QString toRaw(FileCategory category);
// Exact, case-sensitive match of a case name; anything else gives nothing.
std::optional<FileCategory> fileCategoryFromRaw(QStringView raw);

// Name of the symbol image that stands for the category.
QString systemSymbol(FileCategory category);
// True for the first seven cases (markdown to text).
bool supportsEditing(FileCategory category);

// Classifies a URL by its name, a few file-system flags and, last, the MIME
// database. Reads the file's first bytes only for a name that a font type
// shares with another type, so a font is a font whatever else its name
// matches. Never fails; blocking, any thread.
FileCategory detectFileCategory(const QUrl &url);

// True when the lower-cased file name begins with ".env." or ends with ".env".
bool isEnvironmentFile(const QUrl &url);

} // namespace tolvane
