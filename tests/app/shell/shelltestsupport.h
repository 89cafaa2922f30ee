#pragma once

// Doubles of the shell tests: preferences and a desktop that record what they
// are asked, and a window manager over them with a scripted unsaved-changes answer.

#include "app/session/documentsession.h"
#include "app/shell/appmenuactions.h"
#include "app/shell/shellpreferences.h"
#include "app/shell/windowmanager.h"
#include "app/shell/workspace.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include <deque>
#include <memory>

namespace tolvane::test {

class RecordingPreferences : public ShellPreferences
{
public:
    bool hasCompletedOnboarding() const override { return completedOnboarding; }
    void setHasCompletedOnboarding(bool value) override { completedOnboarding = value; }
    void addRecentFile(const QUrl &url) override { recent << url; }
    void setMarkdownCanvasTheme(ReadingCanvasTheme value) override { theme = value; }
    void setMarkdownFontSize(int size) override { fontSize = size; }
    std::optional<QSizeF> standaloneWindowSize() const override { return windowSize; }
    void setStandaloneWindowSize(const QSizeF &size) override { windowSize = size; }

    bool completedOnboarding = true;
    QList<QUrl> recent;
    std::optional<ReadingCanvasTheme> theme;
    std::optional<int> fontSize;
    std::optional<QSizeF> windowSize;
};

class RecordingWorkspace : public Workspace
{
public:
    void openURL(const QUrl &url) override { calls << QStringLiteral("url ") + url.toString(); }
    void openWithDefaultApplication(const QUrl &url) override { calls << QStringLiteral("default ") + url.toLocalFile(); }
    void openFileManager() override { calls << QStringLiteral("file manager"); }

    QStringList calls;
};

// A window manager whose sessions answer the unsaved-changes question from a
// script (true: discard, false: cancel) and record who was asked.
class ShellFixture
{
public:
    ShellFixture() : windows(std::make_unique<WindowManager>(preferences, workspace, *analytics.service, hooks())) { }
    ~ShellFixture()
    {
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PreviewSessionHooks hooks()
    {
        PreviewSessionHooks result;
        result.makeMenuBar = [this](QWidget *window) { return menuActions->createMenuBar(window); };
        result.confirmDiscardingChanges = [this](DocumentSession &session) {
            asked << session.fileURL().fileName();
            if (!session.hasUnsavedChanges())
                return true;
            if (answers.empty())
                return false;
            const bool answer = answers.front();
            answers.pop_front();
            if (answer)
                session.setHasUnsavedChanges(false);
            return answer;
        };
        return result;
    }

    // The shell's own events, without the sessions' open events.
    QStringList shellEvents()
    {
        QStringList kept;
        for (const QString &line : analytics.takeEvents()) {
            if (!line.startsWith(QStringLiteral("event preview_opened")))
                kept << line;
        }
        return kept;
    }

    // The menu commands that reached the shared actions, in order.
    std::vector<MenuCommand> performed;
    std::unique_ptr<AppMenuActions> menuActions
        = std::make_unique<AppMenuActions>([this](MenuCommand command, const QUrl &) { performed.push_back(command); });
    RecordingPreferences preferences;
    RecordingWorkspace workspace;
    SessionAnalytics analytics;
    std::deque<bool> answers;
    QStringList asked;
    std::unique_ptr<WindowManager> windows;
};

} // namespace tolvane::test
