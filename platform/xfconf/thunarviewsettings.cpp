#include "platform/xfconf/thunarviewsettings.h"

#include <QPointer>
#include <QProcess>

namespace tolvane::platform {

ProcessXfconfRunner::ProcessXfconfRunner(QString program, std::optional<QProcessEnvironment> environment)
    : m_program(std::move(program))
    , m_environment(std::move(environment))
{
}

void ProcessXfconfRunner::run(const QStringList &arguments, std::function<void(const Result &)> done)
{
    auto *process = new QProcess;
    if (m_environment)
        process->setProcessEnvironment(*m_environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    auto finish = std::make_shared<std::function<void(const Result &)>>(std::move(done));
    QObject::connect(process, &QProcess::finished, process, [process, finish](int code, QProcess::ExitStatus status) {
        Result result;
        result.ok = status == QProcess::NormalExit && code == 0;
        result.output = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        process->deleteLater();
        if (*finish)
            std::exchange(*finish, nullptr)(result);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, finish](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        if (*finish)
            std::exchange(*finish, nullptr)(Result {});
    });
    process->start(m_program, arguments);
}

ThunarViewSettings::ThunarViewSettings(std::shared_ptr<XfconfRunner> runner, QObject *parent)
    : QObject(parent)
    , m_runner(std::move(runner))
{
}

void ThunarViewSettings::refresh()
{
    const int generation = ++m_generation;
    auto reading = std::make_shared<Reading>();
    auto left = std::make_shared<int>(3);
    m_pending = 1;
    QPointer<ThunarViewSettings> self(this);
    const auto read = [&](const QString &property, std::optional<QString> Reading::*field) {
        m_runner->run({ QStringLiteral("--channel"), channel, QStringLiteral("--property"), property },
            [self, generation, reading, left, field](const XfconfRunner::Result &result) {
                // A property not set reads as a failure: it holds no value.
                if (result.ok)
                    (*reading).*field = result.output;
                if (--*left == 0 && self && self->m_generation == generation)
                    self->finishRead(*reading);
            });
    };
    read(defaultViewProperty, &Reading::defaultView);
    read(lastViewProperty, &Reading::lastView);
    read(fullPathProperty, &Reading::fullPath);
}

void ThunarViewSettings::finishRead(const Reading &reading)
{
    m_pending = 0;
    // Thunar opens new windows in the default view, or in the last one when the default is "void".
    const bool defaultUnset = !reading.defaultView || reading.defaultView->isEmpty() || *reading.defaultView == QLatin1String("void");
    const bool list = defaultUnset ? reading.lastView == listView : reading.defaultView == listView;
    const bool fullPath = reading.fullPath && reading.fullPath->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    m_isSet = list && fullPath;
    Q_EMIT changed();
}

void ThunarViewSettings::apply()
{
    if (m_applying)
        return;
    m_applying = true;
    m_error = Error::none;
    ++m_generation;
    QPointer<ThunarViewSettings> self(this);
    const QStringList view { QStringLiteral("--channel"), channel, QStringLiteral("--property"), defaultViewProperty, QStringLiteral("--create"),
        QStringLiteral("--type"), QStringLiteral("string"), QStringLiteral("--set"), listView };
    const QStringList fullPath { QStringLiteral("--channel"), channel, QStringLiteral("--property"), fullPathProperty, QStringLiteral("--create"),
        QStringLiteral("--type"), QStringLiteral("bool"), QStringLiteral("--set"), QStringLiteral("true") };
    const auto failed = [self] {
        if (!self)
            return;
        self->m_applying = false;
        self->m_error = Error::writeFailed;
        Q_EMIT self->changed();
    };
    m_runner->run(view, [self, fullPath, failed](const XfconfRunner::Result &result) {
        if (!self)
            return;
        if (!result.ok) {
            failed();
            return;
        }
        self->m_runner->run(fullPath, [self, failed](const XfconfRunner::Result &result) {
            if (!self)
                return;
            if (!result.ok) {
                failed();
                return;
            }
            self->m_applying = false;
            self->refresh();
        });
    });
}

} // namespace tolvane::platform
