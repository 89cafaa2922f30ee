#pragma once

#include "shared-views/chrome/ghostbuttons.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QHBoxLayout;
class QIcon;
class QMenu;

namespace tolvane {

// One toolbar command as data, built for one form (toolbar or menu) from the
// state it acts on; the two renderers below turn it into buttons or actions.
// Texts are localised already.
struct ToolbarCommand
{
    enum class Kind {
        pill,      // the text pill
        icon,      // a ghost icon button
        labeled,   // a ghost labelled button
        text,      // a ghost text button
        submenu,   // menu form: items hold the entries
        separator, // a divider in a row, a separator in a menu
        progress,  // a small spinner in a row; nothing in a menu
    };

    // A stable name, for tests and object names ("addRow", "level.warn").
    QString id;
    Kind kind = Kind::icon;
    QString symbol;
    QString label;
    QString help;
    // The item's text in the menu form.
    QString menuTitle;
    bool active = false;
    // Labelled buttons show a spinner in place of the symbol.
    bool busy = false;
    bool enabled = true;
    // Menu form: shows "checkmark" while active.
    bool twoState = false;
    // Icon buttons and symbol-labelled menus: the frame's width; 30 when 0.
    int width = 0;
    // Shown beside the menu item, never bound: the window's key handling performs it.
    QString shortcut;
    std::function<void()> action;
    std::vector<ToolbarCommand> items;
};

using ToolbarCommands = std::vector<ToolbarCommand>;

// The text pill: the title at 11.5, semibold when active; active a filled capsule.
class PillButton : public GhostButton
{
    Q_OBJECT

public:
    PillButton(const QString &title, bool isActive, const QString &helpText, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A button that opens a menu of commands 4 below its bottom-left: the export
// label, a text label or a symbol alone.
class CommandMenuButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Label { export_, text, symbol };
    CommandMenuButton(Label label, const QString &text, const QString &help, ToolbarCommands items, QWidget *parent = nullptr);
    // The symbol form: symbol in a frame width wide.
    CommandMenuButton(const QString &symbol, int width, const QString &help, ToolbarCommands items, QWidget *parent = nullptr);

    Label label() const { return m_label; }
    const QString &symbol() const { return m_symbol; }

    const ToolbarCommands &items() const { return m_items; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openMenu();

    Label m_label;
    QString m_symbol;
    int m_width = 30;
    ToolbarCommands m_items;
    QWidget *m_exportLabel = nullptr;
};

// An icon of a symbol, in the ink of the application palette, for menu items.
QIcon symbolIcon(const QString &symbol);

// A small indeterminate spinner standing in for a button while its work runs; takes no clicks.
class MiniProgressIndicator : public QAbstractButton
{
    Q_OBJECT

public:
    explicit MiniProgressIndicator(const QString &help, QWidget *parent = nullptr);

    QSize sizeHint() const override { return { 26, 24 }; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_timer;
    int m_step = 0;
};

// A button for command (pills, icon, labelled, text, submenu and progress
// kinds); clicking runs its action. Null for a separator.
QAbstractButton *makeCommandButton(const ToolbarCommand &command, QWidget *parent = nullptr);

// Adds the commands to menu as actions; returns the actions made, in order,
// submenus' entries after their menu's action.
QList<QAction *> addCommandsToMenu(QMenu &menu, const ToolbarCommands &commands);

// A row of command buttons that rebuilds itself from a builder whenever
// refresh() is called; refreshes coalesce into one per event-loop turn, and
// replaced buttons are deleted later (one may be running its click). The
// first build runs from the event loop, or when a subclass calls rebuild().
class CommandRow : public QWidget
{
    Q_OBJECT

public:
    explicit CommandRow(std::function<ToolbarCommands()> build, int spacing = 4, QWidget *parent = nullptr);

    // Asks for a rebuild on the next event-loop turn.
    void refresh();
    // Rebuilds now.
    void rebuild();
    const ToolbarCommands &commands() const { return m_commands; }
    // The button of the command with id, or null.
    QAbstractButton *button(const QString &id) const;
    // Makes the button of some commands instead of the standard kinds (null: standard).
    void setButtonFactory(std::function<QAbstractButton *(const ToolbarCommand &, QWidget *parent)> factory) { m_factory = std::move(factory); }

Q_SIGNALS:
    void rebuilt();

private:
    std::function<ToolbarCommands()> m_build;
    std::function<QAbstractButton *(const ToolbarCommand &, QWidget *)> m_factory;
    QHBoxLayout *m_row;
    ToolbarCommands m_commands;
    std::vector<QAbstractButton *> m_buttons;
    // The dividers of separators, replaced with the buttons.
    std::vector<QWidget *> m_dividers;
    bool m_pending = false;
};

} // namespace tolvane
