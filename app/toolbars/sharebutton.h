#pragma once

#include "app/analytics/analyticsvalues.h"
#include "platform/pasteboard/pasteboard.h"

#include <QAbstractButton>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QMenu;
class QProcess;

namespace tolvane {

class AnalyticsService;
class BusyPanel;
class DocumentSession;
class HoverFade;

// What Linux offers for sharing a file.
enum class ShareChoice {
    email,    // xdg-email --attach FILE, started without a shell
    copyFile, // the clipboard, as file managers paste a copied file
    copyPath, // the path as text
};

// Puts the file on the clipboard as text/uri-list and x-special/gnome-copied-files.
bool copyFileToPasteboard(const QUrl &file, platform::Pasteboard &pasteboard);

// What a share button reaches outside itself; tests replace parts of it.
struct ShareServices
{
    AnalyticsService *analytics = nullptr; // the shared facade when null
    platform::Pasteboard *pasteboard = nullptr; // the clipboard when null
    QString mailProgram = QStringLiteral("xdg-email");
};

// The share button: a menu of the three choices. Each share is recorded as
// "file_action" share: "started" at the click, then "success" when a choice
// ran, "cancelled" when the menu closed without one, or "failed" (kind
// "other") when it could not run. While it runs, further clicks do nothing
// and the busy panel it sits in is marked sharing. Space, Return and Alt+Down
// open the menu from the keyboard.
class SystemShareButton : public QAbstractButton
{
    Q_OBJECT

public:
    using Services = ShareServices;

    SystemShareButton(const QUrl &url, DocumentSession *session, Services services = {}, QWidget *parent = nullptr);
    ~SystemShareButton() override;

    // The menu about to be shown (tests pick from here).
    void setMenuHook(std::function<void(QMenu &)> hook) { m_menuHook = std::move(hook); }
    bool isSharing() const { return m_sharing; }
    // Click: opens the menu, unless a share runs.
    void share();
    // Runs one choice of a running share.
    void perform(ShareChoice choice);

    QSize sizeHint() const override { return { 30, 24 }; }

Q_SIGNALS:
    void shareFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void logShare(AnalyticsResult result);
    void finish(AnalyticsResult result);

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    Services m_services;
    std::function<void(QMenu &)> m_menuHook;
    bool m_sharing = false;
    BusyPanel *m_panel = nullptr;
    QPointer<QWidget> m_panelWindow;
    QPointer<QProcess> m_mail;
    HoverFade *m_hover;
};

} // namespace tolvane
