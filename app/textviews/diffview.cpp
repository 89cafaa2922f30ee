/*
 * Scans a unified diff for its file headers and shows the text with a bar of chips that jump to
 * them. The constructor puts the text on screen at once and starts the scan on the worker pool;
 * showFiles then fills the bar back on the view. Chips and files share one index, which a click
 * passes to jumpToFile. The scan works on its own copy of the text and a stop token, so the view
 * can go while it runs.
 */
#include "app/textviews/diffview.h"

#include "app/session/documentsession.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/textviews/futurereply.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>

namespace tolvane {

namespace {

bool endsLine(QChar c)
{
    // One character at a time, so a CR LF pair matches twice; diffFiles steps over the pair as a
    // single break.
    return c == u'\n' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

QString headerName(QStringView line)
{
    // Skips the four characters of the marker, then cuts at the first tab, where diff tools append
    // a timestamp. "--- a/src/x.c", a tab and a stamp gives "src/x.c". The prefix goes once only:
    // "a/b/x.c" becomes "b/x.c".
    QStringView name = line.mid(4);
    if (const qsizetype tab = name.indexOf(u'\t'); tab >= 0)
        name = name.left(tab);
    if (name.startsWith(u"a/") || name.startsWith(u"b/"))
        name = name.mid(2);
    return name.toString();
}

QFont chipFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Turns 11.5 pixels at 96 per inch into points: 8.625.
    font.setPointSizeF(11.5 * 72.0 / 96.0);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

QList<DiffFile> diffFiles(const QString &source, std::stop_token stop)
{
    QList<DiffFile> files;
    // The last "--- " header still waiting for its "+++ " line. A later "--- " replaces it, and a
    // "+++ " with none waiting is ignored.
    std::optional<DiffFile> pendingOld;
    qsizetype start = 0;
    const qsizetype size = source.size();
    while (start < size) {
        if (stop.stop_requested())
            break;
        qsizetype end = start;
        while (end < size && !endsLine(source[end]))
            ++end;
        const QStringView line = QStringView(source).mid(start, end - start);
        if (line.startsWith(u"--- ")) {
            pendingOld = DiffFile { headerName(line), start };
        } else if (line.startsWith(u"+++ ") && pendingOld) {
            const QString name = headerName(line);
            // A deleted file has /dev/null on the new side, so the old name stands in. For "---
            // a/old.txt" at offset 0 followed by "+++ /dev/null", the entry is "old.txt" at 0.
            files.push_back({ name == u"/dev/null" ? pendingOld->name : name, pendingOld->offset });
            pendingOld.reset();
        }
        // CR LF counts as one break, so no empty line appears between the two. After a last line
        // without a break, start ends up past size and the loop stops.
        start = end + ((end + 1 < size && source[end] == u'\r' && source[end + 1] == u'\n') ? 2 : 1);
    }
    return files;
}

DiffFileChip::DiffFileChip(const QString &name, QWidget *parent) : QAbstractButton(parent)
{
    setText(name);
    setFont(chipFont());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void DiffFileChip::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

QSize DiffFileChip::sizeHint() const
{
    // Leaves 10 pixels on either side of the text.
    return { QFontMetrics(font()).horizontalAdvance(text()) + 20, 23 };
}

void DiffFileChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    // The half-pixel inset leaves a 22-pixel box in a chip 23 high, and a radius of 11 makes both
    // ends half circles.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(capsule, (m_current ? SwissPalette::accentFill() : SwissPalette::surface()).resolve(this));
    painter.setPen((m_current ? SwissPalette::onAccent() : SwissPalette::secondaryInk()).resolve(this));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

DiffView::DiffView(const QString &source, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_source(source), m_bar(new QScrollArea(this)), m_divider(new QWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setAutoFillBackground(true);
    QPalette canvas = palette();
    canvas.setColor(QPalette::Window, SwissPalette::canvas().resolve(canvas));
    setPalette(canvas);
    QScrollArea *scroll = m_bar;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(36);
    scroll->setWidgetResizable(true);
    // The bar draws on the view's own background.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll->hide();
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    QPalette line = m_divider->palette();
    line.setColor(QPalette::Window, SwissPalette::hairline().resolve(line));
    m_divider->setPalette(line);
    m_divider->hide();
    // The source view keeps this callback, so it holds the session weakly. The comparison keeps a
    // repeated message from being set again.
    QPointer<DocumentSession> weak(&session);
    m_sourceView = new SourceTextView(QStringLiteral("diff"), session.search().get(), nullptr, [weak](const QString &message) {
        if (weak && weak->errorMessage() != message)
            weak->setErrorMessage(message);
    });
    layout->addWidget(scroll);
    layout->addWidget(m_divider);
    layout->addWidget(m_sourceView, 1);
    m_sourceView->setContent(m_source);

    // Source and token are captured by value: the worker never touches the view.
    whenFinished(this, QtConcurrent::run(platform::workerPool(), [source, stop = m_stop.get_token()] { return diffFiles(source, stop); }),
        [this](const QFuture<QList<DiffFile>> &future) { showFiles(future.result()); });
}

DiffView::~DiffView()
{
    // Only asks the scan to stop, without waiting; it ends at its next line.
    m_stop.request_stop();
}

void DiffView::showFiles(QList<DiffFile> files)
{
    m_files = std::move(files);
    if (!m_files.isEmpty()) {
        // The scroll area takes ownership of row, and with it the chips. A diff without headers
        // leaves bar and divider hidden, but filesFound is still emitted.
        auto *row = new QWidget;
        auto *chips = new QHBoxLayout(row);
        chips->setContentsMargins(12, 0, 12, 0);
        chips->setSpacing(6);
        for (int i = 0; i < m_files.size(); ++i) {
            auto *chip = new DiffFileChip(m_files[i].name, row);
            connect(chip, &QAbstractButton::clicked, this, [this, i] { jumpToFile(i); });
            chips->addWidget(chip, 0, Qt::AlignVCenter);
            m_chips.append(chip);
        }
        chips->addStretch(1);
        m_bar->setWidget(row);
        m_bar->show();
        m_divider->show();
    }
    Q_EMIT filesFound();
}

void DiffView::jumpToFile(int i)
{
    if (i < 0 || i >= m_files.size())
        return;
    // The fresh id makes each jump a new value even at an unchanged offset, so clicking the
    // current chip scrolls again.
    m_jump = SourceTextView::FileJump { QUuid::createUuid(), m_files[i].offset };
    // Relies on m_chips and m_files having the same length and order, as showFiles builds them.
    for (int k = 0; k < m_files.size(); ++k)
        m_chips[k]->setCurrent(m_files[k].offset == m_jump->offset);
    m_sourceView->setContent(m_source, m_jump);
}

} // namespace tolvane
