#pragma once

#include "app/office/officechrome.h"
#include "app/session/previewrequest.h"
#include "app/toolbars/toolbarcommand.h"
#include "shared-views/office/keyedtask.h"
#include "core/office/pptxparser.h"

#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QBoxLayout;
class QStackedLayout;

namespace tolvane {

class DocumentSession;
class PresentationState;
class SlideCanvas;
class SlideRendering;

// The thumbnail rail: one numbered thumbnail per slide, the current one
// bordered in the primary colour. Only visible thumbnails render, at the
// size of their frame, and thumbnails that scroll away drop their images.
class SlideRail : public QListView
{
    Q_OBJECT

public:
    explicit SlideRail(PresentationState &state, QWidget *parent = nullptr);
    ~SlideRail() override;

    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }
    // Scrolls the current slide's thumbnail to the middle.
    void centreCurrent();

    // The thumbnail frame: 118 × 76, compact 82 × 52.
    QSize thumbnailSize() const;
    // The rendering of row, created and asked for its size when missing.
    const SlideRendering &thumbnail(int row);
    // Rows holding a rendering, and how many of them hold an image.
    std::vector<int> renderedRows() const;
    int imageCount() const;

protected:
    void hideEvent(QHideEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void prune();
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

    QPointer<PresentationState> m_state;
    bool m_compact = false;
    bool m_prunePending = false;
    std::map<int, std::unique_ptr<SlideRendering>> m_thumbnails;
};

// The open deck: the rail beside (at least 650 wide) or above the canvas;
// the arrow keys step through the slides; its context menu holds the
// commands menuCommands builds at the time.
class DeckView : public QWidget
{
    Q_OBJECT

public:
    explicit DeckView(PresentationState &state, QWidget *parent = nullptr);

    void setMenuCommands(std::function<ToolbarCommands()> build) { m_menuCommands = std::move(build); }
    // The context menu as it would open now; null without commands.
    std::unique_ptr<QMenu> makeContextMenu() const;

    bool isCompact() const { return m_compact; }
    SlideRail *rail() const { return m_rail; }
    // The rail with its end space, on the page colour.
    QWidget *railBox() const { return m_railBox; }
    QWidget *separator() const { return m_separator; }
    SlideCanvas *canvas() const { return m_canvas; }
    QBoxLayout *arrangement() const { return m_layout; }

    static constexpr int compactBelow = 650;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void arrange();
    void updateRail();

    QPointer<PresentationState> m_state;
    bool m_compact = false;
    bool m_arranged = false;
    QBoxLayout *m_layout;
    QWidget *m_railBox;
    SlideRail *m_rail;
    QWidget *m_separator;
    SlideCanvas *m_canvas;
    QAction *m_previous;
    QAction *m_next;
    std::function<ToolbarCommands()> m_menuCommands;
};

// The viewer of presentations: opens the deck off the GUI thread, keeps a
// fresh PresentationState in the session, shows the deck (or the failure,
// or a spinner) and answers the copy-text and PDF export requests.
class PresentationPreviewView : public QWidget
{
    Q_OBJECT

public:
    PresentationPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~PresentationPreviewView() override;

    const std::optional<QString> &error() const { return m_error; }
    DeckView *deckView() const { return m_deck; }

    // Copy text and export PDF; every other request is done at once.
    QFuture<void> handle(const PreviewRequest &request, std::stop_token stop);

    // The slide texts joined by blank lines.
    static QString deckText(const PPTXParser &deck);
    // The file's name with its extension replaced by "pdf".
    static QString pdfName(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void refresh();

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    std::optional<QString> m_error;
    KeyedTask m_loadTask;
    QStackedLayout *m_stack;
    QWidget *m_progress;
    QWidget *m_failure = nullptr;
    DeckView *m_deck = nullptr;
    PresentationState *m_shown = nullptr;
};

} // namespace tolvane
