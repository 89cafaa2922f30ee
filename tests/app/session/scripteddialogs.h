#pragma once

// A dialog provider that answers from a script and records what it was asked.
// While it lives it is the process's provider.

#include "app/session/dialogprovider.h"

#include <gtest/gtest.h>

#include <deque>

namespace tolvane::test {

class ScriptedDialogs final : public DialogProvider
{
public:
    ScriptedDialogs() { DialogProvider::setShared(this); }
    ~ScriptedDialogs() override { DialogProvider::setShared(nullptr); }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    UnsavedAnswer askUnsavedChanges(QWidget *) override
    {
        ++unsavedAsked;
        if (unsavedAnswers.empty()) {
            ADD_FAILURE() << "unexpected unsaved-changes alert";
            return UnsavedAnswer::cancel;
        }
        const UnsavedAnswer answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }

    std::optional<QUrl> runSavePanel(const SavePanelRequest &request, QWidget *) override
    {
        savePanelRequests.append(request);
        if (savePanelAnswers.empty()) {
            ADD_FAILURE() << "unexpected save panel";
            return std::nullopt;
        }
        const std::optional<QUrl> answer = savePanelAnswers.front();
        savePanelAnswers.pop_front();
        return answer;
    }

    void showInfo(const QString &message, const QString &informativeText, QWidget *) override { infos.append({ message, informativeText }); }

    std::deque<UnsavedAnswer> unsavedAnswers;
    std::deque<std::optional<QUrl>> savePanelAnswers;
    int unsavedAsked = 0;
    QList<SavePanelRequest> savePanelRequests;
    QList<std::pair<QString, QString>> infos;
};

} // namespace tolvane::test
