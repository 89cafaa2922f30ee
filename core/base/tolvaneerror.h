#pragma once

#include "core/base/localization.h"

#include <QString>

#include <exception>

namespace tolvane {

// Base of every error the framework throws. It carries a localisation key and
// an optional detail line; description() is the text shown to the user, in the
// wording of the running executable.
class TolvaneError : public std::exception
{
public:
    explicit TolvaneError(QString key, QString detail = {})
        : m_key(std::move(key))
        , m_detail(std::move(detail))
        , m_what(m_key.toUtf8())
    {
    }

    const QString &key() const noexcept { return m_key; }
    const QString &detail() const noexcept { return m_detail; }

    virtual QString description() const { return localizedMessage(m_key, m_detail); }

    // The key, for logs; never shown to users.
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_key;
    QString m_detail;
    QByteArray m_what;
};

} // namespace tolvane
