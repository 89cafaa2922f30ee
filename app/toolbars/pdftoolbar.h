#pragma once

#include "app/pdf/pdfpaper.h"
#include "app/toolbars/toolbarcommand.h"

#include <QPointer>

namespace tolvane {

class DocumentSession;
class PDFPreviewState;

// The zoom percentage of a scale (1 is 100 %), halves rounded away from zero.
QString zoomPercentText(double scale);

// Sidebar, find, appearance and translate, in this order.
ToolbarCommands pdfControlCommands(DocumentSession &session, PDFPreviewState &pdf);
// Zoom out, fit (labelled with the percentage, kind text) and zoom in.
ToolbarCommands pdfZoomCommands(PDFPreviewState &pdf);

// The PDF document's toolbar: the controls capsule and, with showsZoom, the
// zoom capsule; nothing while the session holds no PDF state. It owns the
// appearance popover, shown while the state's showingAppearance is true.
class PDFDocumentToolbar : public QWidget
{
    Q_OBJECT

public:
    PDFDocumentToolbar(DocumentSession &session, bool showsZoom, QWidget *parent = nullptr);

    void setShowsZoom(bool showsZoom);
    CommandRow *controls() const { return m_controls; }
    CommandRow *zoom() const { return m_zoom; }
    QWidget *appearancePopover() const { return m_popover; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void watchState();
    void updatePopover();

    DocumentSession &m_session;
    bool m_showsZoom;
    QWidget *m_controlsCapsule;
    QWidget *m_zoomCapsule;
    CommandRow *m_controls;
    CommandRow *m_zoom;
    QPointer<QWidget> m_popover;
    QList<QMetaObject::Connection> m_stateConnections;
};

// The appearance popover: the title over one swatch per paper.
class PDFAppearancePopover : public QWidget
{
    Q_OBJECT

public:
    PDFAppearancePopover(PDFPreviewState &pdf, QWidget *parent = nullptr);

    QAbstractButton *swatch(PDFPaper paper) const { return m_swatches[int(paper)]; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<PDFPreviewState> m_pdf;
    QAbstractButton *m_swatches[4] {};
};

} // namespace tolvane
