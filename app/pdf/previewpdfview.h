#pragma once

#include "app/pdf/pdfpaper.h"
#include "shared-views/chrome/editcommandhandler.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>

namespace tolvane {

// The PDF view a document session's keys act on: the PDF viewer implements
// it. The Edit menu's Copy (with a selection) and Select All reach it as
// edit commands.
class PreviewPDFView : public QAbstractScrollArea, public EditCommandHandler
{
    Q_OBJECT

public:
    using QAbstractScrollArea::QAbstractScrollArea;

    // The text of the current selection; empty without one.
    virtual QString selectionString() const = 0;
    // Puts the selected text on the clipboard.
    virtual void copy() = 0;
    virtual void selectAll() = 0;

    bool canPerformEditCommand(EditCommand command) const override
    {
        return command == EditCommand::selectAll || (command == EditCommand::copy && !selectionString().isEmpty());
    }
    void performEditCommand(EditCommand command) override
    {
        if (command == EditCommand::copy)
            copy();
        else if (command == EditCommand::selectAll)
            selectAll();
    }

    // Stepwise zoom; the view keeps its own steps and limits.
    virtual void zoomIn() { }
    virtual void zoomOut() { }
    // On: the view chooses the scale that fits.
    virtual void setAutoScales(bool) { }
    // Tints the page: a white background and a colour matrix over the content.
    virtual void applyPaper(PDFPaper) { }
    // Scrolls so that area (points on the page as shown) is in view.
    virtual void revealArea(int /*page*/, const QRectF & /*area*/) { }
    // Shows the page from its top, or with target (points on the page as shown) in view.
    virtual void goToPage(int /*page*/, const QPointF & /*target*/ = {}) { }
    // The pages on screen with their rotated crop boxes in viewport coordinates.
    virtual QList<std::pair<int, QRectF>> visiblePageRects() const { return {}; }
};

} // namespace tolvane
