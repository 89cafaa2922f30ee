/*
 * Reads and writes Thunar's properties by starting one program per property and going on in its
 * callback, so no method waits. A refresh starts three reads and judges them together once the
 * last has answered. An apply reads the old values, writes one property after the other, and ends
 * in a new refresh or in putting the written values back. Callbacks share their data through
 * shared pointers and watch the object through a QPointer, so it may be deleted while programs
 * still run.
 */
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
    // Has no parent: the process deletes itself in whichever handler below ends it, so it does not
    // depend on the runner staying alive.
    auto *process = new QProcess;
    if (m_environment)
        process->setProcessEnvironment(*m_environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // Shared by both handlers. Whichever reports first empties it through std::exchange, so done
    // cannot run twice.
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
        // After a failed start QProcess emits no finished(), so this handler must report. A crash
        // emits both signals and is left to finished(), where the exit status makes ok false.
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
    // Marks this round of reads. A later refresh() or apply() raises the member, and answers
    // carrying the older number are then discarded.
    const int generation = ++m_generation;
    auto reading = std::make_shared<Reading>();
    auto left = std::make_shared<int>(3);
    // A flag, not a count of reads: when refreshes overlap, only the newest reaches finishRead(),
    // which clears it once.
    m_pending = 1;
    QPointer<ThunarViewSettings> self(this);
    const auto read = [&](const QString &property, std::optional<QString> Reading::*field) {
        m_runner->run({ QStringLiteral("--channel"), channel, QStringLiteral("--property"), property },
            [self, generation, reading, left, field](const XfconfRunner::Result &result) {
                // A property not set reads as a failure: it holds no value.
                if (result.ok)
                    (*reading).*field = result.output;
                // Counts down before the other tests, as failed and outdated reads must count too.
                // The answers may come in any order.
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
    // With "void" as default and "ThunarDetailsView" as last view this is true; with another view
    // as default it is false whatever the last view was. A property without a value never equals
    // listView.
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
    // Reads under way are dropped: the read after the writes replaces them.
    ++m_generation;
    // The dropped reads will not reach finishRead(), so without this isBusy() would stay true if
    // the apply fails and no new refresh follows.
    m_pending = 0;
    auto writes = std::make_shared<std::vector<Write>>(std::vector<Write> {
        { defaultViewProperty, QStringLiteral("string"), listView, std::nullopt },
        { fullPathProperty, QStringLiteral("bool"), QStringLiteral("true"), std::nullopt },
    });
    // The values as they are now, to put back should a later write fail.
    auto left = std::make_shared<std::size_t>(writes->size());
    QPointer<ThunarViewSettings> self(this);
    for (std::size_t index = 0; index < writes->size(); ++index) {
        m_runner->run({ QStringLiteral("--channel"), channel, QStringLiteral("--property"), (*writes)[index].property },
            [self, writes, left, index](const XfconfRunner::Result &result) {
                // A property not set reads as a failure: putting it back resets it.
                if (result.ok)
                    (*writes)[index].before = result.output;
                // The first write waits for both old values; starting sooner could record a new
                // value as the one to restore.
                if (--*left == 0 && self)
                    self->writeFrom(writes, 0);
            });
    }
}

void ThunarViewSettings::writeFrom(std::shared_ptr<std::vector<Write>> writes, std::size_t next)
{
    if (next == writes->size()) {
        // refresh() sets m_pending before it returns, so isBusy() stays true for callers across
        // the handover. changed() comes from finishRead().
        m_applying = false;
        refresh();
        return;
    }
    const Write &write = (*writes)[next];
    QPointer<ThunarViewSettings> self(this);
    // Typed and created, so that a property never set before is written too.
    m_runner->run({ QStringLiteral("--channel"), channel, QStringLiteral("--property"), write.property, QStringLiteral("--create"),
                      QStringLiteral("--type"), write.type, QStringLiteral("--set"), write.value },
        [self, writes, next](const XfconfRunner::Result &result) {
            if (!self)
                return;
            // The failed index is passed as an exclusive end: if the second write (index 1) fails,
            // end is 1 and only the default view at index 0 is put back.
            if (result.ok)
                self->writeFrom(writes, next + 1);
            else
                self->restoreBefore(writes, next);
        });
}

void ThunarViewSettings::restoreBefore(std::shared_ptr<std::vector<Write>> writes, std::size_t end)
{
    auto left = std::make_shared<std::size_t>(end);
    auto allRestored = std::make_shared<bool>(true);
    // With nothing to put back no callback would run, so the apply has to be finished here or
    // m_applying would stay set.
    if (end == 0) {
        finishApply(Error::writeFailed);
        return;
    }
    QPointer<ThunarViewSettings> self(this);
    for (std::size_t index = 0; index < end; ++index) {
        const Write &write = (*writes)[index];
        QStringList arguments { QStringLiteral("--channel"), channel, QStringLiteral("--property"), write.property };
        if (write.before)
            arguments << QStringLiteral("--create") << QStringLiteral("--type") << write.type << QStringLiteral("--set") << *write.before;
        else
            arguments << QStringLiteral("--reset");
        m_runner->run(arguments, [self, left, allRestored](const XfconfRunner::Result &result) {
            if (!result.ok)
                *allRestored = false;
            if (--*left == 0 && self)
                self->finishApply(*allRestored ? Error::writeFailed : Error::restoreFailed);
        });
    }
}

void ThunarViewSettings::finishApply(Error error)
{
    m_applying = false;
    m_error = error;
    Q_EMIT changed();
}

} // namespace tolvane::platform
