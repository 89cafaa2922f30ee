/*
 * Translates batches of texts by running Apertium processes one after another. A session maps a
 * language pair to one or two stages and checks that their packages are present. It then creates a
 * task that joins all texts into one input, with a numbered marker before each. The output of one
 * stage is the input of the next, and only the last output is cut at the markers into responses.
 * The task's current process pointer tells live signals from stale ones, and its callback is
 * emptied on delivery or cancellation.
 */
#include "platform/translation/apertiumtranslationsession.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <signal.h>
#include <unistd.h>

namespace tolvane::platform {

namespace {

using Stage = ApertiumTranslationSession::Stage;

// One package serves both directions of a pair, so two packages cover all four stages. The mode is
// also the base name of the file that missingPackages() looks for.
const Stage engSpa { QStringLiteral("eng-spa"), QStringLiteral("apertium-eng-spa") };
const Stage spaEng { QStringLiteral("spa-eng"), QStringLiteral("apertium-eng-spa") };
const Stage frEs { QStringLiteral("fr-es"), QStringLiteral("apertium-fr-es") };
const Stage esFr { QStringLiteral("es-fr"), QStringLiteral("apertium-fr-es") };

QString markerLine(quint64 key, qsizetype index)
{
    // Key 1234567890 and index 2 give <<<1234567890-2>>>. The pattern in split() must match this
    // form.
    return QStringLiteral("<<<%1-%2>>>").arg(key).arg(index);
}

// Kills a stage's process group (the program is a shell pipeline) and lets
// the process object go once it has been reaped.
void abandon(QProcess *process)
{
    // Comes first so that the kill below cannot call back into a task that has let the process go
    // or is being destroyed.
    process->disconnect();
    if (process->state() != QProcess::NotRunning) {
        const qint64 pid = process->processId();
        // A negative pid addresses the whole group, so the commands of the pipeline die with their
        // shell. The check above matters because a pid of 0 would signal the application's own
        // group.
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        // Still needed after the group signal, which finds no group if the child has not yet
        // reached its setpgid call.
        process->kill();
    } else {
        process->deleteLater();
    }
}

class ApertiumTask final : public QObject, public TranslationTask
{
public:
    ApertiumTask(QString program, QList<Stage> stages, QList<TranslationRequest> requests, std::function<void(TranslationResult)> done)
        : m_program(std::move(program))
        , m_stages(std::move(stages))
        , m_requests(std::move(requests))
        , m_done(std::move(done))
        , m_key(QRandomGenerator::global()->bounded(quint64(1'000'000'000), quint64(9'999'999'999)))
    { }

    ~ApertiumTask() override { cancel(); }

    void cancel() override
    {
        // Emptying the callback also silences a result already queued by deliverLater(). Calling
        // this twice is harmless, since both members are then null.
        m_done = nullptr;
        if (m_process) {
            abandon(m_process);
            m_process = nullptr;
        }
    }

    // Delivers a result from the event loop, unless cancelled by then.
    void deliverLater(TranslationResult result)
    {
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)]() mutable { deliver(std::move(result)); }, Qt::QueuedConnection);
    }

    // Two requests "Hello" and "Bye" become marker 0, "Hello", marker 1, "Bye", each followed by a
    // blank line so that the markers stand as paragraphs of their own.
    void begin()
    {
        QString input;
        for (qsizetype i = 0; i < m_requests.size(); ++i)
            input += markerLine(m_key, i) + QLatin1String("\n\n") + m_requests[i].sourceText + QLatin1String("\n\n");
        runStage(0, input.toUtf8());
    }

private:
    void runStage(qsizetype index, const QByteArray &input)
    {
        // Has no parent on purpose: a killed process object must outlive the task until the
        // process has been reaped.
        auto *process = new QProcess;
        m_process = process;
        // Runs in the child before the program starts and makes it the leader of a new process
        // group, which abandon() relies on.
        process->setChildProcessModifier([] { ::setpgid(0, 0); });
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
            // Other errors are left to the finished handler; a program that never started does not
            // emit finished, so it has to be handled here.
            if (error != QProcess::FailedToStart || process != m_process)
                return;
            const QString message = process->errorString();
            abandon(process);
            m_process = nullptr;
            deliver(TranslationError(TranslationErrorCode::failed, message));
        });
        connect(process, &QProcess::finished, this, [this, process, index](int exitCode, QProcess::ExitStatus exitStatus) {
            if (process != m_process)
                return;
            const QByteArray output = process->readAllStandardOutput();
            const QByteArray diagnostics = process->readAllStandardError();
            process->deleteLater();
            // Cleared before the next stage or the callback runs, so that neither meets a pointer
            // to a finished process.
            m_process = nullptr;
            if (exitStatus != QProcess::NormalExit || exitCode != 0) {
                const QString detail = QStringLiteral("%1 %2 exited with %3: %4")
                                           .arg(m_program, m_stages[index].mode)
                                           .arg(exitStatus == QProcess::NormalExit ? exitCode : -1)
                                           .arg(QString::fromUtf8(diagnostics).trimmed().section(QLatin1Char('\n'), 0, 0));
                deliver(TranslationError(TranslationErrorCode::failed, detail));
                return;
            }
            // For English to French, stage 0 yields Spanish with the markers still in it, and
            // stage 1 takes those bytes as they are.
            if (index + 1 < m_stages.size())
                runStage(index + 1, output);
            else
                deliver(split(QString::fromUtf8(output)));
        });
        process->start(m_program, { QStringLiteral("-u"), QStringLiteral("-f"), QStringLiteral("txt"), m_stages[index].mode });
        if (process != m_process)
            return; // failed to start
        process->write(input);
        // The channel closes once the buffered input has been written; the end of input tells the
        // translator that no more text follows.
        process->closeWriteChannel();
    }

    // The translation of request i lies between marker i and marker i + 1;
    // the markers must come back complete and in order.
    TranslationResult split(const QString &output) const
    {
        // Multiline mode lets ^ and $ match at line ends, so a marker counts only when it has a
        // line to itself.
        const QRegularExpression marker(QStringLiteral("^<<<%1-(\\d+)>>>$").arg(m_key), QRegularExpression::MultilineOption);
        QList<TranslationResponse> responses;
        qsizetype previousEnd = -1;
        auto it = marker.globalMatch(output);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            // The number of responses so far is the index expected next. With two requests,
            // markers 0, 1 pass, while 0, 0 and 1, 0 are refused at once; a lone 0 fails the count
            // after the loop.
            if (match.captured(1) != QString::number(responses.size()) || responses.size() >= m_requests.size())
                return TranslationError(TranslationErrorCode::corruptResponse, QStringLiteral("marker %1 out of order").arg(match.captured(1)));
            // A text is complete only when the next marker is found, so each marker fills in the
            // response before its own. The last text runs to the end of the output and is set
            // after the loop.
            if (previousEnd >= 0)
                responses.last().targetText = output.mid(previousEnd, match.capturedStart() - previousEnd).trimmed();
            responses.append({ m_requests[responses.size()].clientIdentifier, {} });
            previousEnd = match.capturedEnd();
        }
        if (responses.size() != m_requests.size())
            return TranslationError(
                TranslationErrorCode::corruptResponse, QStringLiteral("%1 of %2 markers came back").arg(responses.size()).arg(m_requests.size()));
        if (previousEnd >= 0)
            responses.last().targetText = output.mid(previousEnd).trimmed();
        return responses;
    }

    void deliver(TranslationResult result)
    {
        // The callback is moved out before it is called, so it runs at most once and may destroy
        // the task; nothing here touches a member afterwards.
        if (auto done = std::exchange(m_done, nullptr))
            done(std::move(result));
    }

    QString m_program;
    QList<Stage> m_stages;
    QList<TranslationRequest> m_requests;
    std::function<void(TranslationResult)> m_done;
    quint64 m_key;
    QProcess *m_process = nullptr;
};

} // namespace

ApertiumTranslationSession::ApertiumTranslationSession(QString program, QString modesDirectory)
    : m_program(std::move(program)), m_modesDirectory(std::move(modesDirectory))
{ }

// Tags must match exactly: "en-US" is no pair here, nor is a language paired with itself.
std::optional<QList<Stage>> ApertiumTranslationSession::stages(const QString &source, const QString &target)
{
    const QString pair = source + QLatin1Char('>') + target;
    if (pair == QLatin1String("en>es"))
        return QList { engSpa };
    if (pair == QLatin1String("es>en"))
        return QList { spaEng };
    if (pair == QLatin1String("fr>es"))
        return QList { frEs };
    if (pair == QLatin1String("es>fr"))
        return QList { esFr };
    if (pair == QLatin1String("en>fr"))
        return QList { engSpa, esFr };
    if (pair == QLatin1String("fr>en"))
        return QList { frEs, spaEng };
    return std::nullopt;
}

// The list is also empty for an unsupported pair, so callers must ask stages() first to tell that
// from a pair with everything installed.
QStringList ApertiumTranslationSession::missingPackages(const QString &source, const QString &target) const
{
    QStringList missing;
    const std::optional<QList<Stage>> pairStages = stages(source, target);
    if (!pairStages)
        return missing;
    // An absolute program path is checked as a file, while a bare name is looked up in PATH.
    const bool absolute = QFileInfo(m_program).isAbsolute();
    if (absolute ? !QFileInfo(m_program).isExecutable() : QStandardPaths::findExecutable(m_program).isEmpty())
        missing.append(QStringLiteral("apertium"));
    for (const Stage &stage : *pairStages) {
        if (!QFileInfo::exists(QDir(m_modesDirectory).filePath(stage.mode + QLatin1String(".mode"))) && !missing.contains(stage.package))
            missing.append(stage.package);
    }
    return missing;
}

LanguageAvailabilityStatus ApertiumTranslationSession::status(const QString &source, const QString &target) const
{
    if (!stages(source, target))
        return LanguageAvailabilityStatus::unsupported;
    return missingPackages(source, target).isEmpty() ? LanguageAvailabilityStatus::installed : LanguageAvailabilityStatus::supported;
}

std::unique_ptr<TranslationTask> ApertiumTranslationSession::translate(
    const QString &source, const QString &target, const QList<TranslationRequest> &requests, std::function<void(TranslationResult)> done)
{
    const std::optional<QList<Stage>> pairStages = stages(source, target);
    // The task is created before the checks because even an immediate failure needs one to deliver
    // it and to let the caller cancel it. It copies the program name and stages, so it does not
    // depend on the session afterwards.
    auto task = std::make_unique<ApertiumTask>(m_program, pairStages.value_or(QList<Stage> {}), requests, std::move(done));
    if (!pairStages) {
        task->deliverLater(TranslationError(TranslationErrorCode::unsupportedLanguagePairing));
        return task;
    }
    // A pair whose packages are missing fails at once, naming them.
    if (const QStringList missing = missingPackages(source, target); !missing.isEmpty()) {
        task->deliverLater(TranslationError(TranslationErrorCode::notInstalled, missing.join(QLatin1Char(' '))));
        return task;
    }
    if (requests.isEmpty()) {
        task->deliverLater(QList<TranslationResponse> {});
        return task;
    }
    task->begin();
    return task;
}

std::shared_ptr<TranslationSession> TranslationSession::system()
{
    static const std::shared_ptr<TranslationSession> session = std::make_shared<ApertiumTranslationSession>();
    return session;
}

} // namespace tolvane::platform
