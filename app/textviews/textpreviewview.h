#pragma once

#include "shared-views/chrome/inspectionviews.h"

#include <QMetaObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace tolvane {

class DocumentSession;
class SourceTextView;
class TextPreviewState;

// The failure of a text preview: "error.load_failed" over the message.
class TextPreviewError : public PreviewFailure
{
    Q_OBJECT

public:
    using PreviewFailure::PreviewFailure;
};

// The viewer of every file of the text category: picks one view from the
// state's load status, the session's editing flag, the editing mode and the
// format, and builds it anew when that choice or the state's revision changes.
// The state is the session's at creation: the router builds a new view for
// every opened file.
class TextPreviewView : public QWidget
{
    Q_OBJECT

public:
    enum class Content {
        failure,
        progress,
        rawEditor,
        structured,
        log,
        diff,
        source,
        environmentForm,
        environment,
        table,
        tableEditor,
    };

    TextPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~TextPreviewView() override;

    Content content() const { return m_content; }
    QWidget *contentView() const { return m_view; }

    // The view rule: what the state and session call for.
    static Content chooseContent(const TextPreviewState &state, bool isEditing);
    // The language of the raw-text editor for a state of url.
    static QString editorLanguage(const TextPreviewState &state, const QUrl &url);

Q_SIGNALS:
    void contentBuilt();

private:
    void refresh();
    void editingChanged();
    void sourceChanged();
    QWidget *makeContent(Content content);
    SourceTextView *makeSourceView(const QString &language, bool editable);
    // Puts the caret of a new text view where the one before had it.
    void placeCaret(SourceTextView &view, int position);
    void reportError(const QString &message);

    const QUrl m_url;
    DocumentSession &m_session;
    std::shared_ptr<TextPreviewState> m_state;
    QPointer<QWidget> m_view;
    SourceTextView *m_sourceView = nullptr;
    bool m_built = false;
    Content m_content = Content::progress;
    int m_builtKey = -1;
    int m_builtRevision = -1;
    bool m_wasEditing = false;
    // The raw editor's content differed from the saved text when it was given.
    bool m_givenUnsaved = false;
    // An edit of the raw editor is being handed to the state.
    bool m_forwardingEdit = false;
};

} // namespace tolvane
