#pragma once

#include "core/ipc/quicklookhandoffpayload.h"
#include "quicklook/qlnotices.h"
#include "quicklook/quicklookdocument.h"
#include "shared-views/data/structurededitnode.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace tolvane {

namespace platform {
class Pasteboard;
}

class InkLabel;

// Runs the toast's 2-second wait; a test gives one it fires by hand.
class ToastClock
{
public:
    virtual ~ToastClock() = default;
    virtual void start(int milliseconds, std::function<void()> fire) = 0;
    virtual void stop() = 0;
};

// What a root view reaches outside itself; tests give stand-ins.
struct QuickLookServices
{
    // The clipboard copies go to; the general one when null.
    platform::Pasteboard *pasteboard = nullptr;
    // Where hand-offs go; the process's bridge when empty.
    std::function<void(const QuickLookHandoffPayload &)> sendHandoff;
    // The toast's wait; a QTimer when null.
    std::shared_ptr<ToastClock> toastClock;
    // Whether the Markdown editor page is there; asked of the framework's assets when unset.
    std::optional<bool> markdownEditorAvailable;
};

// The root of one extension preview: the notice banner when the document has
// one, the read-only viewer of its content case, and the toast over both. It
// never changes the document. GUI thread.
class QuickLookRootView : public QWidget
{
    Q_OBJECT

public:
    using Services = QuickLookServices;

    static constexpr int toastMilliseconds = 2000;
    // The margin around rich text.
    static constexpr int richInset = 28;

    explicit QuickLookRootView(QuickLookDocument document, Services services = {}, QWidget *parent = nullptr);
    ~QuickLookRootView() override;

    const QuickLookDocument &document() const { return m_document; }
    // The viewer of the content case, and the banner (null without a notice).
    QWidget *viewer() const { return m_viewer; }
    QLNotice *notice() const { return m_notice; }
    // The tree node of structured content; null for other cases.
    const StructuredEditNode::Ptr &structuredRoot() const { return m_structuredRoot; }

    // Copies text to the clipboard and says so (or that the copy failed) in the toast.
    void copy(const QString &text, bool concealed);
    // Copies a tree node's value: a scalar's text, else pretty JSON. A value
    // that does not resolve shows its error in the toast instead.
    void copyValue(const StructuredEditNode::Ptr &node);
    // Asks the application to open the file, and says so.
    void openInApp();

    // The set-toast action; the same text again leaves the running wait alone.
    void setToast(const std::optional<QString> &text);
    const std::optional<QString> &toast() const { return m_toast; }
    QLabel *toastLabel() const { return m_toastLabel; }

Q_SIGNALS:
    void toastChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makeViewer();
    QWidget *namePage();
    void placeToast();

    QuickLookDocument m_document;
    Services m_services;
    std::optional<QString> m_toast;
    QLNotice *m_notice = nullptr;
    QWidget *m_viewer = nullptr;
    QLabel *m_toastLabel = nullptr;
    StructuredEditNode::Ptr m_structuredRoot;
    // Guards callbacks of work that may end after the view is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tolvane
