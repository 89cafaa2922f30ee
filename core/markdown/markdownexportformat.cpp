/*
 * Converts export formats to their names and back through one shared table, whose length is tied
 * to the number of listed formats.
 */
#include "core/markdown/markdownexportformat.h"

namespace tolvane {

namespace {

constexpr std::array<std::string_view, allMarkdownExportFormats.size()> rawNames = { "pdf", "png", "html", "docx" };

} // namespace

QString toRaw(MarkdownExportFormat format)
{
    return rawvalue::text(rawNames, format);
}

std::optional<MarkdownExportFormat> markdownExportFormatFromRaw(QStringView raw)
{
    return rawvalue::match<MarkdownExportFormat>(rawNames, raw);
}

} // namespace tolvane
