#pragma once

#include "app/quickpanel/quickglimmode.h"
#include "app/analytics/analyticsvalues.h"

#include <QUrl>

#include <functional>
#include <optional>

namespace tolvane {

// The quick panel controller as the key router sees it: its state and the
// actions a key starts. GUI thread.
class QuickPanelControl
{
public:
    virtual ~QuickPanelControl() = default;

    virtual QuickGlimMode mode() const = 0;
    virtual bool isPanelVisible() const = 0;
    virtual bool isPresentingSheetOrSharing() const = 0;
    virtual bool hasModalWindow() const = 0;
    virtual bool panelIsKeyAndIdle() const = 0;
    virtual bool panelIsKeyAndNotSearching() const = 0;
    virtual bool isSupported(const QUrl &url) const = 0;

    virtual void show(const QUrl &url, AnalyticsPreviewSource source) = 0;
    virtual void closePanel(bool refocusFinder) = 0;
    virtual void scheduleDismissCheck(qint64 finderPID) = 0;
    virtual void cancelReclaim() = 0;
    virtual void followFinderSelection(qint64 finderPID) = 0;
    virtual void enterHandoffState(const QUrl &url, bool systemPanelVisible) = 0;
    virtual void endHandoffState() = 0;
};

// The desktop's own previewer of files the panel does not show.
class SystemPreviewer
{
public:
    virtual ~SystemPreviewer() = default;

    // Installed on the session bus.
    virtual bool isAvailable() const = 0;
    // Its window is up.
    virtual bool isVisible() const = 0;
    // Shows url; failed runs later on the GUI thread when the previewer did
    // not show it (it could not start, or refused the file).
    virtual void showFile(const QUrl &url, std::function<void()> failed) = 0;
    virtual void close() = 0;
};

// No previewer: nothing is ever handed off.
class NoSystemPreviewer : public SystemPreviewer
{
public:
    bool isAvailable() const override { return false; }
    bool isVisible() const override { return false; }
    void showFile(const QUrl &, std::function<void()>) override { }
    void close() override { }
};

// The quick panel's supported-file rule: the file exists (or is refused to
// us) and has a category other than unknown; a refused item without an
// extension counts, as it may be a folder we cannot read yet.
bool isQuickPanelSupported(const QUrl &url);

} // namespace tolvane
