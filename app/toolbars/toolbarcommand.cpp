/*
 * Turns ToolbarCommand data into buttons and menu actions. makeCommandButton and addCommandsToMenu
 * read the same list but show different parts of it: a row uses label and help, a menu uses
 * menuTitle and shortcut. CommandRow calls its builder, swaps its buttons for new ones and then
 * emits rebuilt(). Its m_pending flag joins several refresh() calls into one rebuild.
 */
#include "app/toolbars/toolbarcommand.h"

#include "app/preview/exportmenulabel.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace tolvane {

namespace {

constexpr qreal pillPadding = 10;
constexpr int pillHeight = 24;

// Shared by sizeHint and paintEvent, so that the title is measured in the weight it is drawn in.
QFont pillFont(bool active)
{
    return chromeFont(11.5, active ? QFont::DemiBold : QFont::Medium);
}

// A separator in a row: a 1 × 14 rule with 5 on either side.
class RowDivider : public QWidget
{
public:
    explicit RowDivider(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("divider"));
        setFixedSize(11, 14);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(5, 0, 1, height()), SwissPalette::strongHairline().resolve(this));
    }
};

} // namespace

PillButton::PillButton(const QString &title, bool isActive, const QString &helpText, QWidget *parent) : GhostButton(isActive, helpText, parent)
{
    setText(title);
}

QSize PillButton::sizeHint() const
{
    // A title 31.2 wide gives 31.2 + 20 = 51.2, rounded up to 52 so that the padding is not cut.
    const qreal width = QFontMetricsF(pillFont(isActive())).horizontalAdvance(text()) + 2 * pillPadding;
    return { int(std::ceil(width)), pillHeight };
}

void PillButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    if (isActive())
        painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::accentFill().resolve(this));
    painter.setPen((isActive() ? SwissPalette::onAccent() : SwissPalette::secondaryInk()).resolve(this));
    painter.setFont(pillFont(isActive()));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QIcon symbolIcon(const QString &symbol)
{
    // An empty name gives a null icon, which addCommandsToMenu keeps hidden.
    if (symbol.isEmpty())
        return {};
    const qreal scale = qApp ? qApp->devicePixelRatio() : 1.0;
    // At a ratio of 2 the pixmap holds 32 × 32 pixels while painting stays in 16 × 16 logical
    // units.
    QPixmap pixmap(QSize(16, 16) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The ink is fixed in the pixmap here; a later palette change needs a new icon.
    Symbols::paint(painter, QRectF(0, 0, 16, 16), symbol, 13, SwissPalette::ink().resolve(QApplication::palette()));
    painter.end();
    return QIcon(pixmap);
}

QAbstractButton *makeCommandButton(const ToolbarCommand &command, QWidget *parent)
{
    QAbstractButton *button = nullptr;
    switch (command.kind) {
    case ToolbarCommand::Kind::pill:
        button = new PillButton(command.label, command.active, command.help, parent);
        break;
    case ToolbarCommand::Kind::icon:
        button = new GhostIconButton(command.symbol, command.width > 0 ? command.width : 30, command.active, command.help, parent);
        break;
    case ToolbarCommand::Kind::labeled:
        button = new GhostLabeledButton(command.symbol, command.label, command.active, command.busy, command.help, parent);
        break;
    case ToolbarCommand::Kind::text:
        button = new GhostTextButton(command.label, command.active, command.help, parent);
        break;
    case ToolbarCommand::Kind::submenu:
        // Symbol and label pick the form: "arrow.down.doc" gives the export label, another symbol
        // with an empty label the symbol form, and the rest a text label. A "chevron.down" of
        // width 20 without a label becomes a 20-wide symbol button.
        if (command.symbol == QLatin1String("arrow.down.doc"))
            button = new CommandMenuButton(CommandMenuButton::Label::export_, command.label, command.help, command.items, parent);
        else if (!command.symbol.isEmpty() && command.label.isEmpty())
            button = new CommandMenuButton(command.symbol, command.width > 0 ? command.width : 30, command.help, command.items, parent);
        else
            button = new CommandMenuButton(CommandMenuButton::Label::text, command.label, command.help, command.items, parent);
        break;
    case ToolbarCommand::Kind::progress:
        button = new MiniProgressIndicator(command.help, parent);
        button->setObjectName(command.id);
        // Returns before setEnabled: enabled defaults to true and would undo the disabled state
        // set by the constructor.
        return button;
    case ToolbarCommand::Kind::separator:
        return nullptr;
    }
    button->setObjectName(command.id);
    button->setEnabled(command.enabled);
    // The button keeps its own copy of the action, so the command may be gone by the time of the
    // click.
    if (command.action)
        QObject::connect(button, &QAbstractButton::clicked, button, [action = command.action] { action(); });
    return button;
}

CommandMenuButton::CommandMenuButton(Label label, const QString &text, const QString &help, ToolbarCommands items, QWidget *parent)
    : QAbstractButton(parent), m_label(label), m_items(std::move(items))
{
    setText(text);
    setToolTip(help);
    setAccessibleName(help);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (label == Label::export_) {
        // Presses fall through the label to the button; the label keeps its hover.
        m_exportLabel = new ExportMenuLabel(this);
    }
    // Opening is wired here, so a submenu command needs no action of its own.
    connect(this, &QAbstractButton::clicked, this, &CommandMenuButton::openMenu);
}

// Delegates with an empty text, so help alone names the button; symbol and width follow after the
// shared setup.
CommandMenuButton::CommandMenuButton(const QString &symbol, int width, const QString &help, ToolbarCommands items, QWidget *parent)
    : CommandMenuButton(Label::symbol, QString(), help, std::move(items), parent)
{
    m_symbol = symbol;
    m_width = width;
    // Makes Qt repaint on enter and leave, which the hover capsule in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

QSize CommandMenuButton::sizeHint() const
{
    if (m_exportLabel)
        return m_exportLabel->sizeHint();
    if (m_label == Label::symbol)
        return { m_width, 24 };
    // The 18 is the 9 on either side that paintEvent leaves free.
    return { int(std::ceil(QFontMetricsF(chromeFont(12, QFont::Medium)).horizontalAdvance(text()))) + 18, 24 };
}

void CommandMenuButton::paintEvent(QPaintEvent *)
{
    if (m_exportLabel)
        return;
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(0.45);
    if (m_label == Label::symbol) {
        painter.setRenderHint(QPainter::Antialiasing);
        if (isEnabled() && (underMouse() || isDown()))
            painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::hairline().resolve(this));
        // A chevron is the small, bold form; other symbols the 13-point one.
        const bool small = m_width < 30;
        const qreal size = small ? 10 : 13;
        Symbols::paint(painter, QRectF(QPointF(0, 0), QSizeF(width(), height())), m_symbol, size, SwissPalette::secondaryInk().resolve(this), small);
        return;
    }
    painter.setFont(chromeFont(12, QFont::Medium));
    painter.setPen(SwissPalette::secondaryInk().resolve(this));
    painter.drawText(rect().adjusted(9, 0, -9, 0), Qt::AlignCenter, text());
}

// The export label is in no layout, so it has to follow the button's size here.
void CommandMenuButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    if (m_exportLabel)
        m_exportLabel->setGeometry(rect());
}

// Fills a new menu from the items given at construction; showing newer state takes a new button.
void CommandMenuButton::openMenu()
{
    QMenu menu(this);
    addCommandsToMenu(menu, m_items);
    menu.exec(mapToGlobal(QPoint(0, height() + 4)));
}

MiniProgressIndicator::MiniProgressIndicator(const QString &help, QWidget *parent) : QAbstractButton(parent), m_timer(new QTimer(this))
{
    setToolTip(help);
    setAccessibleName(help);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Wraps from 11 to 0, so a full turn takes 12 × 80 = 960 ms.
        m_step = (m_step + 1) % 12;
        update();
    });
}

void MiniProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    paintSpinner(painter, QRectF(centre - QPointF(6, 6), QSizeF(12, 12)), SwissPalette::secondaryInk().resolve(this), m_step);
}

// The timer runs from show to hide, so a hidden spinner causes no wake-ups.
void MiniProgressIndicator::showEvent(QShowEvent *event)
{
    QAbstractButton::showEvent(event);
    m_timer->start();
}

void MiniProgressIndicator::hideEvent(QHideEvent *event)
{
    QAbstractButton::hideEvent(event);
    m_timer->stop();
}

// Calls itself for submenus, so a submenu with two plain entries adds three actions to the result.
// The menus own the actions; the list just points to them.
QList<QAction *> addCommandsToMenu(QMenu &menu, const ToolbarCommands &commands)
{
    QList<QAction *> made;
    for (const ToolbarCommand &command : commands) {
        // No action is made, so the result can be shorter than commands.
        if (command.kind == ToolbarCommand::Kind::progress)
            continue;
        if (command.kind == ToolbarCommand::Kind::separator) {
            made.append(menu.addSeparator());
            continue;
        }
        if (command.kind == ToolbarCommand::Kind::submenu) {
            QMenu *sub = menu.addMenu(command.menuTitle);
            sub->menuAction()->setObjectName(command.id);
            sub->setEnabled(command.enabled);
            made.append(sub->menuAction());
            made.append(addCommandsToMenu(*sub, command.items));
            continue;
        }
        // The text after a tab shows in the shortcut column without binding the keys.
        const QString title = command.shortcut.isEmpty() ? command.menuTitle : command.menuTitle + QLatin1Char('\t') + command.shortcut;
        QAction *action = menu.addAction(title);
        action->setObjectName(command.id);
        // A selected two-state entry trades its own symbol for the check mark; unselected, it
        // keeps the symbol.
        const QString symbol = command.twoState && command.active ? "checkmark"_sym : command.symbol;
        action->setIcon(symbolIcon(symbol));
        action->setIconVisibleInMenu(!symbol.isEmpty());
        action->setEnabled(command.enabled);
        if (!command.help.isEmpty() && command.help != command.menuTitle)
            action->setToolTip(command.help);
        if (command.action)
            QObject::connect(action, &QAction::triggered, action, [run = command.action] { run(); });
        made.append(action);
    }
    return made;
}

CommandRow::CommandRow(std::function<ToolbarCommands()> build, int spacing, QWidget *parent) : QWidget(parent), m_build(std::move(build))
{
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(spacing);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Subclasses are not built yet: the first rebuild runs from the event loop unless they rebuild first.
    refresh();
}

// Queues one call and ignores further requests until a rebuild clears the flag. The call is bound
// to this, so Qt drops it if the row is destroyed first.
void CommandRow::refresh()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct rebuild() in the meantime has cleared the flag, and this call then does
            // nothing.
            if (m_pending)
                rebuild();
        },
        Qt::QueuedConnection);
}

void CommandRow::rebuild()
{
    // Cleared before building, so a refresh() raised during the build queues another round.
    m_pending = false;
    for (QAbstractButton *button : m_buttons) {
        m_row->removeWidget(button);
        // Hidden at once, because deletion waits for the event loop and the old button would
        // otherwise stay visible beside the new ones.
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    for (QWidget *divider : m_dividers) {
        m_row->removeWidget(divider);
        divider->hide();
        divider->deleteLater();
    }
    m_dividers.clear();
    m_commands = m_build ? m_build() : ToolbarCommands();
    for (const ToolbarCommand &command : m_commands) {
        if (command.kind == ToolbarCommand::Kind::separator) {
            auto *divider = new RowDivider(this);
            m_row->addWidget(divider);
            divider->show();
            m_dividers.push_back(divider);
            continue;
        }
        // The factory is asked first and may decline with null. Separators do not reach it.
        QAbstractButton *button = m_factory ? m_factory(command, this) : nullptr;
        if (!button)
            button = makeCommandButton(command, this);
        if (button) {
            m_row->addWidget(button);
            // Shown now, not by the layout's queued show: the row measured
            // next counts it.
            button->show();
            m_buttons.push_back(button);
        }
    }
    // The size policy is fixed, so the surrounding layout has to learn that the size hint changed.
    updateGeometry();
    // Emitted last, when button() already finds the new buttons.
    Q_EMIT rebuilt();
}

// Searches the current buttons, so replaced ones awaiting deletion are not found. With duplicate
// ids the first wins. The pointer is good until the next rebuild.
QAbstractButton *CommandRow::button(const QString &id) const
{
    for (QAbstractButton *button : m_buttons) {
        if (button->objectName() == id)
            return button;
    }
    return nullptr;
}

} // namespace tolvane
