#include "app/web/htmlsourceeditor.h"

#include "platform/workerpool.h"
#include "shared-views/chrome/palette.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPointer>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tolvane {

HTMLSourceEditor::HTMLSourceEditor(QWidget *parent) : QWidget(parent), m_view(new CodeView(true, QStringLiteral("html"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setLayoutDirection(Qt::LeftToRight);
    m_view->setLayoutDirection(Qt::LeftToRight);
    m_view->focusOnAttach = true;
    m_delay.setSingleShot(true);
    m_delay.setInterval(colouringDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &HTMLSourceEditor::colour);
    // A composition's preedit never enters the document's text; its commit does.
    connect(m_view, &CodeView::edited, this, [this] {
        if (text() != m_reported)
            reportEdit();
    });
    connect(m_view, &CodeView::appearanceChanged, this, &HTMLSourceEditor::scheduleColouring);
}

HTMLSourceEditor::~HTMLSourceEditor()
{
    m_stop.request_stop();
}

QString HTMLSourceEditor::text() const
{
    return m_map.restore(m_view->toPlainText());
}

void HTMLSourceEditor::setText(const QString &text)
{
    if (m_view->hasMarkedText())
        return;
    LineEndingMap map(text);
    if (m_view->toPlainText() == map.documentText()) {
        m_map = std::move(map);
        m_reported = text;
        return;
    }
    const int position = m_view->textCursor().selectionStart();
    m_map = std::move(map);
    m_reported = text;
    m_view->replaceText(m_map.documentText());
    QTextCursor cursor = m_view->textCursor();
    cursor.setPosition(std::min<int>(position, int(m_map.documentText().size())));
    m_view->setTextCursor(cursor);
    scheduleColouring();
}

void HTMLSourceEditor::reportEdit()
{
    m_reported = text();
    Q_EMIT textEdited(m_reported);
    scheduleColouring();
}

void HTMLSourceEditor::scheduleColouring()
{
    ++m_generation;
    m_stop.request_stop();
    m_delay.start();
}

void HTMLSourceEditor::colour()
{
    if (m_view->hasMarkedText())
        return;
    m_stop = std::stop_source();
    const std::uint64_t generation = m_generation;
    const QString snapshot = m_view->toPlainText();
    QPointer<HTMLSourceEditor> self(this);
    const std::stop_token stop = m_stop.get_token();
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, generation, snapshot, stop] {
        std::vector<HTMLSourceScan::Token> tokens = HTMLSourceScan::tokens(snapshot, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, snapshot, tokens = std::move(tokens)] {
                if (!self || generation != self->m_generation || self->m_view->hasMarkedText() || self->m_view->toPlainText() != snapshot)
                    return;
                self->apply(tokens);
            },
            Qt::QueuedConnection);
    }));
}

void HTMLSourceEditor::apply(const std::vector<HTMLSourceScan::Token> &tokens)
{
    QTextDocument *document = m_view->document();
    const bool dark = isDarkPalette(m_view->palette());
    QColor colours[5];
    for (int k = 0; k < 5; ++k)
        colours[k] = HTMLSourceScan::colour(HTMLSourceScan::Kind(k), dark);
    std::size_t first = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const qsizetype blockStart = block.position();
        const qsizetype blockEnd = blockStart + block.length() - 1;
        QList<QTextLayout::FormatRange> formats;
        while (first < tokens.size() && tokens[first].range.end() <= blockStart)
            ++first;
        for (std::size_t i = first; i < tokens.size(); ++i) {
            const HTMLSourceScan::Token &token = tokens[i];
            if (token.range.location >= blockEnd)
                break;
            const qsizetype from = std::max(token.range.location, blockStart);
            const qsizetype to = std::min(token.range.end(), blockEnd);
            if (to <= from)
                continue;
            QTextLayout::FormatRange format;
            format.start = int(from - blockStart);
            format.length = int(to - from);
            format.format.setForeground(colours[int(token.kind)]);
            formats.append(format);
        }
        block.layout()->setFormats(formats);
    }
    document->markContentsDirty(0, document->characterCount());
    m_view->viewport()->update();
    ++m_passes;
    Q_EMIT colouringFinished();
}

} // namespace tolvane
