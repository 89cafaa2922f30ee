#pragma once

#include "app/web/htmlviewportmode.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

class QSplitter;
class QStackedLayout;

namespace tolvane {

class DocumentSession;
class HTMLDocument;
class HTMLHighlightedSource;
class HTMLSourceEditor;
class HTMLViewport;

// How the page sits in a pane of a given width: framed like a device screen
// when the device fits with room around it, else edge to edge.
struct HTMLPageFrame
{
    bool framed = false;
    // Corner radius, also the padding above and below.
    int radius = 0;
    // The web view's width, centred in the pane.
    int pageWidth = 0;
    // Hairline width; the shadow comes with it.
    int hairline = 0;

    static constexpr int deviceRadius = 14;
    static HTMLPageFrame compute(HTMLViewportMode mode, int availableWidth);
    // Where the page goes in a pane of size.
    QRect pageRect(const QSize &pane) const;
    bool operator==(const HTMLPageFrame &) const = default;
};

// The web pane: the surface, the framed page, its hairline and shadow. While
// blocked it keeps clicks and wheel turns away from the page.
class HTMLWebPane : public QWidget
{
    Q_OBJECT

public:
    explicit HTMLWebPane(QWidget *parent = nullptr);

    void setViewport(HTMLViewport *viewport);
    void setMode(HTMLViewportMode mode);
    HTMLViewportMode mode() const { return m_mode; }
    const HTMLPageFrame &frame() const { return m_frame; }
    void setBlocked(bool blocked);
    bool isBlocked() const { return m_blocked; }
    // Lays the page out again for the current width.
    void relayout();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Overlay;

    QPointer<HTMLViewport> m_viewport;
    Overlay *m_overlay;
    HTMLViewportMode m_mode = HTMLViewportMode::desktop;
    HTMLPageFrame m_frame;
    bool m_blocked = false;
};

// The viewer of an HTML file: the framed page, the highlighted source over it
// on request, and in edit mode the source editor beside the live page.
// Reads the session's viewport mode, source toggle, edit mode and save
// handler; the document installs the toolbar's callbacks. GUI thread.
class HTMLPreviewView : public QWidget
{
    Q_OBJECT

public:
    HTMLPreviewView(std::shared_ptr<HTMLDocument> document, DocumentSession &session, QWidget *parent = nullptr);
    ~HTMLPreviewView() override;

    static constexpr int editorMinimumWidth = 200;
    static constexpr int editorIdealWidth = 420;
    static constexpr int previewMinimumWidth = 200;

    HTMLWebPane &webPane() const { return *m_webPane; }
    // Present only while shown.
    HTMLSourceEditor *editor() const { return m_editor; }
    HTMLHighlightedSource *listing() const { return m_listing; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void updateBlocking();
    void onEditingChanged();

    std::shared_ptr<HTMLDocument> m_document;
    QPointer<DocumentSession> m_session;
    QSplitter *m_splitter;
    QWidget *m_pane;
    QStackedLayout *m_stack;
    HTMLWebPane *m_webPane;
    HTMLSourceEditor *m_editor = nullptr;
    HTMLHighlightedSource *m_listing = nullptr;
    bool m_wasEditing = false;
};

} // namespace tolvane
