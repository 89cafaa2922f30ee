#pragma once

#include "app/web/htmldocument.h"
#include "core/files/filecategory.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tolvane {

class DocumentSession;

// What the header's facts line is made of; each fact is present only when it applies.
struct HeaderFactsInput
{
    bool isArchiveEntry = false;
    std::optional<QString> dynamicSubtitle;
    FileCategory category = FileCategory::unknown;
    // The file name's extension as it stands.
    QString extension;
    std::optional<QString> presentationPosition;
    QSize imagePixelSize;
    // Zero-based page index and page count.
    std::optional<std::pair<int, int>> pdfPage;
    // Rows and columns of a completely read table.
    std::optional<std::pair<qsizetype, qsizetype>> tableDimensions;
    bool isEditing = false;
    HTMLViewportMode htmlViewport = HTMLViewportMode::desktop;
    std::optional<QString> mediaSummary;
    std::optional<QString> formattedSize;
};

// The viewport width an HTML preview is shown at.
int htmlViewportWidth(HTMLViewportMode mode);

// The facts line under a file's name; nothing when no fact applies.
std::optional<QString> headerFactsText(const HeaderFactsInput &input);

// What the title row tries, in order, when the whole facts line does not fit:
// the line itself, a long and a short detail where one applies (table
// dimensions, slide position, PDF page or HTML viewport width), last an empty
// text, so that nothing shows when no text fits.
QStringList titleDetailAlternatives(const QString &facts, const HeaderFactsInput &input);

// The facts of the session's open file.
HeaderFactsInput headerFactsInput(const DocumentSession &session);

} // namespace tolvane
