/*
 * Fills a row with an icon, a message and buttons that suit what happened to the open file on
 * disk. Session signals lead to refresh, which discards the old buttons and builds new ones from
 * the list bannerActions returns. A click goes to run, which hands the choice to the session or
 * closes the preview. The session is held by reference and must outlive the banner.
 */
#include "app/preview/outsidechangebanner.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QHBoxLayout>
#include <QPainter>

namespace tolvane {

namespace {

constexpr int buttonHeight = 25;
constexpr int buttonPadding = 11;

QFont buttonFont()
{
    return chromeFont(11.5, QFont::Medium);
}

// The banner's leading icon in the muted ink.
class BannerIcon : public QWidget
{
public:
    explicit BannerIcon(QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(16, 16); }
    void setSymbol(const QString &symbol)
    {
        m_symbol = symbol;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Symbols::paint(painter, rect(), m_symbol, 14, SwissPalette::mutedInk().resolve(this));
    }

private:
    QString m_symbol;
};

} // namespace

QList<BannerActionEntry> bannerActions(DocumentSession::ExternalChange change, bool canEdit, bool hasSaveHandler)
{
    switch (change) {
    case DocumentSession::ExternalChange::modifiedOnDisk:
        return { { BannerAction::reload, "file.external.reload", false }, { BannerAction::keep, "file.external.keep", true } };
    case DocumentSession::ExternalChange::deletedOnDisk: {
        QList<BannerActionEntry> actions { { BannerAction::close, "action.close", false } };
        // Save-as needs both conditions: an editable file without a save handler gets close alone.
        if (canEdit && hasSaveHandler)
            actions.append({ BannerAction::saveAs, "action.save_as", true });
        return actions;
    }
    }
    // Reached just for a value outside the cases above, since each of them returns.
    return {};
}

BannerActionButton::BannerActionButton(const QString &title, bool primary, QWidget *parent) : QAbstractButton(parent), m_primary(primary)
{
    setText(title);
    setFont(buttonFont());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize BannerActionButton::sizeHint() const
{
    // Uses the same font as paintEvent, so the drawn title fits. A title 40.2 wide gives 40.2 + 22
    // = 62.2, rounded up to 63.
    const qreal width = QFontMetricsF(buttonFont()).horizontalAdvance(text()) + 2 * buttonPadding;
    return QSize(int(std::ceil(width)), buttonHeight);
}

bool BannerActionButton::hitButton(const QPoint &pos) const
{
    return capsulePath(QRectF(rect())).contains(pos);
}

void BannerActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the first drawing call, so that fill, border and title all dim while the button
    // is pressed.
    if (isDown())
        painter.setOpacity(0.7);
    const QRectF bounds = QRectF(rect());
    painter.fillPath(capsulePath(bounds), (m_primary ? SwissPalette::accentFill() : SwissPalette::raisedSurface()).resolve(this));
    // The border lies inside the capsule.
    const qreal line = 1;
    painter.setPen(QPen(SwissPalette::hairline().resolve(this), line));
    painter.drawPath(capsulePath(bounds.adjusted(line / 2, line / 2, -line / 2, -line / 2)));
    painter.setPen((m_primary ? SwissPalette::onAccent() : SwissPalette::ink()).resolve(this));
    painter.setFont(buttonFont());
    painter.drawText(bounds, Qt::AlignCenter, text());
}

OutsideChangeBanner::OutsideChangeBanner(DocumentSession &session, std::function<void()> onCloseQuickGlim, QWidget *parent)
    : QWidget(parent), m_session(session), m_onCloseQuickGlim(std::move(onCloseQuickGlim))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(8);
    // The header knows this member as a plain QWidget because BannerIcon is local to this file;
    // refresh casts it back, so nothing else may be stored here.
    m_icon = new BannerIcon;
    m_message = new InkLabel(SwissPalette::secondaryInk());
    m_message->setFont(chromeFont(12, QFont::Medium));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_actions = new QWidget;
    auto *actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(8);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_message, 1, Qt::AlignVCenter);
    row->addSpacing(4);
    row->addWidget(m_actions, 0, Qt::AlignVCenter);
    // The buttons depend on canEdit() and the save handler as well as on the change itself. A
    // handler that arrives after a deletion, for example, has to add save-as to a row already
    // built.
    connect(&session, &DocumentSession::externalChangeChanged, this, &OutsideChangeBanner::refresh);
    connect(&session, &DocumentSession::saveHandlerChanged, this, &OutsideChangeBanner::refresh);
    connect(&session, &DocumentSession::fileInfoChanged, this, &OutsideChangeBanner::refresh);
    connect(&session, &DocumentSession::editingChanged, this, &OutsideChangeBanner::refresh);
    // A change that was pending before the connections were made sends no signal here, so the
    // first fill is done by hand.
    refresh();
}

void OutsideChangeBanner::refresh()
{
    // A click can lead through run and the session back to here while the clicked button is still
    // handling it, so deletion waits for the event loop. Hiding takes the old buttons out of the
    // row at once, and clearing the list keeps buttons() from returning dying ones.
    for (BannerActionButton *button : std::as_const(m_buttons)) {
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    const auto change = m_session.externalChange();
    // Without a change the row is left with no buttons; its icon and message keep their last
    // content.
    if (!change)
        return;
    const bool deleted = *change == DocumentSession::ExternalChange::deletedOnDisk;
    static_cast<BannerIcon *>(m_icon)->setSymbol(deleted ? "doc.questionmark"_sym : "arrow.triangle.2.circlepath"_sym);
    m_message->setText(qtTrId(deleted ? "file.external.deleted" : "file.external.modified"));
    for (const BannerActionEntry &entry : bannerActions(*change, m_session.canEdit(), bool(m_session.saveHandler()))) {
        auto *button = new BannerActionButton(qtTrId(entry.titleKey), entry.primary);
        // The action is copied into the lambda because entry refers to a list that is gone after
        // the loop.
        connect(button, &QAbstractButton::clicked, this, [this, action = entry.action] { run(action); });
        // The layout makes m_actions the parent of the button, which was created without one.
        m_actions->layout()->addWidget(button);
        m_buttons << button;
    }
}

void OutsideChangeBanner::run(BannerAction action)
{
    switch (action) {
    case BannerAction::reload:
        m_session.reloadFromDisk();
        return;
    case BannerAction::keep:
        m_session.keepLocalVersion();
        return;
    case BannerAction::close:
        // The callback, when set, takes the place of closing the window. Without it, a null
        // previewWindow() makes the action do nothing.
        if (m_onCloseQuickGlim)
            m_onCloseQuickGlim();
        else if (QWidget *window = m_session.previewWindow())
            window->close();
        return;
    case BannerAction::saveAs:
        m_session.saveAs();
        return;
    }
}

void OutsideChangeBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::surface().resolve(this));
}

} // namespace tolvane
