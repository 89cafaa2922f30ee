#include "core/markdown/markdownexportformat.h"

namespace tolvane {

namespace {

constexpr std::array<const char *, 4> rawNames = { "pdf", "png", "html", "docx" };

} // namespace

QString toRaw(MarkdownExportFormat format)
{
    return QString::fromLatin1(rawNames[static_cast<size_t>(format)]);
}

std::optional<MarkdownExportFormat> markdownExportFormatFromRaw(QStringView raw)
{
    for (MarkdownExportFormat format : allMarkdownExportFormats) {
        if (raw == QLatin1String(rawNames[static_cast<size_t>(format)]))
            return format;
    }
    return std::nullopt;
}

} // namespace tolvane
