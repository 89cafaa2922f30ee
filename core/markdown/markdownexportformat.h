#pragma once

#include "core/base/rawvalue.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tolvane {

// The formats a Markdown document can be exported to.
enum class MarkdownExportFormat {
    pdf,
    png,
    html,
    docx,
};

inline constexpr auto allMarkdownExportFormats = rawvalue::cases<MarkdownExportFormat, 4>();

// The case name ("pdf"); also the format's identity.
QString toRaw(MarkdownExportFormat format);
inline QString id(MarkdownExportFormat format)
{
    return toRaw(format);
}
// Exact, case-sensitive match of a case name; anything else gives nothing.
std::optional<MarkdownExportFormat> markdownExportFormatFromRaw(QStringView raw);

} // namespace tolvane
