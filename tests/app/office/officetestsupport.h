#pragma once

#include "app/office/officechrome.h"

#include <deque>

namespace tolvane::test {

// A save chooser that records each request and answers from a script: a
// path, or cancel when the script holds an empty text or has run out.
class ScriptedChooser : public officechrome::SaveChooser
{
public:
    ScriptedChooser() { officechrome::SaveChooser::setShared(this); }
    ~ScriptedChooser() override { officechrome::SaveChooser::setShared(nullptr); }

    void choose(const DialogProvider::SavePanelRequest &request, QWidget *, std::function<void(std::optional<QUrl>)> done) override
    {
        requests.push_back(request);
        QString answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        done(answer.isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl::fromLocalFile(answer)));
    }

    std::deque<QString> answers;
    std::vector<DialogProvider::SavePanelRequest> requests;
};

} // namespace tolvane::test
