#pragma once

#include "app/overlays/translationlanguageoption.h"
#include "core/imaging/overlaytranslationblock.h"
#include "platform/translation/translationsession.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tolvane {

// Translates one ordered list of texts into a list of the same length and
// order, and accepts only the result of its newest batch. One per translation
// surface; its owner feeds it, cancels it and reacts through the callbacks.
// GUI thread.
class OverlayBatchTranslator : public QObject
{
    Q_OBJECT

public:
    // One start() of the translator: its texts and pair at that moment.
    struct Batch
    {
        QUuid id;
        QStringList texts;
        QString source;
        QString target;
    };
    // The translated texts of a batch, or why it failed.
    using Result = std::variant<QStringList, platform::TranslationError>;

    explicit OverlayBatchTranslator(std::shared_ptr<platform::TranslationSession> session = platform::TranslationSession::system(), QObject *parent = nullptr);
    ~OverlayBatchTranslator() override;

    TranslationLanguageOption source() const { return m_source; }
    TranslationLanguageOption target() const { return m_target; }
    const QStringList &input() const { return m_input; }
    // The last batch's result, or the translations given to setBlocks().
    const std::optional<QStringList> &output() const { return m_output; }
    // Localised message of the last failure.
    const std::optional<QString> &error() const { return m_error; }
    bool isTranslating() const { return m_isTranslating; }
    // The only batch whose result is accepted.
    const std::optional<QUuid> &activeID() const { return m_activeID; }

    // Called after setLanguages() changed the pair, and after a batch succeeded.
    void setOnLanguagesChanged(std::function<void()> callback);
    void setOnTranslated(std::function<void()> callback);

    // Replaces the input, optionally detects the pair from it, and starts a batch.
    void setInput(const QStringList &texts, bool detectSource = false);
    // Shows translations kept from an earlier pass, without translating.
    void setBlocks(const QList<OverlayTranslationBlock> &blocks);
    // Starts a batch for the current input and pair.
    void start();
    // Stops all work and clears the result and the error.
    void cancel();
    // Changes the pair and translates again; nothing when it is unchanged.
    void setLanguages(TranslationLanguageOption source, TranslationLanguageOption target);
    // Accepts the result of the batch batchID, unless a newer one replaced it.
    void finish(const QUuid &batchID, const Result &result);

    // The work of one batch: texts that need it are sent in one request list,
    // the responses are mapped back by their identifiers. Done runs with the
    // full list or the error, from the event loop.
    static std::unique_ptr<platform::TranslationTask> translate(const Batch &batch, platform::TranslationSession &session, std::function<void(Result)> done);

    // Whether a text is sent: it has a letter and is no link or home-folder path.
    static bool needsTranslation(const QString &text);
    // The localised message of a failure.
    static QString message(const platform::TranslationError &error);

Q_SIGNALS:
    void sourceChanged();
    void targetChanged();
    void inputChanged();
    void outputChanged();
    void errorChanged();
    void isTranslatingChanged();
    void activeIDChanged();
    void onLanguagesChangedChanged();
    void onTranslatedChanged();

private:
    void run(const Batch &batch);
    void setSource(TranslationLanguageOption value);
    void setTarget(TranslationLanguageOption value);
    void setInputTexts(const QStringList &texts);
    void setOutput(const std::optional<QStringList> &value);
    void setError(const std::optional<QString> &value);
    void setTranslating(bool value);
    void setActiveID(const std::optional<QUuid> &value);

    std::shared_ptr<platform::TranslationSession> m_session;
    TranslationLanguageOption m_source = TranslationLanguageOption::english;
    TranslationLanguageOption m_target = TranslationLanguageOption::zhHans;
    QStringList m_input;
    std::optional<QStringList> m_output;
    std::optional<QString> m_error;
    bool m_isTranslating = false;
    std::optional<QUuid> m_activeID;
    std::unique_ptr<platform::TranslationTask> m_task;
    std::function<void()> m_onLanguagesChanged;
    std::function<void()> m_onTranslated;
};

} // namespace tolvane
