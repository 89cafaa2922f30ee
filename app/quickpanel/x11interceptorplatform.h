#pragma once

#include "app/quickpanel/interceptorplatform.h"
#include "app/quickpanel/settingswindowfinder.h"
#include "platform/atspi/fileselectionreader.h"
#include "platform/x11input/spacekeygrab.h"

#include <QDBusServiceWatcher>

namespace tolvane {

// The interceptor's desktop on X11: the key grab of platform/x11input, the
// file manager read through platform/atspi, and trust from the X server's
// extensions and the accessibility bus (org.a11y.Bus.GetAddress), asked
// without waiting and again on every change the bus announces. The
// accessibility settings start through GIO; their windows are found by pid.
class X11InterceptorPlatform : public InterceptorPlatform
{
    Q_OBJECT

public:
    explicit X11InterceptorPlatform(QObject *parent = nullptr);
    ~X11InterceptorPlatform() override;

    bool isTrustKnown() const override { return m_trustKnown; }
    bool isTrusted() const override { return m_trusted; }
    void refreshTrust() override;
    void checkFileManagerAccess(std::function<void(bool)> answer) override;
    bool startTap() override;
    void stopTap() override;
    void setWatchesPanelKeys(bool watch) override;
    bool claim(quint64 ticket) override { return m_grab.claim(ticket); }
    bool decide(quint64 ticket, bool swallow) override { return m_grab.decide(ticket, swallow); }
    void openAccessibilitySettings() override;
    std::vector<QRect> settingsWindows() override { return m_settingsWindows.windows(); }
    // The pids of the settings applications started, the latest first.
    const std::vector<qint64> &settingsProcesses() const { return m_settingsWindows.processes(); }

    Frontmost frontmost() const override;
    std::optional<QUrl> selectedFinderFileURL(qint64 finderPID) override;
    void readFinderSelection(qint64 finderPID, std::function<void(std::optional<QUrl>)> done) override;
    bool isTextInputFocused(qint64 finderPID) override;
    std::optional<qint64> postKeyToFinder(quint32 keycode) override;
    bool activateFinder() override;
    bool moveFinderSelection(qint64 finderPID, int rows) override;
    quint64 finderWindow() const override { return m_lastFinder.window; }
    std::optional<quint64> selectionChangeCount() const override;

    // The file manager's window that was active last.
    const platform::ActiveWindow &lastFinderWindow() const { return m_lastFinder; }

private Q_SLOTS:
    void handleStatusChanged();

private:
    void handleGrabbed(const platform::GrabbedKey &key);
    void handleActiveWindow(const platform::ActiveWindow &window);
    void setTrust(bool known, bool trusted, bool announce);

    platform::X11SessionFacts m_facts;
    platform::SpaceKeyGrab m_grab;
    QDBusServiceWatcher m_busWatcher;
    platform::ActiveWindow m_active;
    platform::ActiveWindow m_lastFinder;
    bool m_trustKnown = false;
    bool m_trusted = false;
    bool m_checking = false;
    bool m_announceNext = false;
    SettingsWindowFinder m_settingsWindows;
    // The follow step's reads, off the GUI thread; made on first use.
    std::unique_ptr<platform::FileSelectionReader> m_selectionReader;
};

} // namespace tolvane
