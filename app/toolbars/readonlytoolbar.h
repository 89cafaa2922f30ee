#pragma once

#include "app/toolbars/toolbarcommand.h"

#include <QPointer>
#include <QUrl>

namespace tolvane {

class DocumentSession;
class PresentationState;

// The commands of the read-only viewers (folder to presentation) for the
// open file's category: view switches kept by the session or the deck, and
// one-shot preview requests. compact builds the menu form (the presentation's
// More menu and slide context menu). showCanvas is the toolbar's own popover
// flag of the rich-document form. Nothing for other categories.
ToolbarCommands readOnlyToolbarCommands(DocumentSession &session, const QUrl &url, bool compact, bool showCanvas = false);
// Previous and next slide.
ToolbarCommands slideNavigationCommands(PresentationState &state);
// The sheet's copy and export items; exportOnly leaves out the copies and the separator.
ToolbarCommands sheetCommands(DocumentSession &session, bool exportOnly);
// Disabled while the viewer is not ready or a request is pending.
bool requestCommandsEnabled(const DocumentSession &session);

// The full form as a row, kept in step with the session; it owns the
// reading-canvas popover of rich documents.
class ReadOnlyToolbar : public CommandRow
{
    Q_OBJECT

public:
    ReadOnlyToolbar(DocumentSession &session, const QUrl &url, QWidget *parent = nullptr);

    bool showCanvas() const { return m_showCanvas; }
    void setShowCanvas(bool show);
    QWidget *canvasPopover() const { return m_popover; }

private:
    void watchPresentation();

    DocumentSession &m_session;
    QUrl m_url;
    bool m_showCanvas = false;
    QPointer<QWidget> m_popover;
    QList<QMetaObject::Connection> m_deckConnections;
};

} // namespace tolvane
