#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace tolvane {

// How a file of the text category is read, shown and edited. Decided once,
// from the file's name alone.
enum class TextFormat {
    structured,
    table,
    environment,
    log,
    diff,
    source,
};

inline constexpr auto allTextFormats = rawvalue::cases<TextFormat, 6>();

// The case name ("structured", ...), also the analytics "text_mode" value.
QString toRaw(TextFormat format);
std::optional<TextFormat> textFormatFromRaw(QStringView raw);

// The format of a file named like url; source without a name. Letter case is ignored.
TextFormat textFormat(const QUrl &url);

// The localised name of the format's formatted editor; none for the formats
// without one (log, diff, source).
std::optional<QString> editorTitle(TextFormat format);

} // namespace tolvane
