#pragma once

#include "platform/translation/translationsession.h"

#include <QList>

#include <memory>

namespace tolvane::test {

// A translation session that records every batch and answers only when the
// test tells it to.
class RecordingTranslationSession : public platform::TranslationSession
{
public:
    struct Call
    {
        QString source;
        QString target;
        QList<platform::TranslationRequest> requests;
        std::function<void(platform::TranslationResult)> done;
        std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    };

    platform::LanguageAvailabilityStatus status(const QString &, const QString &) const override { return availability; }

    std::unique_ptr<platform::TranslationTask> translate(const QString &source, const QString &target, const QList<platform::TranslationRequest> &requests,
        std::function<void(platform::TranslationResult)> done) override
    {
        calls.append({ source, target, requests, std::move(done) });
        return std::make_unique<Task>(calls.last().cancelled);
    }

    // Answers call index, as the session would, unless its task was cancelled.
    void answer(qsizetype index, const platform::TranslationResult &result)
    {
        Call &call = calls[index];
        if (!*call.cancelled && call.done)
            std::exchange(call.done, nullptr)(result);
    }

    // Answers every request of call index with f(its text).
    template<typename F> void answerEach(qsizetype index, F f)
    {
        QList<platform::TranslationResponse> responses;
        for (const platform::TranslationRequest &request : calls[index].requests)
            responses.append({ request.clientIdentifier, f(request.sourceText) });
        answer(index, responses);
    }

    platform::LanguageAvailabilityStatus availability = platform::LanguageAvailabilityStatus::installed;
    QList<Call> calls;

private:
    struct Task : platform::TranslationTask
    {
        explicit Task(std::shared_ptr<bool> flag) : cancelled(std::move(flag)) { }
        ~Task() override { cancel(); }
        void cancel() override { *cancelled = true; }
        std::shared_ptr<bool> cancelled;
    };
};

} // namespace tolvane::test
