#pragma once

#include "app/session/dialogprovider.h"
#include "app/session/previewrequest.h"
#include "core/office/xlsxparser.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>
#include <stop_token>

class QTimer;

namespace tolvane {

class DocumentSession;

namespace platform {
class Pasteboard;
}

// The pieces of the preview chrome the office viewers answer to: the request
// loop, the plain-text copy and the save panel. Viewers reach the chrome only
// through these, so that the toolbar's own entry points can take their place.
namespace officechrome {

// The raw value of an export format ("csv", "markdown") as a spreadsheet
// request carries it; none for another text.
QString formatRawValue(XLSXParser::Format format);
std::optional<XLSXParser::Format> formatFromRaw(const QString &raw);

// Clears the clipboard and puts text on it as plain text; shows "status.copied",
// or sets the error line "file.copy_failed". Throws nothing.
void copyText(const QString &text, DocumentSession &session, platform::Pasteboard &pasteboard);
void copyText(const QString &text, DocumentSession &session);

// Writes bytes to path through a save file: the old file stays whole on failure.
// Throws FileError.
void writeAtomically(const QString &path, const QByteArray &bytes);

// A proposed file name made safe: "/" and NUL become "_".
QString safeFileName(QString name);

// Answers the session's one-shot preview requests for one viewer. For each
// new request, while the session's preview identity is the one read at
// creation, it runs the handler with the request and a stop token; the
// handler calls its finish function once, at once or later, with the
// description of a failure or nothing. A failure becomes the session's error
// line while the identity holds; then the request is cleared when the
// session still holds it. A newer request or the responder's end stops the
// one in flight.
class RequestResponder : public QObject
{
    Q_OBJECT

public:
    using Finish = std::function<void(std::optional<QString> failure)>;
    using Handler = std::function<void(const PreviewRequest &, std::stop_token, Finish)>;

    RequestResponder(DocumentSession &session, Handler handler, QObject *parent = nullptr);
    ~RequestResponder() override;

private:
    void answer();

    QPointer<DocumentSession> m_session;
    Handler m_handler;
    QUuid m_identity;
    std::optional<std::stop_source> m_running;
    quint64 m_generation = 0;
};

// Where a save panel comes from. The application's chooser opens a
// non-native file dialog with open() (window-modal, the event loop keeps
// running); tests install one that answers from a script.
class SaveChooser
{
public:
    virtual ~SaveChooser() = default;

    static SaveChooser &shared();
    // Borrowed; nullptr restores the dialog chooser.
    static void setShared(SaveChooser *chooser);

    // Calls done once with the chosen file, or nothing when cancelled.
    virtual void choose(const DialogProvider::SavePanelRequest &request, QWidget *parent, std::function<void(std::optional<QUrl>)> done) = 0;
};

// An indeterminate spinner centred in all the space offered; it turns while shown.
class ProgressPane : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressPane(int side = 20, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_side;
    int m_step = 0;
    QTimer *m_timer;
};

} // namespace officechrome

} // namespace tolvane
