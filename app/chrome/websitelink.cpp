/*
 * Shows the host of a web address as clickable text with an arrow, and opens the address in the
 * browser. The constructor filters the address through websiteLinkUrl(); an empty result leaves
 * the widget hidden, without size, drawing or click handler. Otherwise hovering switches the ink,
 * and sizeHint() and paintEvent() have to agree on the same font, padding and gaps.
 */
#include "app/chrome/websitelink.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QDesktopServices>
#include <QPainter>

#include <cmath>

namespace tolvane {

QString websiteAddress()
{
    return QStringLiteral(BREVIX_WEBSITE_URL);
}

QUrl websiteLinkUrl(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // Being valid is not enough: a bare word parses as a relative URL, but it has no host and is
    // turned down.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    return url;
}

namespace {

QFont linkFont()
{
    QFont font = chromeFont(11, QFont::Medium);
    // The spacing widens the text, so measuring and painting both have to take their font from
    // here.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.25);
    return font;
}

} // namespace

BrevixWebsiteLink::BrevixWebsiteLink(bool badge, QWidget *parent, const QString &address)
    : QAbstractButton(parent), m_badge(badge), m_url(websiteLinkUrl(address))
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    if (m_url.isEmpty()) {
        setVisible(false);
        return;
    }
    setText(m_url.host());
    setAccessibleName(m_url.host());
    setToolTip(m_url.toString());
    connect(this, &QAbstractButton::clicked, this, [this] { QDesktopServices::openUrl(m_url); });
}

QSize BrevixWebsiteLink::sizeHint() const
{
    // Repeated in paintEvent(), so the link stays empty even if its owner shows it again.
    if (m_url.isEmpty())
        return { 0, 0 };
    const qreal text = QFontMetricsF(linkFont()).horizontalAdvance(this->text());
    const qreal padding = m_badge ? 9 : 0;
    // With a text 80.4 wide, a badge takes 9 + 80.4 + 4 + 9 + 9 = 111.4, so 112 by 24; a plain
    // link takes 94 by 20.
    return { int(std::ceil(padding + text + 4 + 9 + padding)), m_badge ? 24 : 20 };
}

void BrevixWebsiteLink::paintEvent(QPaintEvent *)
{
    if (m_url.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = (m_hovered ? CadroPalette::ink() : CadroPalette::mutedInk()).resolve(this);
    const qreal padding = m_badge ? 9 : 0;
    const QFont font = linkFont();
    const qreal text = QFontMetricsF(font).horizontalAdvance(this->text());
    painter.setPen(ink);
    painter.setFont(font);
    painter.drawText(QRectF(padding, 0, text + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, this->text());
    Symbols::paint(painter, QRectF(padding + text + 4, 0, 9, height()), "arrow.up.right"_sym, 9, ink, true);
}

void BrevixWebsiteLink::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
}

void BrevixWebsiteLink::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

} // namespace tolvane
