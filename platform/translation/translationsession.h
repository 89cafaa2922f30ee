#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace tolvane::platform {

// Whether a language pair can be translated on this machine: installed (its
// data is there), supported (the data exists as a package that is not
// installed) or unsupported.
enum class LanguageAvailabilityStatus { installed, supported, unsupported };

// One text to translate; the client identifier comes back with its translation.
struct TranslationRequest
{
    QString sourceText;
    QString clientIdentifier;
};

struct TranslationResponse
{
    QString clientIdentifier;
    QString targetText;
};

enum class TranslationErrorCode {
    // The pair cannot be translated here at all.
    unsupportedLanguagePairing,
    // The pair needs packages that are not installed; detail lists them.
    notInstalled,
    // The translator failed or could not start; detail says why, for logs.
    failed,
    // The translator's output could not be split back into the requests.
    corruptResponse,
};

class TranslationError : public std::exception
{
public:
    explicit TranslationError(TranslationErrorCode code, QString detail = {}) : m_code(code), m_detail(std::move(detail)), m_what(m_detail.toUtf8()) { }

    TranslationErrorCode code() const noexcept { return m_code; }
    const QString &detail() const noexcept { return m_detail; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    TranslationErrorCode m_code;
    QString m_detail;
    QByteArray m_what;
};

using TranslationResult = std::variant<QList<TranslationResponse>, TranslationError>;

// A running translation. Cancelling or destroying it stops its work; its
// result is then never delivered.
class TranslationTask
{
public:
    virtual ~TranslationTask() = default;
    virtual void cancel() = 0;
};

// Translates between languages named by BCP 47 tags ("en", "es", "zh-Hans").
// GUI thread: results arrive through the event loop, never inside translate().
class TranslationSession
{
public:
    virtual ~TranslationSession() = default;

    virtual LanguageAvailabilityStatus status(const QString &source, const QString &target) const = 0;

    // Translates all requests in one batch; done runs once with the responses
    // (in any order) or the error, unless the task is cancelled first.
    virtual std::unique_ptr<TranslationTask> translate(
        const QString &source, const QString &target, const QList<TranslationRequest> &requests, std::function<void(TranslationResult)> done)
        = 0;

    // The machine's translator (Apertium).
    static std::shared_ptr<TranslationSession> system();
};

} // namespace tolvane::platform
