#pragma once

#include "quicklook/quicklookdocument.h"
#include "quicklook/quicklookrootview.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <stop_token>

class QWidget;

namespace tolvane {

// Prepares one preview at a time: loads the file's QuickLookDocument off the
// GUI thread and shows it in a root view that fills its plain 920 × 680 view.
// Every request's completion runs exactly once, on the GUI thread: with no
// error once its preview is shown, or cancelled when a newer request, a
// tear-down or the controller's end came first. A file that cannot be read
// is shown as a failure, never reported as an error. GUI thread.
class QuickLookPreviewController : public QObject
{
    Q_OBJECT

public:
    // Runs on a pool thread; rich text must be handed to owner.
    using Loader = std::function<QuickLookDocument(const QUrl &url, std::stop_token stop, QThread *owner)>;
    // cancelled false: the preview is shown.
    using Completion = std::function<void(bool cancelled)>;

    enum class State { idle, loading, showing };

    explicit QuickLookPreviewController(QObject *parent = nullptr, Loader loader = {}, QuickLookRootView::Services services = {});
    ~QuickLookPreviewController() override;

    // The controller's view; the controller owns it.
    QWidget *view() const { return m_view.get(); }

    void preparePreviewOfFile(const QUrl &url, Completion completion);
    // The view went away: stops a running load and removes the preview.
    void viewDidDisappear();

    State state() const;
    QuickLookRootView *rootView() const { return m_root; }

Q_SIGNALS:
    void installed();

private:
    struct Request;

    void tearDown();
    void install(QuickLookDocument document);

    Loader m_loader;
    QuickLookRootView::Services m_services;
    std::unique_ptr<QWidget> m_view;
    std::shared_ptr<Request> m_loading;
    QPointer<QuickLookRootView> m_root;
};

} // namespace tolvane
