#pragma once

#include <QString>

#include <exception>

namespace tolvane::platform {

// Codes of the update framework's own error domain.
enum class UpdateErrorCode {
    feedCorrupt = 1000,
    noUpdateFound = 1001,
    feedUnreadable = 1002,
    installLocationUnsupported = 1003,
    installLocationReadOnly = 1005,
    downloadFailed = 2001,
    extractFailed = 3000,
    signatureFailed = 3001,
    validationFailed = 3002,
    relaunchFailed = 4004,
    installFailed = 4005,
    installationCancelled = 4007,
    installLocationNotWritable = 4008,
    installLocationTranslocated = 4012,
};

// QNetworkReply::TimeoutError, the network code of a feed or download that timed out.
inline constexpr int networkTimedOutCode = 4;

// Errors come from the framework itself or from the network layer (Qt's
// QNetworkReply::NetworkError codes, with timeouts reported as timedOut).
enum class UpdateErrorDomain { framework, network };

// A failed step of an update cycle. key is the localisation key of the text
// shown; detail names the failed check, for logs.
class UpdateError : public std::exception
{
public:
    UpdateError(UpdateErrorCode code, QString key, QString detail = {})
        : UpdateError(UpdateErrorDomain::framework, static_cast<int>(code), std::move(key), std::move(detail))
    {
    }
    UpdateError(UpdateErrorDomain domain, int code, QString key, QString detail = {})
        : m_domain(domain)
        , m_code(code)
        , m_key(std::move(key))
        , m_detail(std::move(detail))
        , m_what(m_key.toUtf8())
    {
    }

    UpdateErrorDomain domain() const noexcept { return m_domain; }
    int code() const noexcept { return m_code; }
    bool is(UpdateErrorCode code) const noexcept
    {
        return m_domain == UpdateErrorDomain::framework && m_code == static_cast<int>(code);
    }
    const QString &key() const noexcept { return m_key; }
    const QString &detail() const noexcept { return m_detail; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    UpdateErrorDomain m_domain;
    int m_code;
    QString m_key;
    QString m_detail;
    QByteArray m_what;
};

} // namespace tolvane::platform
