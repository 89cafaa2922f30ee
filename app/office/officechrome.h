#pragma once

#include "app/session/dialogprovider.h"
#include "core/base/cancellationerror.h"
#include "core/office/xlsxparser.h"
#include "platform/workerpool.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QTimer;

namespace tolvane {

// What the office viewers share beside the toolbar's request loop: export
// formats and names, the end of a request's work, the save panel and the
// spinner.
namespace officechrome {

// The raw value of an export format ("csv", "markdown") as a spreadsheet
// request carries it; none for another text.
QString formatRawValue(XLSXParser::Format format);
std::optional<XLSXParser::Format> formatFromRaw(const QString &raw);

// A proposed file name made safe: "/" and NUL become "_".
QString safeFileName(QString name);

// The end of one request's work, reached once from the GUI thread: the
// future a preview request handler returns. Copies share one end.
class RequestCompletion
{
public:
    RequestCompletion();

    QFuture<void> future() const { return m_promise->future(); }
    void succeed() const;
    // Ends with failure (CancellationError stands for a stop).
    void fail(std::exception_ptr failure) const;
    bool isDone() const { return *m_done; }

private:
    std::shared_ptr<QPromise<void>> m_promise;
    std::shared_ptr<bool> m_done;
};

// Runs work(stop) on the thread pool, then, back on the GUI thread while
// context lives and no stop was asked for, then(value). What either throws
// ends completion with that failure, a stop or the context's end with
// CancellationError; then ends completion itself.
template<typename Work, typename Then> void runOffThread(QObject *context, std::stop_token stop, RequestCompletion completion, Work work, Then then)
{
    using T = std::invoke_result_t<Work, std::stop_token>;
    QPointer<QObject> guard(context);
    platform::workerPool()->start([guard, stop, completion, work = std::move(work), then = std::move(then)]() mutable {
        auto value = std::make_shared<std::optional<T>>();
        std::exception_ptr failure;
        try {
            value->emplace(work(stop));
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, stop, completion, value, failure, then = std::move(then)]() mutable {
                if (failure) {
                    completion.fail(failure);
                    return;
                }
                if (!guard || stop.stop_requested()) {
                    completion.fail(std::make_exception_ptr(CancellationError()));
                    return;
                }
                try {
                    then(std::move(**value));
                } catch (...) {
                    completion.fail(std::current_exception());
                }
            },
            Qt::QueuedConnection);
    });
}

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

// Where an open panel comes from, the counterpart of SaveChooser: the
// application's opens a non-native, window-modal file dialog choosing one or
// more existing local files of the given MIME types.
class OpenChooser
{
public:
    virtual ~OpenChooser() = default;

    static OpenChooser &shared();
    // Borrowed; nullptr restores the dialog chooser.
    static void setShared(OpenChooser *chooser);

    // Calls done once with the chosen files in the panel's order, or
    // nothing when cancelled.
    virtual void choose(const QStringList &mimeTypes, QWidget *parent, std::function<void(QList<QUrl>)> done) = 0;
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
