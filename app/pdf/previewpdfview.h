#pragma once

#include <QString>
#include <QWidget>

namespace tolvane {

// The PDF view a document session's keys act on: the PDF viewer implements it.
class PreviewPDFView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The text of the current selection; empty without one.
    virtual QString selectionString() const = 0;
    // Puts the selected text on the clipboard.
    virtual void copy() = 0;
    virtual void selectAll() = 0;
};

} // namespace tolvane
