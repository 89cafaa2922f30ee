#pragma once

#include "platform/pdf/pdfdocument.h"

namespace tolvane::platform {

// What a click on a PDF link may do. A document never runs, launches or
// opens anything else: script, launch, remote-file and file links do nothing.
enum class PdfLinkAction {
    none,
    // Move the view to link.page.
    goToPage,
    // Hand the URI to the desktop (http, https and mailto only).
    openExternal,
};

PdfLinkAction pdfLinkAction(const PdfDocument::Link &link);

} // namespace tolvane::platform
