#pragma once

#include "core/base/previewscope.h"

#include <QTextDocument>

#include <memory>
#include <stop_token>

namespace tolvane {

class ZipArchive;

// Our reader of Word documents in Office Open XML (ECMA-376 Part 1, 17) into
// a QTextDocument: paragraph and character styles with their defaults, runs
// (bold, italic, underline, strike-through, colour, size, font), lists,
// tables and embedded pictures. Deleted text, field instructions, headers,
// footers, comments and text boxes are left out; of an mc:AlternateContent
// only the first branch is read; linked pictures are never fetched.
class DocxReader
{
public:
    // Reads the package. Throws InspectionError ("rich.unreadable" for a
    // malformed or too deeply nested document, "office.invalid_links"), the
    // archive's errors, PreviewLimitError and CancellationError. The document
    // lives on the calling thread.
    static std::unique_ptr<QTextDocument> read(const ZipArchive &archive, std::stop_token stop = {});
};

} // namespace tolvane
