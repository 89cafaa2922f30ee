#include "app/data/structureddataview.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "app/textviews/textpreviewview.h"
#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/data/structuredvalue.h"
#include "platform/workerpool.h"
#include "shared-views/data/structuredtreeeditor.h"
#include "shared-views/data/structuredtreemodel.h"
#include "shared-views/textviews/futurereply.h"
#include "shared-views/textviews/sourcetextview.h"

#include <QPointer>
#include <QProgressBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace tolvane {

namespace {

QWidget *progressIndicator()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(80, 6);
    layout->addWidget(bar, 0, Qt::AlignCenter);
    return page;
}

template <typename T, typename Work, typename Done>
void runInBackground(QObject *owner, Work work, Done done)
{
    whenFinished(owner, QtConcurrent::run(platform::workerPool(), std::move(work)), [done = std::move(done)](const QFuture<T> &future) mutable { done(future.result()); });
}

struct FirstRecords
{
    std::optional<StructuredValue> value;
    bool cancelled = false;
    QString error;
};

struct Rendered
{
    QString text;
    bool cancelled = false;
    QString error;
};

} // namespace

StructuredDataView::StructuredDataView(DocumentSession &session, QWidget *parent) : QWidget(parent), m_session(session), m_state(session.text())
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    if (!m_state)
        return;
    connect(m_state.get(), &TextPreviewState::editorChanged, this, &StructuredDataView::refresh);
    connect(m_state.get(), &TextPreviewState::editorErrorChanged, this, &StructuredDataView::refresh);
    connect(m_state.get(), &TextPreviewState::showsTreeChanged, this, &StructuredDataView::refresh);
    connect(m_state.get(), &TextPreviewState::prettyChanged, this, [this] {
        if (m_content == Content::text || m_needsRender)
            m_needsRender = true;
        refresh();
    });
    connect(&m_session, &DocumentSession::editingChanged, this, [this] {
        // Editing builds the whole tree; the quick tree is never edited.
        if (m_session.isEditing() && !wholeTree())
            buildEditor();
        refresh();
    });
    refresh();
    loadTree();
}

StructuredDataView::~StructuredDataView()
{
    m_stop.request_stop();
    if (m_renderStop)
        m_renderStop->request_stop();
}

StructuredEditNode::Ptr StructuredDataView::wholeTree() const
{
    return m_state ? m_state->treeRoot() : nullptr;
}

void StructuredDataView::buildEditor()
{
    if (!m_state->editor() && !m_state->isBuildingEditor())
        m_state->makeEditor();
}

void StructuredDataView::loadTree()
{
    if (wholeTree())
        return;
    if (m_session.isEditing()) {
        buildEditor();
        return;
    }
    m_loading = true;
    const std::stop_token token = m_stop.get_token();
    runInBackground<FirstRecords>(
        this,
        [text = m_state->source(), extension = m_state->fileExtension(), token] {
            FirstRecords result;
            try {
                result.value = StructuredValue::firstRecords(text.toUtf8(), extension, PreviewScope::application, token);
            } catch (const CancellationError &) {
                result.cancelled = true;
            } catch (const TolvaneError &error) {
                result.error = error.description();
            }
            return result;
        },
        [this, token](FirstRecords result) {
            m_loading = false;
            if (result.cancelled || token.stop_requested())
                return;
            if (!result.error.isEmpty())
                reportError(result.error);
            if (result.value && !wholeTree())
                m_firstRecords = StructuredEditNode::make(QStringLiteral("$"), std::move(*result.value));
            refresh();
            buildEditor();
        });
}

void StructuredDataView::show(Content content, QWidget *widget)
{
    m_content = content;
    if (m_current) {
        m_stack->removeWidget(m_current);
        m_current->deleteLater();
    }
    m_current = widget;
    m_stack->addWidget(widget);
    m_stack->setCurrentWidget(widget);
}

void StructuredDataView::refresh()
{
    if (!m_state)
        return;
    const StructuredEditNode::Ptr whole = wholeTree();
    // The quick tree is done with once the whole build has ended either way.
    if (whole || m_state->editorError())
        m_firstRecords.reset();
    const bool treeMode = m_session.isEditing() || m_state->showsTree();
    if (treeMode) {
        // The text mode renders the tree again each time it is shown.
        m_needsRender = true;
        const StructuredEditNode::Ptr root = whole ? whole : m_firstRecords;
        if (root) {
            const bool editing = m_session.isEditing() && whole;
            if (m_content == Content::tree && m_shownRoot == root.get()) {
                if (editing != m_shownEditing && m_tree) {
                    m_shownEditing = editing;
                    const auto &search = m_session.search();
                    m_tree->update(editing, search ? search->query() : QString(), search ? search->index() : 0);
                }
                return;
            }
            auto *page = new QWidget;
            auto *layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
            m_treeModel = new StructuredTreeModel(root, m_state->fileExtension(), m_session.isReadOnlyInline(), editing, page);
            m_tree = new StructuredTreeEditor(m_treeModel, page);
            layout->addWidget(m_tree);
            m_tree->setCopyValueEnabled(bool(whole));
            m_tree->setSearch(m_session.search().get());
            QPointer<StructuredDataView> self(this);
            m_tree->setDirty(GridDirtyBinding {
                [self] { return self && self->m_session.hasUnsavedChanges(); },
                [self](bool dirty) {
                    if (self)
                        self->m_session.setHasUnsavedChanges(dirty);
                },
            });
            connect(m_tree, &StructuredTreeEditor::copyPathRequested, this, [this](const QString &path) { m_session.copyToPasteboard(path, false); });
            connect(m_tree, &StructuredTreeEditor::copyValueRequested, this, [this](const StructuredEditNode::Ptr &node) {
                try {
                    m_session.copyToPasteboard(StructuredEditNode::exportText(node->resolvedValue(), false), false);
                } catch (const TolvaneError &error) {
                    reportError(error.description());
                }
            });
            connect(m_tree, &StructuredTreeEditor::errorReported, this, &StructuredDataView::reportError);
            m_text = nullptr;
            m_shownRoot = root.get();
            m_shownEditing = editing;
            show(Content::tree, page);
            return;
        }
        m_shownRoot = nullptr;
        if (const auto &error = m_state->editorError()) {
            show(Content::error, new TextPreviewError(*error));
            return;
        }
        if (m_content != Content::progress || !m_current)
            show(Content::progress, progressIndicator());
        return;
    }

    m_shownRoot = nullptr;
    m_tree = nullptr;
    const auto textPage = [this](const QString &text, const QString &language) {
        if (m_content == Content::text && m_text && m_shownText == text)
            return;
        QPointer<StructuredDataView> self(this);
        m_text = new SourceTextView(language, m_session.search().get(), {}, [self](const QString &message) {
            if (self)
                self->reportError(message);
        });
        m_text->setContent(text);
        m_shownText = text;
        show(Content::text, m_text);
    };
    if (whole) {
        if (m_needsRender) {
            m_needsRender = false;
            renderJSON();
        }
        if (!m_raw) {
            if (m_content != Content::progress || !m_current)
                show(Content::progress, progressIndicator());
            m_text = nullptr;
            return;
        }
        textPage(*m_raw, QStringLiteral("json"));
        return;
    }
    if (m_state->editorError()) {
        textPage(m_state->source(), m_state->fileExtension() == u"plist" ? QStringLiteral("xml") : QStringLiteral("json"));
        return;
    }
    if (m_content != Content::progress || !m_current)
        show(Content::progress, progressIndicator());
    m_text = nullptr;
}

void StructuredDataView::renderJSON()
{
    const StructuredEditNode::Ptr whole = wholeTree();
    if (!whole)
        return;
    StructuredValue value;
    try {
        value = whole->resolvedValue();
    } catch (const TolvaneError &error) {
        reportError(error.description());
        return;
    }
    if (m_renderStop)
        m_renderStop->request_stop();
    m_renderStop = std::make_unique<std::stop_source>();
    const std::stop_token token = m_renderStop->get_token();
    runInBackground<Rendered>(
        this,
        [value = std::move(value), pretty = m_state->pretty()] {
            Rendered rendered;
            try {
                rendered.text = value.json(pretty);
            } catch (const CancellationError &) {
                rendered.cancelled = true;
            } catch (const TolvaneError &error) {
                rendered.error = error.description();
            }
            return rendered;
        },
        [this, token](Rendered rendered) {
            if (rendered.cancelled || token.stop_requested())
                return;
            if (!rendered.error.isEmpty()) {
                reportError(rendered.error);
                return;
            }
            m_raw = std::move(rendered.text);
            refresh();
        });
}

void StructuredDataView::reportError(const QString &message)
{
    if (m_session.errorMessage() != message)
        m_session.setErrorMessage(message);
}

} // namespace tolvane
