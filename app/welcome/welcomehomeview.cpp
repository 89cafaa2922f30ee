#include "app/welcome/welcomehomeview.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/reducemotion.h"
#include "app/chrome/updatebadgepill.h"
#include "app/preview/titlebardragarea.h"
#include "app/updates/appupdatemanager.h"
#include "app/welcome/recentthumbnail.h"
#include "app/welcome/recentthumbnailcache.h"
#include "app/welcome/tumblerthumbnailer.h"
#include "app/welcome/welcomeherostage.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QEasingCurve>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGraphicsBlurEffect>
#include <QIcon>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <stop_token>
#include <utility>

Q_LOGGING_CATEGORY(lcWelcomeThumbnail, "brevix.WelcomeThumbnail", QtInfoMsg)

namespace tolvane {

namespace {

// Between the deck and the name under it.
constexpr int deckGap = 4;

const AdaptiveColor inkSecondary { 0x6B6E76, 0x8B91A1 };
const AdaptiveColor panelFill { 0xFFFFFF, 0x181A20, 0.74, 0.78 };
const AdaptiveColor hairline { 0x09090B, 0xFFFFFF, 0.08, 0.09 };
const AdaptiveColor raised { 0xFFFFFF, 0x222226 };
const AdaptiveColor stroke { 0x09090B, 0xFFFFFF, 0.15, 0.16 };
const AdaptiveColor successTint { 0x067856, 0x5ADCB0 };
const AdaptiveColor attentionTint { 0xA15B08, 0xF9BB62 };

QLabel *plainLabel(const QString &text, qreal points, QFont::Weight weight, const AdaptiveColor &ink)
{
    auto *label = new InkLabel(ink);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(chromeFont(points, weight));
    return label;
}

// The file's icon by name, so a deleted file still gets one.
QIcon fileIcon(const QUrl &url)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(url.toLocalFile(), QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
}

// The page image of a row: the file icon until a thumbnail came back.
class RecentThumbnail : public QWidget
{
public:
    static constexpr QSize size { 28, 34 };

    explicit RecentThumbnail(const QUrl &url, QWidget *parent) : QWidget(parent), m_url(url), m_icon(fileIcon(url))
    {
        setFixedSize(size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        load();
    }
    ~RecentThumbnail() override
    {
        m_stop.request_stop();
        if (m_ticket)
            TumblerThumbnailer::shared().cancel(*m_ticket);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!m_image.isNull()) {
            QSizeF fit = QSizeF(m_image.size()).scaled(QSizeF(size), Qt::KeepAspectRatio);
            QRectF target(QPointF((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit);
            QPainterPath clip;
            clip.addRoundedRect(target, 4, 4);
            p.fillPath(clip.translated(0, 1), QColor(0, 0, 0, 33));
            p.setClipPath(clip);
            p.drawImage(target, m_image);
            return;
        }
        if (!m_icon.isNull()) {
            m_icon.paint(&p, rect());
            return;
        }
        // No icon theme: a plain page.
        QRectF page = QRectF(rect()).adjusted(2, 0.5, -2, -1.5);
        QPainterPath path;
        path.addRoundedRect(page, 3, 3);
        p.fillPath(path.translated(0, 1), QColor(0, 0, 0, 33));
        p.fillPath(path, raised.resolve(this));
        p.setPen(QPen(stroke.resolve(this), 1));
        p.drawPath(path);
    }

private:
    // The freedesktop cache first; else the desktop's thumbnail service, which
    // fills that cache; else our own; else the icon stays.
    void load()
    {
        const std::optional<QDateTime> mtime = recentFileModificationTime(m_url);
        if (std::optional<QImage> hit = RecentThumbnailCache::shared().take(m_url, mtime)) {
            m_image = *hit;
            return;
        }
        if (!mtime) {
            qCDebug(lcWelcomeThumbnail) << "Showing the file icon because the file cannot be read:" << m_url.toLocalFile();
            return;
        }
        m_bytes = QFileInfo(m_url.toLocalFile()).size();
        // A file that gave no thumbnail is not decoded again until it changes.
        if (RecentThumbnailCache::shared().hasFailed(m_url, mtime, m_bytes))
            return;
        m_mtime = mtime;
        const QUrl url = m_url;
        const QString root = freedesktopThumbnailRoot();
        const QSize pixels = size * 2;
        std::stop_token stop = m_stop.get_token();
        run([url, mtime, root, pixels, stop] { return cachedRecentThumbnail(url, mtime, root, pixels, stop); }, [this] { askService(); });
    }

    void askService()
    {
        const QString type = QMimeDatabase().mimeTypeForFile(m_url.toLocalFile(), QMimeDatabase::MatchExtension).name();
        m_ticket = TumblerThumbnailer::shared().request(m_url, type, [this](bool made) {
            m_ticket.reset();
            const QUrl url = m_url;
            const std::optional<QDateTime> mtime = m_mtime;
            const QString root = freedesktopThumbnailRoot();
            const QSize pixels = size * 2;
            std::stop_token stop = m_stop.get_token();
            if (made)
                run([url, mtime, root, pixels, stop] { return cachedRecentThumbnail(url, mtime, root, pixels, stop); }, [this] { makeOwn(); });
            else
                makeOwn();
        });
    }

    void makeOwn()
    {
        const QUrl url = m_url;
        const QSize pixels = size * 2;
        std::stop_token stop = m_stop.get_token();
        run([url, pixels, stop] { return ownRecentThumbnail(url, pixels, stop); }, [this] {
            if (!RecentThumbnailCache::shared().rememberFailure(m_url, m_mtime, m_bytes))
                return;
            // A picture or a PDF that did not decode is told once; other kinds have no page image.
            const QMimeType type = QMimeDatabase().mimeTypeForFile(m_url.toLocalFile(), QMimeDatabase::MatchExtension);
            if (type.name().startsWith(QLatin1String("image/")) || type.inherits(QStringLiteral("application/pdf")))
                qCInfo(lcWelcomeThumbnail) << "Showing the file icon because no thumbnail could be made:" << m_url.toLocalFile();
            else
                qCDebug(lcWelcomeThumbnail) << "Showing the file icon because the file has no page image:" << m_url.toLocalFile();
        });
    }

    // Runs work on a worker; shows its image, or calls otherwise on a null one.
    void run(std::function<QImage()> work, std::function<void()> otherwise)
    {
        auto *watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, otherwise = std::move(otherwise)] {
            const QImage image = watcher->result();
            watcher->deleteLater();
            if (image.isNull()) {
                otherwise();
                return;
            }
            RecentThumbnailCache::shared().insert(m_url, m_mtime, image);
            m_image = image;
            update();
        });
        watcher->setFuture(QtConcurrent::run(platform::workerPool(), std::move(work)));
    }

    QUrl m_url;
    QIcon m_icon;
    QImage m_image;
    std::optional<QDateTime> m_mtime;
    qint64 m_bytes = -1;
    std::optional<quint64> m_ticket;
    std::stop_source m_stop;
};

// One recent file: thumbnail, name and folder; a click opens it, the hover
// button reveals it, the context menu opens, reveals or removes it.
class RecentFileRow : public QAbstractButton
{
public:
    RecentFileRow(const QUrl &url, const WelcomeHomeActions &actions, QWidget *parent) : QAbstractButton(parent), m_url(url), m_actions(actions)
    {
        const RecentFileRowText text = recentFileRowText(url);
        setObjectName(QStringLiteral("recentFileRow"));
        setToolTip(Qt::convertFromPlainText(text.path));
        setAccessibleDescription(text.path);
        setAccessibleName(text.name);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 7, 32, 7);
        row->setSpacing(12);
        row->addWidget(new RecentThumbnail(url, this));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        m_name = plainLabel(text.name, 12.5, QFont::Medium, CadroPalette::ink());
        m_name->setObjectName(QStringLiteral("recentName"));
        m_fullName = text.name;
        auto *folder = plainLabel(text.folder, 11, QFont::Normal, inkSecondary);
        for (QLabel *label : { m_name, folder }) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setMinimumWidth(10);
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            texts->addWidget(label);
        }
        row->addLayout(texts, 1);
        m_reveal = new QPushButton(QStringLiteral("↗"), this);
        m_reveal->setObjectName(QStringLiteral("revealButton"));
        m_reveal->setFlat(true);
        m_reveal->setFixedSize(28, 28);
        m_reveal->setToolTip(qtTrId("action.reveal_in_finder"));
        m_reveal->setAccessibleName(qtTrId("action.reveal_in_finder"));
        m_reveal->hide();
        connect(m_reveal, &QPushButton::clicked, this, [this] {
            if (m_actions.reveal)
                m_actions.reveal(m_url);
        });
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (m_actions.openRecent)
                m_actions.openRecent(m_url);
        });
    }

    QSize sizeHint() const override { return { 200, 48 }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_hovered)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(path, CadroPalette::subtleFill().resolve(this));
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractButton::resizeEvent(event);
        m_reveal->move(width() - 28 - 4, (height() - 28) / 2);
        m_name->setText(m_name->fontMetrics().elidedText(m_fullName, Qt::ElideMiddle, std::max(10, m_name->width())));
    }
    void enterEvent(QEnterEvent *event) override
    {
        QAbstractButton::enterEvent(event);
        setHovered(true);
    }
    void leaveEvent(QEvent *event) override
    {
        QAbstractButton::leaveEvent(event);
        setHovered(false);
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu menu(this);
        menu.addAction(qtTrId("welcome.recent.open"), this, [this] { click(); });
        menu.addAction(qtTrId("action.reveal_in_finder"), this, [this] {
            if (m_actions.reveal)
                m_actions.reveal(m_url);
        });
        menu.addSeparator();
        const QUrl url = m_url;
        const auto remove = m_actions.removeRecent;
        // The list rebuilds on removal, which deletes this row: run it after the menu.
        menu.addAction(qtTrId("welcome.recent.remove"), this, [this, url, remove] {
            if (remove)
                QMetaObject::invokeMethod(
                    parentWidget(), [url, remove] { remove(url); }, Qt::QueuedConnection);
        });
        menu.exec(event->globalPos());
    }

private:
    void setHovered(bool hovered)
    {
        m_hovered = hovered;
        m_reveal->setVisible(hovered);
        update();
    }

    QUrl m_url;
    WelcomeHomeActions m_actions;
    QLabel *m_name = nullptr;
    QString m_fullName;
    QPushButton *m_reveal = nullptr;
    bool m_hovered = false;
};

// A key cap of the shortcut guide.
class KeyCap : public QWidget
{
public:
    KeyCap(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        setFont(chromeFont(10.5, QFont::Medium));
        setFixedSize(sizeHint());
    }
    QSize sizeHint() const override
    {
        const qreal w = fontMetrics().horizontalAdvance(m_text) + 2 * WelcomeKeyCap::horizontalPadding(m_text);
        return { int(std::ceil(std::max(w, WelcomeKeyCap::minimumWidth))), int(WelcomeKeyCap::minimumHeight) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.5);
        QPainterPath path;
        path.addRoundedRect(box, 5, 5);
        p.fillPath(path.translated(0, 1), CadroPalette::ink().withOpacity(0.14).resolve(this));
        p.fillPath(path, raised.resolve(this));
        p.setPen(QPen(stroke.resolve(this), 1));
        p.drawPath(path);
        p.setPen(CadroPalette::ink().resolve(this));
        p.drawText(box, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

// A whole-card button of the setup checklist.
class SetupCard : public QAbstractButton
{
public:
    explicit SetupCard(QWidget *parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        m_card = new CadroCard(false);
        m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
        outer->addWidget(m_card);
    }
    CadroCard *card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent *) override { }
    void enterEvent(QEnterEvent *event) override
    {
        QAbstractButton::enterEvent(event);
        m_card->setHighlighted(true);
    }
    void leaveEvent(QEvent *event) override
    {
        QAbstractButton::leaveEvent(event);
        m_card->setHighlighted(false);
    }

private:
    CadroCard *m_card;
};

// The small capsule with an item's call to action.
class SetupCapsule : public QLabel
{
public:
    SetupCapsule(const QString &text, bool prominent, bool stacked, QWidget *parent = nullptr) : QLabel(parent), m_prominent(prominent)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
        setFont(chromeFont(stacked ? 10.5 : 11, QFont::Medium));
        setAlignment(Qt::AlignCenter);
        const int pad = stacked ? 7 : 10;
        setFixedSize(fontMetrics().horizontalAdvance(text) + 2 * pad, stacked ? 22 : 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        p.fillPath(path, m_prominent ? CadroPalette::ink().resolve(this) : CadroPalette::ink().withOpacity(0.065).resolve(this));
        p.setPen(m_prominent ? SwissPalette::onAccent().resolve(this) : CadroPalette::ink().resolve(this));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_prominent;
};

// The sidebar's fill and its edge line toward the stage; it reports the pointer
// entering and leaving it.
class SidebarSurface : public QWidget
{
public:
    using QWidget::QWidget;
    bool stacked = false;
    std::function<void(bool)> onHover;

protected:
    void enterEvent(QEnterEvent *event) override
    {
        QWidget::enterEvent(event);
        if (onHover)
            onHover(true);
    }
    void leaveEvent(QEvent *event) override
    {
        QWidget::leaveEvent(event);
        if (onHover)
            onHover(false);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), panelFill.resolve(this));
        const qreal line = 1.0 / devicePixelRatioF();
        p.fillRect(stacked ? QRectF(0, 0, width(), line) : QRectF(0, 0, line, height()), hairline.resolve(this));
    }
};

// The stage's soft backdrop.
class StageSurface : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // The deck repaints the backdrop under it on every frame of its animation:
    // the gradient is drawn once per size and look and copied after.
    void paintEvent(QPaintEvent *) override
    {
        const QColor edge = CadroPalette::backdropEdge().resolve(this);
        const QColor centreColour = CadroPalette::backdropCenter().resolve(this);
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (m_backdrop.size() != pixels || m_backdrop.devicePixelRatio() != ratio || m_edge != edge || m_centre != centreColour) {
            m_backdrop = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            m_backdrop.setDevicePixelRatio(ratio);
            m_edge = edge;
            m_centre = centreColour;
            QPainter p(&m_backdrop);
            p.fillRect(rect(), edge);
            const QPointF centre(0.5 * width(), 0.42 * height());
            const qreal radius = 0.5 * std::max(width(), height());
            QRadialGradient gradient(centre, radius);
            gradient.setColorAt(0, centreColour);
            gradient.setColorAt(1, edge);
            p.fillRect(rect(), gradient);
        }
        QPainter p(this);
        p.drawImage(QPointF(0, 0), m_backdrop);
    }

private:
    QImage m_backdrop;
    QColor m_edge;
    QColor m_centre;
};

// The translucent panel with the dashed frame while a file hovers the window.
class DropOverlay : public QWidget
{
public:
    explicit DropOverlay(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("dropOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    qreal progress = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (progress <= 0)
            return;
        QPainter p(this);
        p.setOpacity(progress);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), CadroPalette::backdropEdge().withOpacity(0.72).resolve(this));
        QPen dash(CadroPalette::ink().withOpacity(0.32).resolve(this), 1.5);
        dash.setDashPattern({ 6 / 1.5, 5 / 1.5 });
        p.setPen(dash);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(rect()).adjusted(8.75, 8.75, -8.75, -8.75), 13.25, 13.25);
        p.drawPath(frame);

        const QColor ink = CadroPalette::ink().resolve(this);
        const QFont title = chromeFont(15, QFont::Medium);
        const QFont subtitle = chromeFont(12);
        const qreal block = 48 + 10 + QFontMetricsF(title).height() + 10 + QFontMetricsF(subtitle).height();
        qreal y = (height() - block) / 2;
        const QRectF badge(width() / 2.0 - 24, y, 48, 48);
        p.setBrush(raised.resolve(this));
        p.setPen(QPen(stroke.resolve(this), 1));
        p.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = badge.center();
        p.drawLine(c + QPointF(0, -8), c + QPointF(0, 8));
        p.drawPolyline(QPolygonF({ c + QPointF(-6, 2), c + QPointF(0, 8), c + QPointF(6, 2) }));
        y += 58;
        p.setFont(title);
        p.drawText(QRectF(0, y, width(), QFontMetricsF(title).height()), Qt::AlignHCenter, qtTrId("welcome.drop.title"));
        y += QFontMetricsF(title).height() + 10;
        p.setFont(subtitle);
        p.setPen(inkSecondary.resolve(this));
        p.drawText(QRectF(0, y, width(), QFontMetricsF(subtitle).height()), Qt::AlignHCenter, qtTrId("welcome.drop.subtitle"));
    }
};

// Lays content out inside card, so the card takes the content's size.
void fillCard(CadroCard *card, QWidget *content)
{
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

// A button that is only its text, drawn in the palette's button text: with no
// style sheet and no palette of its own it follows every appearance change.
class FlatTextButton : public QAbstractButton
{
public:
    FlatTextButton(const QString &title, QWidget *parent) : QAbstractButton(parent) { setText(title); }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return { metrics.horizontalAdvance(text()) + 4, metrics.height() + 4 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor ink = palette().color(QPalette::ButtonText);
        if (isDown())
            ink.setAlphaF(0.6f);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }
};

// A clickable row whose children draw it; only the focus mark is its own.
class RowButton : public QAbstractButton
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
};

QAbstractButton *flatButton(const QString &title, qreal points, const std::function<void()> &action, QWidget *parent)
{
    auto *button = new FlatTextButton(title, parent);
    button->setFont(chromeFont(points));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QAbstractButton::clicked, button, [action] {
        if (action)
            action();
    });
    return button;
}

} // namespace

// The recent list's clear button: seen and clickable only while the pointer is
// over the sidebar; it fades in and out over 0.14 s, under reduce motion too.
class WelcomeClearButton : public QAbstractButton
{
public:
    WelcomeClearButton(bool sidebarHovered, QWidget *parent) : QAbstractButton(parent), m_opacity(sidebarHovered ? 1 : 0)
    {
        setObjectName(QStringLiteral("clearRecentsButton"));
        setText(qtTrId("welcome.recent.clear"));
        setFont(chromeFont(11));
        setCursor(Qt::PointingHandCursor);
        setEnabled(sidebarHovered);
        setFixedSize(fontMetrics().horizontalAdvance(text()) + 2 * 16, 30);
        m_fade.setDuration(140);
        m_fade.setEasingCurve(QEasingCurve::OutCubic);
        connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_opacity = value.toReal();
            update();
        });
    }

    void setSidebarHovered(bool hovered)
    {
        setEnabled(hovered);
        const qreal target = hovered ? 1 : 0;
        m_fade.stop();
        if (m_opacity == target)
            return;
        m_fade.setStartValue(m_opacity);
        m_fade.setEndValue(target);
        m_fade.start();
    }
    qreal opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_opacity <= 0)
            return;
        QPainter p(this);
        p.setOpacity(m_opacity);
        p.setPen(inkSecondary.resolve(this));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    qreal m_opacity;
    QVariantAnimation m_fade;
};

WelcomeHomeView::WelcomeHomeView(std::function<WelcomeHomeState()> readState, WelcomeHomeActions actions, QWidget *parent)
    : QWidget(parent), m_readState(std::move(readState)), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("welcome"));
    m_content = new QWidget(this);
    m_blur = new QGraphicsBlurEffect(m_content);
    m_blur->setBlurRadius(0);
    m_blur->setEnabled(false);
    m_content->setGraphicsEffect(m_blur);
    m_arrange = new QBoxLayout(QBoxLayout::LeftToRight, m_content);
    m_arrange->setContentsMargins(0, 0, 0, 0);
    m_arrange->setSpacing(0);

    // The stage: the deck over the name, one line about the space bar, the action and the open link.
    m_stage = new StageSurface;
    m_stage->setObjectName(QStringLiteral("welcomeStage"));
    auto *stageColumn = new QVBoxLayout(m_stage);
    stageColumn->setContentsMargins(14, 36, 14, 22);
    stageColumn->setSpacing(0);
    stageColumn->addStretch(1);
    // Sized by fitDeck(), centred over the texts.
    m_hero = new WelcomeHeroStage(nullptr, m_stage);
    m_hero->setFixedSize(WelcomeHomeLayout::deckFullSize.toSize());
    stageColumn->addWidget(m_hero, 0, Qt::AlignHCenter);
    stageColumn->addSpacing(deckGap);
    auto *title = plainLabel(qtTrId("app.name"), 24, QFont::DemiBold, CadroPalette::ink());
    title->setAlignment(Qt::AlignHCenter);
    m_title = title;
    stageColumn->addWidget(title);
    m_subtitle = plainLabel(QString(), 12.5, QFont::Normal, inkSecondary);
    m_subtitle->setAlignment(Qt::AlignHCenter);
    m_subtitle->setWordWrap(true);
    stageColumn->addSpacing(4);
    stageColumn->addWidget(m_subtitle);
    stageColumn->addSpacing(16);
    m_primarySlot = new QWidget;
    auto *slot = new QHBoxLayout(m_primarySlot);
    slot->setContentsMargins(0, 0, 0, 0);
    stageColumn->addWidget(m_primarySlot, 0, Qt::AlignHCenter);
    auto *openLink = flatButton(qtTrId("action.open_file"), 12, m_actions.openFile, m_stage);
    openLink->setObjectName(QStringLiteral("openFileButton"));
    m_openLink = openLink;
    stageColumn->addSpacing(8);
    stageColumn->addWidget(openLink, 0, Qt::AlignHCenter);
    stageColumn->addStretch(1);
    m_arrange->addWidget(m_stage, 1);
    // The pointer over the stage leans the deck; its top strip moves the window.
    m_stage->setMouseTracking(true);
    m_stage->installEventFilter(this);
    m_hero->installEventFilter(this);
    m_stageDrag = new TitlebarDragArea(m_stage);
    m_stageDrag->setObjectName(QStringLiteral("stageDragStrip"));

    // The sidebar: header, one panel, a divider and the footer.
    auto *surface = new SidebarSurface;
    m_sidebar = surface;
    m_sidebar->setObjectName(QStringLiteral("welcomeSidebar"));
    surface->onHover = [this](bool hovered) { setSidebarHovered(hovered); };
    m_sidebarColumn = new QVBoxLayout(m_sidebar);
    m_sidebarColumn->setContentsMargins(0, 0, 0, 0);
    m_sidebarColumn->setSpacing(0);
    m_header = new QWidget;
    m_panelWidget = new QWidget;
    m_sidebarColumn->addWidget(m_header);
    m_sidebarColumn->addWidget(m_panelWidget, 1);
    m_sidebarColumn->addWidget(new CadroDivider);
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("welcomeFooter"));
    m_footer = footer;
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 0, 16, 0);
    auto *feedback = flatButton(qtTrId("feedback.footer.title"), 11.5, m_actions.sendFeedback, footer);
    feedback->setObjectName(QStringLiteral("feedbackButton"));
    auto *settings = flatButton(qtTrId("action.settings"), 11.5, m_actions.openSettings, footer);
    settings->setObjectName(QStringLiteral("settingsButton"));
    footerRow->addWidget(feedback);
    footerRow->addStretch(1);
    footerRow->addWidget(settings);
    m_sidebarColumn->addWidget(footer);
    m_arrange->addWidget(m_sidebar);

    m_overlay = new DropOverlay(this);
    m_dropAnimation = new QVariantAnimation(this);
    m_dropAnimation->setDuration(220);
    m_dropAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_dropAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setDropProgress(value.toReal()); });

    m_built = true;
    refresh();
}

WelcomeHomeView::~WelcomeHomeView() = default;

qreal WelcomeHomeView::blurRadius() const
{
    return m_blur->isEnabled() ? m_blur->blurRadius() : 0;
}

void WelcomeHomeView::refresh()
{
    m_state = m_readState ? m_readState() : WelcomeHomeState {};
    const WelcomeStageAction action = welcomeStageAction(m_state.spaceReady);
    m_subtitle->setText(qtTrId(action.subtitleKey));
    qDeleteAll(m_primarySlot->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    QAbstractButton *primary = nullptr;
    if (action.kind == WelcomeStageAction::Kind::openFileManager) {
        auto *pill = new CadroPillButton(qtTrId(action.titleKey) + QStringLiteral("  ↗"), CadroPillButton::Appearance::primary, m_primarySlot);
        connect(pill, &QAbstractButton::clicked, this, [this] {
            if (m_actions.openFinder)
                m_actions.openFinder();
        });
        primary = pill;
    } else {
        auto *accent = new AccentActionButton(qtTrId(action.titleKey) + QStringLiteral("  →"), 34, 18, 13, m_primarySlot);
        connect(accent, &QAbstractButton::clicked, this, [this] {
            if (m_actions.enableSpace)
                m_actions.enableSpace();
        });
        primary = accent;
    }
    primary->setObjectName(QStringLiteral("stagePrimaryButton"));
    m_primarySlot->layout()->addWidget(primary);
    m_panel = welcomeSidebarPanel(!m_state.recentFiles.isEmpty(), m_state.spaceReady, m_state.defaultCount);
    relayout();
}

void WelcomeHomeView::refreshWhenShown()
{
    if (isVisible())
        refresh();
    else
        m_staleWhileHidden = true;
}

void WelcomeHomeView::relayout()
{
    m_arrangement = WelcomeHomeLayout::arrange(QSizeF(size()), !m_state.recentFiles.isEmpty());
    m_arrange->setDirection(m_arrangement.stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    static_cast<SidebarSurface *>(m_sidebar)->stacked = m_arrangement.stacked;
    if (m_arrangement.stacked) {
        m_sidebar->setMinimumWidth(0);
        m_sidebar->setMaximumWidth(QWIDGETSIZE_MAX);
        m_sidebar->setFixedHeight(int(std::round(m_arrangement.sidebarHeight)));
    } else {
        m_sidebar->setMinimumHeight(0);
        m_sidebar->setMaximumHeight(QWIDGETSIZE_MAX);
        m_sidebar->setFixedWidth(int(m_arrangement.sidebarWidth));
    }
    auto *stageColumn = static_cast<QVBoxLayout *>(m_stage->layout());
    stageColumn->setContentsMargins(14, 36, 14, m_arrangement.compactStage ? 8 : 22);
    m_footer->setFixedHeight(int(WelcomeHomeLayout::footerHeight(m_arrangement.stacked)));
    rebuildHeader();
    rebuildPanel();
    // Beside the stage the sidebar takes its width, or what its texts need when that is more.
    if (!m_arrangement.stacked) {
        // The new panel is not shown yet, so the column does not count it.
        m_arrangement.sidebarWidth = std::max({ int(m_arrangement.sidebarWidth), m_panelWidget->minimumSizeHint().width(), m_footer->minimumSizeHint().width() });
        m_sidebar->setFixedWidth(int(m_arrangement.sidebarWidth));
    }
    fitDeck();
    m_arrange->activate();
    m_sidebar->update();
}

void WelcomeHomeView::rebuildHeader()
{
    const bool stacked = m_arrangement.stacked;
    const bool hasRecents = !m_state.recentFiles.isEmpty();
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("welcomeHeader"));
    header->setFixedHeight(int(WelcomeHomeLayout::headerHeight(stacked, hasRecents)));
    auto *row = new QHBoxLayout(header);
    if (hasRecents) {
        row->setContentsMargins(16, 0, 0, 0);
        auto *title = plainLabel(qtTrId("welcome.recent.title"), 11, QFont::DemiBold, inkSecondary);
        row->addWidget(title, 1);
        auto *clear = new WelcomeClearButton(m_sidebarHovered, header);
        m_clearButton = clear;
        connect(clear, &QAbstractButton::clicked, this, [this] {
            // The rebuild deletes the button: clear after its click returned.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_actions.clearRecents)
                        m_actions.clearRecents();
                },
                Qt::QueuedConnection);
        });
        row->addWidget(clear);
    } else {
        m_clearButton = nullptr;
        row->setContentsMargins(stacked ? 12 : 16, 0, stacked ? 12 : 16, 0);
        const WelcomeSetupState setup = welcomeSetupState(m_state.spaceReady, m_state.spaceAccess, m_state.defaultCount);
        row->addWidget(plainLabel(qtTrId(setup.headerTitleKey), stacked ? 12 : 13, QFont::DemiBold, CadroPalette::ink()));
        row->addStretch(1);
        CadroStatusPill *pill = setup.complete ? new CadroStatusPill(qtTrId("welcome.guide.ready"), successTint, true)
                                               : new CadroStatusPill(qtTrId("welcome.setup.progress_fmt").arg(setup.doneCount).arg(2), inkSecondary, false);
        pill->setObjectName(QStringLiteral("setupPill"));
        row->addWidget(pill);
    }
    if (!stacked) {
        // The top of the sidebar moves the window too, except over the clear button.
        auto *strip = new TitlebarDragArea(header);
        strip->setObjectName(QStringLiteral("headerDragStrip"));
        const int clearWidth = m_clearButton ? m_clearButton->width() : 0;
        const int width = int(m_arrangement.sidebarWidth);
        strip->setGeometry(0, 0, hasRecents ? width - clearWidth : width, 36);
    }
    m_sidebarColumn->replaceWidget(m_header, header);
    m_header->deleteLater();
    m_header->hide();
    m_header = header;
}

void WelcomeHomeView::rebuildPanel()
{
    QWidget *panel = nullptr;
    switch (m_panel) {
    case WelcomeSidebarPanel::recentFiles:
        panel = makeRecentList();
        break;
    case WelcomeSidebarPanel::shortcutGuide:
        panel = makeGuide();
        break;
    case WelcomeSidebarPanel::setupChecklist:
        panel = makeChecklist();
        break;
    }
    m_sidebarColumn->replaceWidget(m_panelWidget, panel);
    m_panelWidget->hide();
    m_panelWidget->deleteLater();
    m_panelWidget = panel;
}

QWidget *WelcomeHomeView::makeRecentList()
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("recentFiles"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *grid = new QWidget;
    grid->setAutoFillBackground(false);
    auto *layout = new QGridLayout(grid);
    const bool stacked = m_arrangement.stacked;
    layout->setContentsMargins(10, stacked ? 4 : 0, 10, stacked ? 4 : 0);
    layout->setVerticalSpacing(2);
    const int columns = m_arrangement.gridColumns;
    for (int i = 0; i < m_state.recentFiles.size(); ++i)
        layout->addWidget(new RecentFileRow(m_state.recentFiles.at(i), m_actions, grid), i / columns, i % columns);
    layout->setRowStretch(int((m_state.recentFiles.size() + columns - 1) / columns), 1);
    scroll->setWidget(grid);
    grid->setAutoFillBackground(false);
    return scroll;
}

QWidget *WelcomeHomeView::makeGuide()
{
    const bool stacked = m_arrangement.stacked;
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("shortcutGuide"));
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(stacked ? 12 : 16, 0, stacked ? 12 : 16, stacked ? 8 : 16);
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    struct Row
    {
        QStringList keys;
        QString detail;
        std::function<void()> action;
    };
    const Row guide[] = {
        { { qtTrId("settings.shortcut.space") }, qtTrId("welcome.guide.space_detail"), m_actions.openFinder },
        { { qtTrId("settings.shortcut.up"), qtTrId("settings.shortcut.down") }, qtTrId("welcome.guide.arrows_detail"), {} },
        { { qtTrId("settings.shortcut.command"), qtTrId("settings.shortcut.e") }, qtTrId("welcome.guide.edit_detail"), {} },
        { { qtTrId("welcome.guide.drop_key") }, qtTrId("welcome.guide.drop_detail"), m_actions.openFile },
    };
    bool first = true;
    for (const Row &r : guide) {
        if (!first) {
            auto *divider = new CadroDivider;
            auto *wrap = new QWidget;
            auto *wl = new QHBoxLayout(wrap);
            wl->setContentsMargins(12, 0, 12, 0);
            wl->addWidget(divider);
            column->addWidget(wrap);
        }
        first = false;
        QWidget *line = r.action ? static_cast<QWidget *>(new RowButton) : new QWidget;
        if (auto *button = qobject_cast<QAbstractButton *>(line)) {
            button->setCursor(Qt::PointingHandCursor);
            const auto action = r.action;
            connect(button, &QAbstractButton::clicked, this, [action] { action(); });
        }
        line->setFixedHeight(stacked ? 34 : 42);
        auto *content = new QHBoxLayout(line);
        content->setContentsMargins(12, 0, 12, 0);
        content->setSpacing(10);
        auto *caps = new QWidget;
        caps->setFixedWidth(58);
        caps->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *capsRow = new QHBoxLayout(caps);
        capsRow->setContentsMargins(0, 0, 0, 0);
        capsRow->setSpacing(3);
        for (const QString &key : r.keys)
            capsRow->addWidget(new KeyCap(key, caps));
        capsRow->addStretch(1);
        content->addWidget(caps);
        auto *detail = plainLabel(r.detail, 11.5, QFont::Normal, inkSecondary);
        detail->setAttribute(Qt::WA_TransparentForMouseEvents);
        detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        content->addWidget(detail, 1);
        column->addWidget(line);
    }
    auto *card = new CadroCard(false);
    fillCard(card, rows);
    outer->addWidget(card);
    if (!stacked)
        outer->addStretch(1);
    return panel;
}

QWidget *WelcomeHomeView::makeChecklist()
{
    const bool stacked = m_arrangement.stacked;
    const WelcomeSetupState setup = welcomeSetupState(m_state.spaceReady, m_state.spaceAccess, m_state.defaultCount);
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("setupChecklist"));
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(stacked ? 12 : 16, 0, stacked ? 12 : 16, stacked ? 8 : 16);
    outer->setSpacing(8);
    QBoxLayout *items = stacked ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout;
    items->setSpacing(stacked ? 8 : 10);

    auto makeItem = [&](const char *name, const QString &symbol, const AdaptiveColor &tint, const QString &title, const QString &detailText, QWidget *status,
                        std::function<void()> action) {
        auto *button = new SetupCard(panel);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(title);
        button->setAccessibleDescription(detailText);
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        const int inset = stacked ? 8 : 12;
        column->setContentsMargins(inset, inset, inset, inset);
        column->setSpacing(stacked ? 3 : 5);
        auto *top = new QHBoxLayout;
        top->setSpacing(stacked ? 5 : 9);
        top->addWidget(new CadroIconTile(symbol, 28, tint, false));
        // The title's width is the card's least (the sidebar widens for a
        // longer one); the detail wraps under it.
        auto *titleLabel = plainLabel(title, stacked ? 11.5 : 12.5, QFont::DemiBold, CadroPalette::ink());
        titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        top->addWidget(titleLabel, 1);
        top->addWidget(status);
        column->addLayout(top);
        auto *detail = plainLabel(detailText, 11, QFont::Normal, inkSecondary);
        detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        detail->setWordWrap(true);
        detail->setContentsMargins(stacked ? 0 : 37, 0, 0, 0);
        column->addWidget(detail);
        fillCard(button->card(), body);
        connect(button, &QAbstractButton::clicked, this, [action] {
            if (action)
                action();
        });
        items->addWidget(button);
    };

    QWidget *spaceStatus = nullptr;
    if (setup.spaceDone)
        spaceStatus = new CadroStatusPill(qtTrId("welcome.setup.enabled"), successTint, true);
    else if (setup.spaceCapsuleKey)
        spaceStatus = new SetupCapsule(qtTrId(setup.spaceCapsuleKey), true, stacked);
    else
        spaceStatus = new QWidget;
    makeItem("spaceSetupItem", QStringLiteral("space"), setup.spaceDone ? successTint : attentionTint, qtTrId("settings.space_glim.section_title"),
        qtTrId(setup.spaceChecking ? "welcome.setup.checking" : "welcome.quickstart.space_detail"), spaceStatus,
        setup.spaceDone ? m_actions.openSpaceSettings : setup.spaceChecking ? std::function<void()>() : m_actions.enableSpace);
    QWidget *defaultsStatus = nullptr;
    if (setup.defaultsDone) {
        auto *check = new CadroIconTile(QStringLiteral("checkmark.circle.fill"), 16, successTint, true);
        defaultsStatus = check;
    } else {
        defaultsStatus = new SetupCapsule(qtTrId(setup.defaultsCapsuleKey), false, stacked);
    }
    makeItem("defaultAppsSetupItem", QStringLiteral("app.badge.checkmark"), setup.defaultsDone ? successTint : CadroPalette::ink(),
        qtTrId("welcome.quickstart.defaults"),
        setup.defaultsDone ? qtTrId("welcome.setup.active_count_fmt").arg(m_state.defaultCount) : qtTrId("welcome.quickstart.defaults_detail"), defaultsStatus,
        m_actions.openDefaultAppsSettings);
    outer->addLayout(items);
    if (!stacked)
        outer->addStretch(1);
    return panel;
}

bool WelcomeHomeView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove: {
        auto *widget = static_cast<QWidget *>(watched);
        const QPointF local = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->position()
                                                                  : static_cast<QHoverEvent *>(event)->position();
        updateTilt(widget->mapTo(m_stage, local.toPoint()));
        break;
    }
    case QEvent::Leave:
        if (watched == m_stage)
            updateTilt(std::nullopt);
        break;
    case QEvent::Resize:
        if (watched == m_stage)
            placeStageOverlays();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void WelcomeHomeView::updateTilt(std::optional<QPointF> point)
{
    m_tilt = welcomeStageTilt(point, QSizeF(m_stage->size()), ReduceMotion::shared().isOn(), m_dropTargeted);
    m_hero->setTilt(m_tilt);
}

void WelcomeHomeView::setUpdates(AppUpdateManager *updates)
{
    delete m_updatePill;
    m_updatePill = nullptr;
    m_updates = updates;
    if (!updates)
        return;
    m_updatePill = new UpdateBadgePill(false, false, updates, m_stage);
    m_updatePill->setObjectName(QStringLiteral("welcomeUpdatePill"));
    connect(updates, &AppUpdatePhaseSource::phaseChanged, m_updatePill, [this] { placeStageOverlays(); });
    connect(updates, &AppUpdateManager::dismissedVersionChanged, m_updatePill, [this] { placeStageOverlays(); });
    placeStageOverlays();
}

QWidget *WelcomeHomeView::deck() const
{
    return m_hero;
}

QSize WelcomeHomeView::offeredStageSize() const
{
    if (m_arrangement.stacked)
        return QSize(width(), height() - int(std::round(m_arrangement.sidebarHeight)));
    return QSize(width() - int(m_arrangement.sidebarWidth), height());
}

void WelcomeHomeView::fitDeck()
{
    const QMargins margins = m_stage->layout()->contentsMargins();
    const QSize stage = offeredStageSize();
    const int width = stage.width() - margins.left() - margins.right();
    // The texts and buttons under the deck, and the gaps between them.
    const int below = deckGap + m_title->sizeHint().height() + 4 + m_subtitle->heightForWidth(width) + 16 + m_primarySlot->sizeHint().height() + 8
        + m_openLink->sizeHint().height();
    const QSizeF room(width, stage.height() - margins.top() - margins.bottom() - below);
    const QSizeF size = WelcomeHomeLayout::deckSize(room);
    if (size.isEmpty()) {
        m_hero->hide();
        return;
    }
    m_hero->setFixedSize(size.toSize());
    m_hero->show();
}

void WelcomeHomeView::placeStageOverlays()
{
    m_stageDrag->setGeometry(0, 0, m_stage->width(), 36);
    m_stageDrag->raise();
    if (m_updatePill) {
        m_updatePill->setVisible(m_updates && m_updates->showsBadge());
        const QSize hint = m_updatePill->sizeHint();
        m_updatePill->setGeometry(m_stage->width() - 14 - hint.width(), 9, hint.width(), hint.height());
        m_updatePill->raise();
    }
}

void WelcomeHomeView::setSidebarHovered(bool hovered)
{
    m_sidebarHovered = hovered;
    if (m_clearButton)
        m_clearButton->setSidebarHovered(hovered);
}

qreal WelcomeHomeView::clearButtonOpacity() const
{
    return m_clearButton ? m_clearButton->opacity() : 0;
}

void WelcomeHomeView::showEvent(QShowEvent *event)
{
    if (std::exchange(m_staleWhileHidden, false))
        refresh();
    QWidget::showEvent(event);
    // Each time the screen comes up, not when its window is restored.
    if (!event->spontaneous() && m_actions.viewed)
        m_actions.viewed();
}

void WelcomeHomeView::setDropTargeted(bool targeted)
{
    if (targeted == m_dropTargeted)
        return;
    m_dropTargeted = targeted;
    m_hero->setDropTargeted(targeted);
    m_dropAnimation->stop();
    const qreal target = targeted ? 1 : 0;
    if (ReduceMotion::shared().isOn()) {
        setDropProgress(target);
        return;
    }
    m_dropAnimation->setStartValue(static_cast<DropOverlay *>(m_overlay)->progress);
    m_dropAnimation->setEndValue(target);
    m_dropAnimation->start();
}

void WelcomeHomeView::setDropProgress(qreal progress)
{
    auto *overlay = static_cast<DropOverlay *>(m_overlay);
    overlay->progress = progress;
    m_blur->setEnabled(progress > 0);
    m_blur->setBlurRadius(8 * progress);
    overlay->setVisible(progress > 0);
    overlay->raise();
    overlay->update();
}

void WelcomeHomeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_content->setGeometry(rect());
    m_overlay->setGeometry(rect());
    const WelcomeHomeLayout::Arrangement next = WelcomeHomeLayout::arrange(QSizeF(size()), !m_state.recentFiles.isEmpty());
    if (m_built && !(next == m_arrangement))
        relayout();
    else if (m_built)
        fitDeck();
}

} // namespace tolvane
