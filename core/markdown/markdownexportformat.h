#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tolvane {

// The formats a Markdown document can be exported to.
enum class MarkdownExportFormat {
    pdf,
    png,
    html,
    docx,
};

inline constexpr std::array<MarkdownExportFormat, 4> allMarkdownExportFormats = {
    MarkdownExportFormat::pdf,
    MarkdownExportFormat::png,
    MarkdownExportFormat::html,
    MarkdownExportFormat::docx,
};

// The case name ("pdf"); also the format's identity.
QString toRaw(MarkdownExportFormat format);
inline QString id(MarkdownExportFormat format)
{
    return toRaw(format);
}
// Exact, case-sensitive match of a case name; anything else gives nothing.
std::optional<MarkdownExportFormat> markdownExportFormatFromRaw(QStringView raw);

} // namespace tolvane
