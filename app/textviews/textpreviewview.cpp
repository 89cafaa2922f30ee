/*
 * Shows one text document and replaces its single child widget whenever the load, the edit mode or
 * the formatted editor calls for another. Signals of the state and the session lead to refresh(),
 * which lets chooseContent() pick the kind of content, compares that with what is built, and has
 * makeContent() create a new widget only on a difference. New text takes a shorter path:
 * sourceChanged() hands it to the existing text view, or forces a rebuild for a diff. Edits travel
 * the other way, from the raw editor's callback into the state, with m_forwardingEdit set so that
 * they do not come back as new content.
 */
#include "app/textviews/textpreviewview.h"

#include "app/data/delimitedtableview.h"
#include "app/data/structureddataview.h"
#include "app/data/environmentform.h"
#include "app/data/environmentview.h"
#include "app/session/documentsession.h"
#include "app/textviews/diffview.h"
#include "app/textviews/logpreviewview.h"
#include "app/textviews/textpreviewstate.h"
#include "core/highlight/sourcehighlighter.h"
#include "shared-views/textviews/previewsearch.h"
#include "shared-views/textviews/codeview.h"
#include "shared-views/textviews/sourcetextview.h"

#include <QPointer>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// Strings sharing one buffer are equal without reading a character; only separate buffers cost a
// full comparison.
bool sameText(const QString &a, const QString &b)
{
    return a.isSharedWith(b) || a == b;
}

QWidget *progressIndicator()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QProgressBar;
    // An equal minimum and maximum of 0 makes Qt show a busy bar without a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(80, 6);
    layout->addWidget(bar, 0, Qt::AlignCenter);
    return page;
}

} // namespace

// The session must already hold a text state: refresh() dereferences it before the constructor
// returns.
TextPreviewView::TextPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_url(url), m_session(session), m_state(session.text()), m_wasEditing(session.isEditing())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    TextPreviewState *state = m_state.get();
    connect(state, &TextPreviewState::loadedChanged, this, &TextPreviewView::refresh);
    connect(state, &TextPreviewState::loadErrorChanged, this, &TextPreviewView::refresh);
    connect(state, &TextPreviewState::revisionChanged, this, &TextPreviewView::refresh);
    connect(state, &TextPreviewState::editingSourceChanged, this, &TextPreviewView::refresh);
    connect(state, &TextPreviewState::editorChanged, this, &TextPreviewView::refresh);
    connect(state, &TextPreviewState::editorErrorChanged, this, &TextPreviewView::refresh);
    connect(state, &TextPreviewState::sourceChanged, this, &TextPreviewView::sourceChanged);
    // After a save the raw editor measures its edits against the text written.
    connect(state, &TextPreviewState::savedTextChanged, this, [this] {
        if (!m_sourceView || m_forwardingEdit)
            return;
        m_givenUnsaved = !sameText(m_state->source(), m_state->savedText());
        m_sourceView->setContent(m_state->source());
    });
    connect(&session, &DocumentSession::editingChanged, this, &TextPreviewView::editingChanged);
    refresh();
}

TextPreviewView::~TextPreviewView()
{
    // The child widgets still exist in this body, so an edit reported lazily can still be read
    // from the raw editor; QWidget deletes them afterwards.
    m_state->settleSource();
    // A state the session still shows belongs to the next view of the same file.
    if (m_session.text() != m_state)
        m_state->cancelLoading();
}

TextPreviewView::Content TextPreviewView::chooseContent(const TextPreviewState &state, bool isEditing)
{
    // Tested before loaded(), because a failed first load would otherwise go on showing progress.
    if (state.loadError())
        return Content::failure;
    if (!state.loaded())
        return Content::progress;
    const TextFormat format = state.format();
    // Formats without an editor title are always edited raw, the others only while editingSource()
    // is set. Structured text with a title falls through to the same content as in reading, so
    // switching the mode alone does not rebuild its view.
    if (isEditing && (!editorTitle(format) || state.editingSource()))
        return Content::rawEditor;
    switch (format) {
    case TextFormat::structured:
        return Content::structured;
    case TextFormat::log:
        return Content::log;
    case TextFormat::diff:
        return Content::diff;
    case TextFormat::source:
        return Content::source;
    case TextFormat::environment:
        return isEditing ? Content::environmentForm : Content::environment;
    case TextFormat::table:
        return isEditing ? Content::tableEditor : Content::table;
    }
    return Content::source;
}

QString TextPreviewView::editorLanguage(const TextPreviewState &state, const QUrl &url)
{
    switch (state.format()) {
    case TextFormat::diff:
        return QStringLiteral("diff");
    case TextFormat::environment:
        return QStringLiteral("bash");
    case TextFormat::structured:
        return state.fileExtension() == u"plist" ? QStringLiteral("xml") : QStringLiteral("json");
    case TextFormat::table:
    case TextFormat::log:
    case TextFormat::source:
        break;
    }
    return SourceHighlighter::language(url);
}

void TextPreviewView::refresh()
{
    const Content content = chooseContent(*m_state, m_session.isEditing());
    const bool editorArea = content == Content::environmentForm || content == Content::tableEditor;
    // Checking the error keeps a failed build from being started again by every refresh. If
    // makeEditor() emits editorChanged before it returns, refresh() runs nested in this call; the
    // editor is therefore looked up afterwards, and the key check below ends the outer call.
    if (editorArea && !m_state->editor() && !m_state->isBuildingEditor() && !m_state->editorError())
        m_state->makeEditor();
    // The editor area shows the form or grid, the build's error or progress.
    const bool hasEditor = content == Content::environmentForm ? m_state->environmentEditor() != nullptr : m_state->tableEditor() != nullptr;
    const int editorStage = !editorArea ? 0 : hasEditor ? 1 : m_state->editorError() ? 2 : 3;
    // Stages run from 0 to 3, so the factor 4 keeps every pair distinct. A content numbered 7
    // would give 31 while its editor is being built and 29 once it exists, which replaces the
    // progress bar.
    const int key = int(content) * 4 + editorStage;
    // The revision is compared too, since a reload can need a rebuild while content and stage stay
    // the same.
    if (m_built && key == m_builtKey && m_state->revision() == m_builtRevision)
        return;
    // Recorded before the widgets change, so a nested refresh() with the same key and revision
    // returns instead of building twice.
    m_built = true;
    m_builtKey = key;
    m_content = content;
    m_builtRevision = m_state->revision();
    // The raw editor's text is built before the editor goes.
    m_state->settleSource();
    // Where the user clicked in the text goes on into the next text view.
    const int caret = m_sourceView ? m_sourceView->codeView().textCursor().position() : 0;
    // Cleared before the deletion so that callbacks find no dying text view. makeSourceView() sets
    // it again, so below it is non-null only if the new content is a text view.
    m_sourceView = nullptr;
    delete m_view;
    m_view = makeContent(content);
    if (m_sourceView && caret > 0)
        placeCaret(*m_sourceView, caret);
    layout()->addWidget(m_view);
    // Shown with this paint, not one queued show later.
    m_view->show();
    Q_EMIT contentBuilt();
}

void TextPreviewView::placeCaret(SourceTextView &view, int position)
{
    const auto place = [](SourceTextView &into, int at) {
        QTextCursor cursor = into.codeView().textCursor();
        // characterCount() includes the final paragraph separator, so the last valid position is
        // one less: "abc" counts 4 and allows 0 to 3.
        cursor.setPosition(std::clamp(at, 0, into.codeView().document()->characterCount() - 1));
        into.codeView().setTextCursor(cursor);
    };
    if (position < view.codeView().document()->characterCount()) {
        place(view, position);
        return;
    }
    // A long text comes in parts: a place past the first one is taken once
    // the rest is there, unless the caret has moved meanwhile.
    QPointer<SourceTextView> guarded(&view);
    // The slot needs its own connection to end it, and that exists only after connect() returns;
    // the shared pointer lets the slot read it later.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&view, &SourceTextView::loadFinished, this, [guarded, position, place, connection] {
        // Makes the slot run once, so later loads leave the caret alone.
        disconnect(*connection);
        if (guarded && guarded->codeView().textCursor().position() == 0)
            place(*guarded, position);
    });
}

void TextPreviewView::editingChanged()
{
    const bool editing = m_session.isEditing();
    // Filter, row indices, revealed rows and match count belong to the view being left and are
    // reset before refresh() builds the next. A signal without a change of mode keeps them.
    if (editing != m_wasEditing) {
        m_wasEditing = editing;
        m_state->setFilteringTable(false);
        m_state->setPreviewIndices(std::nullopt);
        m_state->setRevealedRows({});
        m_session.search()->setMatchCount(0);
    }
    refresh();
}

void TextPreviewView::sourceChanged()
{
    // The raw editor's own edits are in it already.
    if (m_forwardingEdit)
        return;
    if (m_sourceView) {
        m_givenUnsaved = !sameText(m_state->source(), m_state->savedText());
        return m_sourceView->setContent(m_state->source());
    }
    // DiffView receives its text on construction, so new text needs a new widget. The key has not
    // changed, hence m_built is cleared to get past the check in refresh().
    if (m_content == Content::diff) {
        m_built = false;
        refresh();
    }
}

void TextPreviewView::reportError(const QString &message)
{
    if (m_session.errorMessage() != message)
        m_session.setErrorMessage(message);
}

SourceTextView *TextPreviewView::makeSourceView(const QString &language, bool editable)
{
    // The callbacks hold a guarded pointer, so a message arriving after this view is gone is
    // dropped.
    QPointer<TextPreviewView> self(this);
    SourceTextView::EditCallback onEdit;
    if (editable) {
        onEdit = [self](bool modified) {
            if (!self || !self->m_sourceView)
                return;
            self->m_forwardingEdit = true;
            // Passes a provider instead of the text, which is why settleSource() has to run before
            // the editor is deleted. With "a" saved and "ab" given to the editor, undoing all
            // typing reports modified as false, yet the text still differs from the saved one;
            // m_givenUnsaved keeps it marked as modified.
            self->m_state->applySourceEdit(self->m_sourceView->sourceProvider(), modified || self->m_givenUnsaved, self->m_session);
            self->m_forwardingEdit = false;
        };
    }
    m_givenUnsaved = editable && !sameText(m_state->source(), m_state->savedText());
    m_sourceView = new SourceTextView(language, m_session.search().get(), std::move(onEdit), [self](const QString &message) {
        if (self)
            self->reportError(message);
    });
    // A screen reader names the text after its file.
    m_sourceView->codeView().setAccessibleName(m_url.fileName());
    m_sourceView->setContent(m_state->source());
    return m_sourceView;
}

// The widgets are created without a parent; adding the result to the layout in refresh() makes
// this view their owner.
QWidget *TextPreviewView::makeContent(Content content)
{
    switch (content) {
    case Content::failure:
        return new TextPreviewError(m_state->loadError().value_or(QString()));
    case Content::progress:
        return progressIndicator();
    case Content::rawEditor:
        return makeSourceView(editorLanguage(*m_state, m_url), true);
    case Content::structured:
        return new StructuredDataView(m_session);
    case Content::log:
        return new LogPreviewView(m_session);
    case Content::diff:
        return new DiffView(m_state->source(), m_session);
    case Content::source:
        return makeSourceView(SourceHighlighter::language(m_url), false);
    case Content::table:
        return new DelimitedTableView(m_url, m_session, *m_state);
    case Content::tableEditor:
        // Editor, then error, then progress: the same order as the stages in refresh(), so the key
        // there describes the widget built here.
        if (TableEditor *table = m_state->tableEditor())
            return new DelimitedTableView(m_url, m_session, *m_state, table);
        if (m_state->editorError())
            return new TextPreviewError(*m_state->editorError());
        return progressIndicator();
    case Content::environment:
        return new EnvironmentView(m_session);
    case Content::environmentForm:
        if (EnvironmentEditor *form = m_state->environmentEditor())
            return new EnvironmentForm(*form, m_session);
        if (m_state->editorError())
            return new TextPreviewError(*m_state->editorError());
        return progressIndicator();
    }
    return nullptr;
}

} // namespace tolvane
