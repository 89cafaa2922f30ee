#pragma once

#include <QImage>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

namespace tolvane::platform::vision {

// A failed recognition request. Code 1 means the request was cancelled.
class VisionRequestError : public std::exception
{
public:
    static constexpr int requestCancelled = 1;
    static constexpr int internalError = 9;
    static constexpr int unsupportedLanguage = 15;

    VisionRequestError(int code, QString message) : m_code(code), m_message(std::move(message)), m_what(m_message.toUtf8()) { }

    int code() const noexcept { return m_code; }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_code;
    QString m_message;
    QByteArray m_what;
};

// One analysis of an image. perform() blocks; cancel() may be called from any
// thread while it runs and makes it fail with requestCancelled.
class Request
{
public:
    virtual ~Request() = default;
    virtual void perform(const QImage &image) = 0;
    virtual void cancel() = 0;
};

// Performs the requests in order on one upright image; the first failure ends
// the run and is thrown.
void performRequests(const std::vector<std::shared_ptr<Request>> &requests, const QImage &image);

} // namespace tolvane::platform::vision
