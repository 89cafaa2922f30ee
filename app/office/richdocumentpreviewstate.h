#pragma once

#include "app/office/officechrome.h"
#include "app/office/richtexteditor.h"
#include "app/session/previewrequest.h"
#include "core/office/richdocument.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

class DocumentSession;

namespace platform {
class Pasteboard;
}

// The rich-document viewer without its widgets: reads the file off the GUI
// thread, drops results that lost a race with an edit, a save, a deletion or
// another file, keeps the editor of editable files and answers the session's
// copy and export requests. GUI thread only.
class RichDocumentPreviewState : public QObject
{
    Q_OBJECT

public:
    RichDocumentPreviewState(const QUrl &url, DocumentSession &session, QObject *parent = nullptr);
    ~RichDocumentPreviewState() override;

    // The text as last read; null until the first successful read.
    const std::shared_ptr<QTextDocument> &document() const { return m_document; }
    RichTextEditor *editor() const { return m_editor.get(); }
    // The message of a failed first read.
    const std::optional<QString> &error() const { return m_error; }

    // Starts a read (the first, or a reload while one is pending); a read in
    // flight is cancelled. Returns at once; changed() reports the outcome.
    void load();
    // Copies or exports; other requests are done at once. The export asks for
    // its file without waiting, then lays out, draws and writes a copy of the
    // text on a thread of its own; the future ends with its error
    // (TolvaneError), or CancellationError when stopped, and nothing is
    // written unless all went well.
    QFuture<void> respond(const PreviewRequest &request, std::stop_token stop, platform::Pasteboard &pasteboard);
    // Stops the running export.
    void cancelExport();
    bool isExporting() const { return bool(m_export); }
    // The text requests act on: the editor's live text, else the read text; null when neither.
    const QTextDocument *currentText() const;

Q_SIGNALS:
    // document(), editor() or error() changed.
    void changed();
    // An export began drawing; it is at page of pages (0-based); it ended.
    void exportStarted();
    void exportProgress(int page, int pages);
    void exportFinished();

private:
    void finish(std::shared_ptr<RichDocument> document, std::optional<QString> failure, quint64 revision, bool cancelled);
    void exportPDF(std::stop_token stop, officechrome::RequestCompletion completion);
    void startExport(const QTextDocument &text, const QString &path, std::stop_token stop, officechrome::RequestCompletion completion);

    const QUrl m_url;
    QPointer<DocumentSession> m_session;
    std::shared_ptr<QTextDocument> m_document;
    std::unique_ptr<RichTextEditor> m_editor;
    std::optional<QString> m_error;
    std::optional<std::stop_source> m_reading;
    std::shared_ptr<std::stop_source> m_export;
};

} // namespace tolvane
