#pragma once

#include "app/preview/filepreviewcontent.h"

#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <memory>

class QStackedLayout;

namespace tolvane {

class DocumentSession;

// A read-only preview of one file inside another preview: its own inline
// document session, shown through the viewer router. Opens when shown and
// resets the session when hidden or destroyed. Files that are not regular
// (FIFOs, devices, sockets) are never opened: they could block a reader. A
// failure shows in place of the content, never as an alert.
class InlineFilePreview : public QWidget
{
    Q_OBJECT

public:
    explicit InlineFilePreview(const QUrl &url, QWidget *parent = nullptr);
    ~InlineFilePreview() override;

    const QUrl &url() const { return m_url; }
    // Opens url in the same session (the README card keeps one view).
    void setUrl(const QUrl &url);
    DocumentSession &session() const { return *m_session; }
    // The router's content while the session shows url; else nullptr.
    FilePreviewContent *content() const { return m_content; }
    // The failure shown instead, if any.
    QWidget *failure() const { return m_failure; }

    // A regular file or a folder that opening cannot block on.
    static bool isSafeToOpen(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void open();
    void follow();
    void clearShown();

    QUrl m_url;
    std::unique_ptr<DocumentSession> m_session;
    QPointer<FilePreviewContent> m_content;
    QPointer<QWidget> m_failure;
    QPointer<QWidget> m_spinner;
    QUuid m_shownToken;
    bool m_opened = false;
    bool m_refused = false;
};

} // namespace tolvane
