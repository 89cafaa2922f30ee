/*
 * Turns a list of texts into one translation batch and publishes its state through change signals.
 * Starting always cancels what ran before, takes a snapshot of the input and pair under a new id,
 * and hands it to the session; the answer comes back through finish(), which accepts it only if
 * that id is still the active one. Texts that need no translation are left out of the request and
 * put back unchanged at their places. Callbacks may restart the translator while a task is
 * delivering, which is why tasks are cancelled at once but freed later.
 */
#include "app/overlays/overlaybatchtranslator.h"

#include "core/base/localization.h"
#include "core/tolvaneconfig.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSet>
#include <QTimer>

Q_LOGGING_CATEGORY(lcTranslation, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Translation", QtInfoMsg)

namespace tolvane {

using platform::TranslationError;
using platform::TranslationErrorCode;

namespace {

// A batch that needs no translator: its result comes from the event loop.
class ImmediateTask final : public QObject, public platform::TranslationTask
{
public:
    ImmediateTask(std::function<void(OverlayBatchTranslator::Result)> done, QStringList texts) : m_done(std::move(done))
    {
        // Queued, because the owner stores the task only after the constructor returns; a direct
        // call would deliver before that. The task is also the context object, so destroying it
        // drops the pending call.
        QMetaObject::invokeMethod(
            this,
            [this, texts = std::move(texts)] {
                // The callback is moved out before it runs: it may restart the translator, whose
                // cancel() clears m_done and would destroy the function while it executes.
                if (auto done = std::exchange(m_done, nullptr))
                    done(texts);
            },
            Qt::QueuedConnection);
    }
    void cancel() override { m_done = nullptr; }

private:
    std::function<void(OverlayBatchTranslator::Result)> m_done;
};

// Goes by code points, so letters stored as surrogate pairs count too. Combining marks also count;
// "12:30" has neither and gives false.
bool hasLetter(const QString &text)
{
    for (const char32_t scalar : text.toUcs4()) {
        if (QChar::isLetter(scalar) || QChar::isMark(scalar))
            return true;
    }
    return false;
}

} // namespace

OverlayBatchTranslator::OverlayBatchTranslator(std::shared_ptr<platform::TranslationSession> session, QObject *parent)
    : QObject(parent), m_session(std::move(session))
{ }

OverlayBatchTranslator::~OverlayBatchTranslator() = default;

// The signal goes out on every call, as two std::function values cannot be compared.
void OverlayBatchTranslator::setOnLanguagesChanged(std::function<void()> callback)
{
    m_onLanguagesChanged = std::move(callback);
    Q_EMIT onLanguagesChangedChanged();
}

void OverlayBatchTranslator::setOnTranslated(std::function<void()> callback)
{
    m_onTranslated = std::move(callback);
    Q_EMIT onTranslatedChanged();
}

// A batch starts even if the texts are the same as before. Without detection the current pair
// stays.
void OverlayBatchTranslator::setInput(const QStringList &texts, bool detectSource)
{
    setInputTexts(texts);
    if (detectSource) {
        // Detection sees all texts joined, so the batch gets one source language. Simplified
        // Chinese goes to English and everything else to Simplified Chinese. The setters are used
        // directly, because setLanguages() would call the languages callback and start a batch of
        // its own.
        setSource(translationlanguage::detect(texts.join(QLatin1Char('\n'))));
        setTarget(m_source == TranslationLanguageOption::zhHans ? TranslationLanguageOption::english : TranslationLanguageOption::zhHans);
    }
    start();
}

void OverlayBatchTranslator::setBlocks(const QList<OverlayTranslationBlock> &blocks)
{
    // Comes first, since cancel() clears the output that is set below. No blocks give an empty
    // list as output, which is not the same as no output.
    cancel();
    QStringList sources, translations;
    for (const OverlayTranslationBlock &block : blocks) {
        sources.append(block.sourceText());
        translations.append(block.translatedText());
    }
    setInputTexts(sources);
    setOutput(translations);
}

void OverlayBatchTranslator::cancel()
{
    if (m_task) {
        // The task may be the one delivering right now (a callback that
        // restarts the translator): stop it at once, free it from the event loop.
        m_task->cancel();
        // Moving the task out leaves m_task empty for the next batch. The application is the
        // context, so the release does not depend on this translator still existing.
        QTimer::singleShot(0, QCoreApplication::instance(), [task = std::shared_ptr<platform::TranslationTask>(std::move(m_task))] {});
    }
    // With no active id, an answer that still arrives is refused by finish().
    setActiveID(std::nullopt);
    setTranslating(false);
    setError(std::nullopt);
    setOutput(std::nullopt);
}

// Sets the id and the busy state before run(), so an answer finds its batch registered. An empty
// input also passes through here and ends with an empty list.
void OverlayBatchTranslator::start()
{
    cancel();
    const Batch batch { QUuid::createUuid(), m_input, toRaw(m_source), toRaw(m_target) };
    setActiveID(batch.id);
    setTranslating(true);
    run(batch);
}

void OverlayBatchTranslator::setLanguages(TranslationLanguageOption source, TranslationLanguageOption target)
{
    if (source == m_source && target == m_target)
        return;
    setSource(source);
    setTarget(target);
    // The owner hears of the new pair before the batch for it starts.
    if (m_onLanguagesChanged)
        m_onLanguagesChanged();
    start();
}

void OverlayBatchTranslator::run(const Batch &batch)
{
    m_task = translate(batch, *m_session, [this, id = batch.id](Result result) { finish(id, result); });
}

void OverlayBatchTranslator::finish(const QUuid &batchID, const Result &result)
{
    // Clearing the id below also means that a second answer for the same batch is ignored.
    if (!m_activeID || *m_activeID != batchID)
        return;
    setActiveID(std::nullopt);
    // The busy state ends before the output or error is set, so listeners of those signals see an
    // idle translator.
    setTranslating(false);
    // The task that delivered this result is done; it goes when the next batch starts.
    if (const auto *failure = std::get_if<TranslationError>(&result)) {
        if (!failure->detail().isEmpty())
            qCWarning(lcTranslation) << "Translation failed:" << failure->detail();
        setError(message(*failure));
        return;
    }
    setOutput(std::get<QStringList>(result));
    // Runs last, when all state is settled, because the callback may start another batch. A
    // failure returns earlier and does not call it.
    if (m_onTranslated)
        m_onTranslated();
}

// The prefixes are matched with case and at the very start: a sentence that merely contains a link
// is sent.
bool OverlayBatchTranslator::needsTranslation(const QString &text)
{
    static const std::array<QLatin1String, 5> skippedPrefixes
        = { QLatin1String("https://"), QLatin1String("http://"), QLatin1String("postgres://"), QLatin1String("/Users/"), QLatin1String("/home/") };
    for (const QLatin1String prefix : skippedPrefixes) {
        if (text.startsWith(prefix, Qt::CaseSensitive))
            return false;
    }
    return hasLetter(text);
}

std::unique_ptr<platform::TranslationTask> OverlayBatchTranslator::translate(
    const Batch &batch, platform::TranslationSession &session, std::function<void(Result)> done)
{
    QList<platform::TranslationRequest> requests;
    for (qsizetype i = 0; i < batch.texts.size(); ++i) {
        // The identifier is the text's index in the batch. For "Hello", "42", "World" the requests
        // carry "0" and "2", and "42" keeps its place without being sent.
        if (needsTranslation(batch.texts[i]))
            requests.append({ batch.texts[i], QString::number(i) });
    }
    if (requests.isEmpty())
        return std::make_unique<ImmediateTask>(std::move(done), batch.texts);

    return session.translate(batch.source, batch.target, requests, [texts = batch.texts, requests, done = std::move(done)](platform::TranslationResult answer) {
        if (const auto *failure = std::get_if<TranslationError>(&answer)) {
            done(*failure);
            return;
        }
        const auto &responses = std::get<QList<platform::TranslationResponse>>(answer);
        const TranslationError corrupt(TranslationErrorCode::corruptResponse);
        // Equal counts, together with identifiers that may be used once, ensure that each request
        // has exactly one response. Their order does not matter.
        if (responses.size() != requests.size()) {
            done(corrupt);
            return;
        }
        QSet<QString> open;
        for (const platform::TranslationRequest &request : requests)
            open.insert(request.clientIdentifier);
        QStringList result = texts;
        for (const platform::TranslationResponse &response : responses) {
            bool numeric = false;
            const int position = response.clientIdentifier.toInt(&numeric, 10);
            // Removing the identifier from the open set rejects both unknown and repeated ones, so
            // position is an index that was handed out above. One bad response fails the whole
            // batch; no partial list is delivered.
            if (response.clientIdentifier.isEmpty() || !open.remove(response.clientIdentifier) || !numeric) {
                done(corrupt);
                return;
            }
            result[position] = response.targetText;
        }
        done(result);
    });
}

// The technical detail reaches the user only for a missing installation; finish() logs it for the
// rest as well. The plain failure leaves the switch for the general message.
QString OverlayBatchTranslator::message(const TranslationError &error)
{
    switch (error.code()) {
    case TranslationErrorCode::unsupportedLanguagePairing:
        return qtTrId("image.translate.unsupported_pair");
    case TranslationErrorCode::notInstalled:
        return qtTrId("image.translate.not_installed").arg(error.detail());
    case TranslationErrorCode::corruptResponse:
        return localizedString("file.error.read_corrupt");
    case TranslationErrorCode::failed:
        break;
    }
    return qtTrId("image.translate.failed");
}

// Like the setters below, stores the value before it signals and stays silent when nothing
// changed, so a slot reads the new state.
void OverlayBatchTranslator::setSource(TranslationLanguageOption value)
{
    if (m_source == value)
        return;
    m_source = value;
    Q_EMIT sourceChanged();
}

void OverlayBatchTranslator::setTarget(TranslationLanguageOption value)
{
    if (m_target == value)
        return;
    m_target = value;
    Q_EMIT targetChanged();
}

void OverlayBatchTranslator::setInputTexts(const QStringList &texts)
{
    if (m_input == texts)
        return;
    m_input = texts;
    Q_EMIT inputChanged();
}

void OverlayBatchTranslator::setOutput(const std::optional<QStringList> &value)
{
    if (m_output == value)
        return;
    m_output = value;
    Q_EMIT outputChanged();
}

void OverlayBatchTranslator::setError(const std::optional<QString> &value)
{
    if (m_error == value)
        return;
    m_error = value;
    Q_EMIT errorChanged();
}

void OverlayBatchTranslator::setTranslating(bool value)
{
    if (m_isTranslating == value)
        return;
    m_isTranslating = value;
    Q_EMIT isTranslatingChanged();
}

void OverlayBatchTranslator::setActiveID(const std::optional<QUuid> &value)
{
    if (m_activeID == value)
        return;
    m_activeID = value;
    Q_EMIT activeIDChanged();
}

} // namespace tolvane
