#include "app/toolbars/pdftoolbar.h"

#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "app/toolbars/texttoolbar.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

ToolbarCommand iconCommand(const QString &id, const QString &symbol, const char *helpKey, bool active, std::function<void()> action)
{
    ToolbarCommand command;
    command.id = id;
    command.symbol = symbol;
    command.help = qtTrId(helpKey);
    command.menuTitle = command.help;
    command.active = active;
    command.action = std::move(action);
    return command;
}

// The percentage as a plain button: 11.5 medium, equal-width digits, 40 wide.
class ZoomPercentButton : public QAbstractButton
{
public:
    ZoomPercentButton(const QString &text, const QString &help, QWidget *parent) : QAbstractButton(parent)
    {
        setText(text);
        setToolTip(help);
        setAccessibleName(help);
        setFixedSize(40, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QFont font = chromeFont(11.5, QFont::Medium);
        painter.setFont(font);
        painter.setPen(SwissPalette::mutedInk().resolve(this));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// A paper's tile with the sample text over its caption; the outline is stronger when selected.
class PaperSwatchButton : public QAbstractButton
{
public:
    PaperSwatchButton(PDFPaper paper, std::function<bool()> selected, QWidget *parent)
        : QAbstractButton(parent), m_swatch(pdfPaperSwatch(paper)), m_selected(std::move(selected))
    {
        setObjectName(QStringLiteral("paper.") + QLatin1String(m_swatch.captionKey).mid(10));
        setAccessibleName(qtTrId(m_swatch.captionKey));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumWidth(50);
        setFixedHeight(36 + 5 + 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const bool selected = m_selected();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF tile(1, 1, width() - 2, 34);
        QPainterPath shape;
        shape.addRoundedRect(tile, 7, 7);
        painter.fillPath(shape, m_swatch.fill);
        painter.setPen(selected ? QPen(SwissPalette::accentFill().resolve(this), 2) : QPen(SwissPalette::strongHairline().resolve(this), 1));
        painter.drawPath(shape);
        painter.setPen(m_swatch.sampleInk);
        painter.setFont(chromeFont(14, QFont::DemiBold));
        painter.drawText(tile, Qt::AlignCenter, qtTrId("reading.sample"));
        painter.setPen((selected ? SwissPalette::ink() : SwissPalette::mutedInk()).resolve(this));
        painter.setFont(chromeFont(11.5, selected ? QFont::DemiBold : QFont::Normal));
        painter.drawText(QRectF(0, 41, width(), 16), Qt::AlignCenter, qtTrId(m_swatch.captionKey));
    }

private:
    PDFPaperSwatch m_swatch;
    std::function<bool()> m_selected;
};

// Continuous corners on earlier systems: a capsule filled with the surface colour.
void paintCapsule(QPainter &painter, const QWidget *capsule)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsulePath(QRectF(capsule->geometry())), SwissPalette::surface().resolve(capsule));
}

QWidget *makeCapsule(CommandRow *row, QWidget *parent)
{
    auto *capsule = new QWidget(parent);
    auto *layout = new QHBoxLayout(capsule);
    layout->setContentsMargins(7, 2, 7, 2);
    layout->addWidget(row);
    return capsule;
}

} // namespace

QString zoomPercentText(double scale)
{
    return QString::number(std::lround(scale * 100)) + QLatin1Char('%');
}

ToolbarCommands pdfControlCommands(DocumentSession &session, PDFPreviewState &pdf)
{
    PDFPreviewState *p = &pdf;
    return {
        iconCommand(QStringLiteral("sidebar"), "sidebar.left"_sym, "pdf.sidebar", pdf.sidebarVisible(), [p] { p->setSidebarVisible(!p->sidebarVisible()); }),
        findCommand(session),
        iconCommand(QStringLiteral("appearance"), "circle.lefthalf.filled"_sym, "pdf.appearance", pdf.showingAppearance() || pdf.paper() != PDFPaper::swiss,
            [p] { p->setShowingAppearance(!p->showingAppearance()); }),
        iconCommand("translate"_sym, "translate"_sym, "pdf.translate", pdf.overlayTranslator() || pdf.drawerTranslator(),
            [p] { p->toggleTranslation(); }),
    };
}

ToolbarCommands pdfZoomCommands(PDFPreviewState &pdf)
{
    PDFPreviewState *p = &pdf;
    ToolbarCommand fit = iconCommand(QStringLiteral("fit"), QString(), "zoom.fit", false, [p] {
        if (p->view())
            p->view()->setAutoScales(true);
    });
    fit.kind = ToolbarCommand::Kind::text;
    fit.label = zoomPercentText(pdf.scale());
    return {
        iconCommand(QStringLiteral("zoomOut"), "minus"_sym, "zoom.out", false, [p] {
            if (p->view())
                p->view()->zoomOut();
        }),
        fit,
        iconCommand(QStringLiteral("zoomIn"), "plus"_sym, "zoom.in", false, [p] {
            if (p->view())
                p->view()->zoomIn();
        }),
    };
}

PDFDocumentToolbar::PDFDocumentToolbar(DocumentSession &session, bool showsZoom, QWidget *parent) : QWidget(parent), m_session(session), m_showsZoom(showsZoom)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_controls = new CommandRow([this] { return m_session.pdf() ? pdfControlCommands(m_session, *m_session.pdf()) : ToolbarCommands(); }, 4);
    m_zoom = new CommandRow([this] { return m_session.pdf() ? pdfZoomCommands(*m_session.pdf()) : ToolbarCommands(); }, 4);
    m_controlsCapsule = makeCapsule(m_controls, this);
    m_zoomCapsule = makeCapsule(m_zoom, this);
    row->addWidget(m_controlsCapsule);
    row->addWidget(m_zoomCapsule);
    // The percentage is a plain button, not a serif text button.
    m_zoom->setButtonFactory([](const ToolbarCommand &command, QWidget *parent) -> QAbstractButton * {
        if (command.id != QLatin1String("fit"))
            return nullptr;
        auto *percent = new ZoomPercentButton(command.label, command.help, parent);
        percent->setObjectName(command.id);
        QObject::connect(percent, &QAbstractButton::clicked, percent, [action = command.action] { action(); });
        return percent;
    });
    connect(m_controls, &CommandRow::rebuilt, this, [this] { updatePopover(); });
    connect(&session, &DocumentSession::pdfChanged, this, &PDFDocumentToolbar::watchState);
    connect(&session, &DocumentSession::searchChanged, this, &PDFDocumentToolbar::watchState);
    watchState();
}

void PDFDocumentToolbar::setShowsZoom(bool showsZoom)
{
    m_showsZoom = showsZoom;
    watchState();
}

void PDFDocumentToolbar::watchState()
{
    for (const QMetaObject::Connection &connection : m_stateConnections)
        disconnect(connection);
    m_stateConnections.clear();
    PDFPreviewState *pdf = m_session.pdf().get();
    m_controlsCapsule->setVisible(pdf);
    m_zoomCapsule->setVisible(pdf && m_showsZoom);
    if (pdf) {
        for (auto signal : { &PDFPreviewState::sidebarVisibleChanged, &PDFPreviewState::showingAppearanceChanged, &PDFPreviewState::paperChanged,
                 &PDFPreviewState::overlayTranslatorChanged, &PDFPreviewState::drawerTranslatorChanged })
            m_stateConnections.append(connect(pdf, signal, m_controls, &CommandRow::refresh));
        m_stateConnections.append(connect(pdf, &PDFPreviewState::scaleChanged, m_zoom, &CommandRow::refresh));
    }
    m_stateConnections.append(connect(m_session.search().get(), &PreviewSearch::isPresentedChanged, m_controls, &CommandRow::refresh));
    m_controls->rebuild();
    m_zoom->rebuild();
}

void PDFDocumentToolbar::updatePopover()
{
    PDFPreviewState *pdf = m_session.pdf().get();
    // Only the row on screen opens it; the rows kept for other widths stay hidden.
    const bool show = pdf && pdf->showingAppearance() && isVisible();
    if (show && !m_popover) {
        QAbstractButton *anchor = m_controls->button(QStringLiteral("appearance"));
        auto *popover = new PDFAppearancePopover(*pdf, this);
        popover->setAttribute(Qt::WA_DeleteOnClose);
        popover->adjustSize();
        if (anchor)
            popover->move(anchor->mapToGlobal(QPoint(anchor->width() / 2 - popover->width() / 2, anchor->height() + 4)));
        m_popover = popover;
        popover->show();
    } else if (!show && m_popover) {
        QWidget *popover = m_popover;
        m_popover = nullptr;
        popover->close();
    }
}

void PDFDocumentToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const QWidget *capsule : { m_controlsCapsule, m_zoomCapsule }) {
        if (capsule->isVisible())
            paintCapsule(painter, capsule);
    }
}

PDFAppearancePopover::PDFAppearancePopover(PDFPreviewState &pdf, QWidget *parent) : QWidget(parent, Qt::Popup), m_pdf(&pdf)
{
    setObjectName(QStringLiteral("pdfAppearancePopover"));
    setFixedWidth(302);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    auto *title = new InkLabel(SwissPalette::mutedInk(), this);
    title->setText(qtTrId("pdf.appearance"));
    title->setFont(chromeFont(11.5, QFont::Medium));
    column->addWidget(title);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    for (const PDFPaper paper : allPDFPapers) {
        PDFPreviewState *p = &pdf;
        auto *swatch = new PaperSwatchButton(paper, [p, paper] { return p->paper() == paper; }, this);
        connect(swatch, &QAbstractButton::clicked, this, [p, paper] { p->setPaper(paper); });
        connect(&pdf, &PDFPreviewState::paperChanged, swatch, qOverload<>(&QWidget::update));
        m_swatches[int(paper)] = swatch;
        row->addWidget(swatch);
    }
    column->addLayout(row);
}

void PDFAppearancePopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::raisedSurface().resolve(this));
}

void PDFAppearancePopover::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Dismissing the popover ends the appearance state.
    if (m_pdf)
        m_pdf->setShowingAppearance(false);
}

} // namespace tolvane
