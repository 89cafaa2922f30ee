#pragma once

#include "core/inspectors/archiveentry.h"

#include <QString>

#include <optional>
#include <variant>

namespace tolvane {

// A one-shot command from a toolbar to the active viewer; the viewer that
// handles the case performs it and clears the session's request. Cases and
// payloads compare by value.
namespace previewrequest {

// Unpack one entry, or the whole archive without one.
struct Extract
{
    std::optional<ArchiveEntry> entry;
    friend bool operator==(const Extract &, const Extract &) = default;
};
// Export the workbook: format is the raw value of the spreadsheet reader's export format.
struct Spreadsheet
{
    QString format;
    bool save = false;
    friend bool operator==(const Spreadsheet &, const Spreadsheet &) = default;
};
struct InstallFont
{
    friend bool operator==(const InstallFont &, const InstallFont &) = default;
};
struct FontBook
{
    friend bool operator==(const FontBook &, const FontBook &) = default;
};
struct CopyText
{
    friend bool operator==(const CopyText &, const CopyText &) = default;
};
struct CopyRichText
{
    friend bool operator==(const CopyRichText &, const CopyRichText &) = default;
};
struct ExportPDF
{
    friend bool operator==(const ExportPDF &, const ExportPDF &) = default;
};

} // namespace previewrequest

using PreviewRequest = std::variant<previewrequest::Extract, previewrequest::Spreadsheet, previewrequest::InstallFont, previewrequest::FontBook,
    previewrequest::CopyText, previewrequest::CopyRichText, previewrequest::ExportPDF>;

} // namespace tolvane
