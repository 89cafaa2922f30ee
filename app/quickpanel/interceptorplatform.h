#pragma once

#include "app/quickpanel/keyrouter.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

namespace tolvane {

// The desktop under the space-bar interceptor: whether interception can
// work ("trust"), the key grab, and the file manager's facts. The X11
// implementation grabs on its own thread; tests use a fake. GUI thread.
class InterceptorPlatform : public QObject, public FinderEnvironment
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the last check has answered yet; isTrusted() is false until it has.
    virtual bool isTrustKnown() const = 0;
    // An X11 session with XInput 2.2 and XTest, and the accessibility bus answering.
    virtual bool isTrusted() const = 0;
    // Checks again without waiting; trustChanged() follows when the answer differs.
    virtual void refreshTrust() = 0;

    // Whether the file manager's application and its list view are reachable on the
    // accessibility bus; answer runs later on the GUI thread, never during the call.
    virtual void checkFileManagerAccess(std::function<void(bool)> answer) = 0;

    // Starts the key grab; false when it cannot run.
    virtual bool startTap() = 0;
    virtual void stopTap() = 0;
    // Escape is grabbed and arrows watched only while the panel shows or a hand-off or reclaim runs.
    virtual void setWatchesPanelKeys(bool watch) = 0;

    // Takes over the decision of a held key; false when it went on already.
    virtual bool claim(quint64 ticket) = 0;
    virtual bool decide(quint64 ticket, bool swallow) = 0;

    // Opens the desktop's accessibility settings, when it has an application for them.
    virtual void openAccessibilitySettings() = 0;
    // The frames of the windows of the settings application openAccessibilitySettings() started.
    virtual std::vector<QRect> settingsWindows() { return {}; }

Q_SIGNALS:
    void trustChanged();
    // The accessibility bus came or went, or its enabled state changed.
    void accessibilityNotification();
    // Another client holds the grab.
    void tapRefused();
    // A window of the file manager became the active window.
    void fileManagerActivated();
    // ticket: non-zero while the key waits for claim() and decide().
    void keyEvent(const tolvane::KeyRouter::Event &event, quint64 ticket, bool passive);
};

} // namespace tolvane

Q_DECLARE_METATYPE(tolvane::KeyRouter::Event)
