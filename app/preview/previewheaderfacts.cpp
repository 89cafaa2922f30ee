/*
 * Turns the state of a session into the short text shown beside a file's name. headerFactsInput
 * copies what matters out of the session into a plain struct, and the two text functions work from
 * that struct alone, so they can be run on hand-made input. headerFactsText joins the facts that
 * apply into one line. titleDetailAlternatives takes that finished line and adds shorter ones
 * behind it, reusing the same fields so that both show the same page, slide or table.
 */
#include "app/preview/previewheaderfacts.h"

#include "app/audio/mediaplayback.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "shared-views/office/presentationstate.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace tolvane {

int htmlViewportWidth(HTMLViewportMode mode)
{
    // There is no default case, so a compiler can warn when a mode is added; the return after the
    // switch gives a value outside the enum the desktop width.
    switch (mode) {
    case HTMLViewportMode::desktop:
        return 1280;
    case HTMLViewportMode::tablet:
        return 768;
    case HTMLViewportMode::mobile:
        return 390;
    }
    return 1280;
}

std::optional<QString> headerFactsText(const HeaderFactsInput &input)
{
    // The order of these early returns decides which text wins: an archive entry hides a dynamic
    // subtitle, while a folder that has such a subtitle still shows it.
    if (input.isArchiveEntry)
        return qtTrId("archive.temporary");
    if (input.dynamicSubtitle)
        return input.dynamicSubtitle;
    if (input.category == FileCategory::folder)
        return std::nullopt;
    // The extension is stored as typed, so it is lowered here and "App" matches as well as "app".
    if (input.extension.toLower() == QLatin1String("app"))
        return std::nullopt;

    QStringList facts;
    if (input.presentationPosition)
        facts << *input.presentationPosition;
    // A default QSize is -1 by -1, so an image whose size is not known yet adds no fact.
    if (input.category == FileCategory::image && input.imagePixelSize.width() > 0)
        facts << QStringLiteral("%1\u00D7%2").arg(input.imagePixelSize.width()).arg(input.imagePixelSize.height());
    // The index counts from zero: the pair (0, 12) reads "1 / 12".
    if (input.pdfPage)
        facts << QStringLiteral("%1 / %2").arg(input.pdfPage->first + 1).arg(input.pdfPage->second);
    if (input.tableDimensions && !input.isEditing) {
        const QLocale locale;
        const auto [rows, columns] = *input.tableDimensions;
        // Each count with the word in its number.
        QString dimensions;
        // Zero is not one, so a table with 0 rows and 3 columns takes the general text, and one
        // with 1 row and 3 columns takes the one-row text.
        if (rows == 1 && columns == 1)
            dimensions = qtTrId("table.dimensions.one_each");
        else if (rows == 1)
            dimensions = qtTrId("table.dimensions.one_row");
        else if (columns == 1)
            dimensions = qtTrId("table.dimensions.one_column");
        else
            dimensions = qtTrId("table.dimensions");
        // Passing both numbers in one arg call replaces the two markers in a single pass.
        facts << dimensions.arg(locale.toString(rows), locale.toString(columns));
    }
    if (input.category == FileCategory::html)
        facts << QStringLiteral("%1px").arg(htmlViewportWidth(input.htmlViewport));
    if (input.mediaSummary)
        facts << *input.mediaSummary;
    if (input.formattedSize)
        facts << *input.formattedSize;
    if (facts.isEmpty())
        return std::nullopt;
    return facts.join(QStringLiteral(" \u00B7 "));
}

QStringList titleDetailAlternatives(const QString &facts, const HeaderFactsInput &input)
{
    QStringList alternatives { facts };
    // One kind of detail is used at most, and a table comes first. With 12 rows, 8 columns and a
    // size of "3 KB" the list is the facts, "12 × 8 · 3 KB", "12 × 8" and the empty text. While
    // the table is edited, this branch is skipped.
    if (input.tableDimensions && !input.isEditing) {
        const QLocale locale;
        const QString dimensions = QStringLiteral("%1 \u00D7 %2").arg(locale.toString(input.tableDimensions->first), locale.toString(input.tableDimensions->second));
        if (input.formattedSize)
            alternatives << dimensions + QStringLiteral(" \u00B7 ") + *input.formattedSize;
        alternatives << dimensions;
    } else if (input.presentationPosition) {
        alternatives << *input.presentationPosition;
    } else if (input.pdfPage) {
        alternatives << QStringLiteral("%1 / %2").arg(input.pdfPage->first + 1).arg(input.pdfPage->second);
    } else if (input.category == FileCategory::html) {
        alternatives << QStringLiteral("%1px").arg(htmlViewportWidth(input.htmlViewport));
    }
    alternatives << QString();
    return alternatives;
}

HeaderFactsInput headerFactsInput(const DocumentSession &session)
{
    HeaderFactsInput input;
    input.isArchiveEntry = session.previewDirectory() != nullptr;
    input.dynamicSubtitle = session.dynamicSubtitle();
    // Without file info the category stays unknown and no size is shown.
    if (const auto &info = session.fileInfo()) {
        input.category = info->category;
        input.formattedSize = info->formattedSize();
    }
    // suffix takes what follows the last dot, so "a.tar.gz" gives "gz".
    input.extension = QFileInfo(session.fileURL().fileName()).suffix();
    if (const auto &presentation = session.presentation())
        input.presentationPosition = presentation->positionLabel();
    input.imagePixelSize = session.imagePixelSize();
    // A PDF state without a document yet has no page to show.
    if (const auto &pdf = session.pdf(); pdf && pdf->pageCount() > 0)
        input.pdfPage = std::pair(pdf->pageIndex(), pdf->pageCount());
    if (const auto &media = session.media())
        input.mediaSummary = media->summary();
    // The text state is used without a null check, unlike the ones above, so the session must have
    // one whenever this runs.
    if (const auto &result = session.text()->tableResult(); result && result->table && result->table->isComplete())
        input.tableDimensions = std::pair(result->table->rowCount(), qsizetype(result->table->headers().size()));
    input.isEditing = session.isEditing();
    input.htmlViewport = session.htmlViewportMode();
    return input;
}

} // namespace tolvane
