#pragma once

#include "app/toolbars/toolbarcommand.h"

#include <QPointer>

namespace tolvane {

class DocumentSession;
class PreviewSearch;

// Closes a find bar: not presented, empty query, no matches, in this order.
void closeFindBar(PreviewSearch &search);
// The find toggle: closes an open bar, else presents it (and asks for focus).
void toggleFindBar(PreviewSearch &search);

// The commands of a text document for its format and mode, in order: the
// format part, the environment values button and, in the toolbar form only,
// the find button. inMenu builds the menu form (the level filter as a submenu
// with every level, no find button). Nothing for other categories.
ToolbarCommands textToolbarCommands(DocumentSession &session, bool inMenu);
// The find button's command: "magnifyingglass", active while the bar shows.
ToolbarCommand findCommand(DocumentSession &session);

// The toolbar form of the text commands, rebuilt whenever what they read changes.
class TextToolbarGroup : public CommandRow
{
    Q_OBJECT

public:
    explicit TextToolbarGroup(DocumentSession &session, QWidget *parent = nullptr);

private:
    void watchModels();

    DocumentSession &m_session;
    QList<QMetaObject::Connection> m_modelConnections;
};

// The find button alone, as the PDF toolbar and other layouts place it.
class FindButton : public GhostIconButton
{
    Q_OBJECT

public:
    explicit FindButton(DocumentSession &session, QWidget *parent = nullptr);

private:
    void watchSearch();

    DocumentSession &m_session;
    QMetaObject::Connection m_presented;
};

} // namespace tolvane
