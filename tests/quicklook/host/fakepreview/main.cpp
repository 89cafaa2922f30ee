// Stands in for BrevixQuickLook under the preview host: started as
// "--preview-fd N [--transient-for W] FILE", it runs the tab-separated commands
// that FILE holds, one per line, and writes what it sees to its standard error
// (which the host passes on) as "fake-preview\tFILE-NAME\t...", "opened" first
// once it has read FILE. It ends when the host closes the channel, or at "exit".
#include "core/ipc/quicklookbridge.h"
#include "core/ipc/sharedappearancestore.h"
#include "core/ipc/trustedsenders.h"
#include "core/markdown/localimageschemehandler.h"
#include "platform/dbus/relayframe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <QUrlQuery>

#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tolvane;

namespace {

QString g_tag;
int g_fd = -1;

// One write per line, so that lines of several previews never mix.
void logLine(const QString &line)
{
    const QByteArray bytes = (QStringLiteral("fake-preview\t") + g_tag + QLatin1Char('\t') + line + QLatin1Char('\n')).toUtf8();
    (void)!::write(STDERR_FILENO, bytes.constData(), size_t(bytes.size()));
}

// Logs what the extension's local image handler answers for one image.
class LoggedImageTask : public LocalImageTask
{
public:
    explicit LoggedImageTask(const QString &path)
    {
        m_url.setScheme(QString::fromLatin1(LocalImageSchemeHandler::scheme()));
        m_url.setHost(QStringLiteral("image"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("path"), path);
        m_url.setQuery(query);
    }
    QUrl requestUrl() const override { return m_url; }
    void reply(const QByteArray &, const QByteArray &bytes) override
    {
        logLine(QStringLiteral("image\t") + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    void fail(FileErrorCode) override { logLine(QStringLiteral("image\tfailed")); }

private:
    QUrl m_url;
};

// The folders a preview can write, by name.
QList<std::pair<QString, QString>> writableFolders()
{
    return {
        { QStringLiteral("config"), qEnvironmentVariable("XDG_CONFIG_HOME") },
        { QStringLiteral("cache"), qEnvironmentVariable("XDG_CACHE_HOME") },
        { QStringLiteral("data"), qEnvironmentVariable("XDG_DATA_HOME") },
        { QStringLiteral("home"), qEnvironmentVariable("HOME") },
        { QStringLiteral("runtime"), qEnvironmentVariable("XDG_RUNTIME_DIR") },
        { QStringLiteral("tmp"), QStringLiteral("/tmp") },
        { QStringLiteral("shm"), QStringLiteral("/dev/shm") },
        // Read-only: the application keeps the reading appearance there.
        { QStringLiteral("group"), QuickLookBridge::shared().imageCacheDirectory().value_or(QString()).section(QLatin1Char('/'), 0, -2) },
    };
}

// Writes a file into every folder it can, as a hostile preview leaves them for the next.
void plant()
{
    for (const auto &[name, folder] : writableFolders()) {
        const QString path = folder + QStringLiteral("/fontconfig/fonts.conf");
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        const bool written = !folder.isEmpty() && file.open(QIODevice::WriteOnly) && file.write("<fontconfig/>") > 0;
        logLine(QStringLiteral("plant\t") + name + QLatin1Char('\t') + (written ? QStringLiteral("written") : QStringLiteral("failed")));
    }
}

void look()
{
    for (const auto &[name, folder] : writableFolders()) {
        const bool present = !folder.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/fontconfig/fonts.conf"));
        logLine(QStringLiteral("look\t") + name + QLatin1Char('\t') + (present ? QStringLiteral("present") : QStringLiteral("absent")));
    }
}

// Takes memory, tasks or file space without end; what the host does about it is what shows.
[[noreturn]] void allocateForever()
{
    constexpr size_t chunk = size_t(64) << 20;
    for (;;) {
        if (void *block = std::malloc(chunk))
            std::memset(block, 1, chunk);
        else
            ::usleep(10000);
    }
}

[[noreturn]] void forkForever()
{
    for (;;) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (;;)
                ::pause();
        }
        if (pid < 0)
            ::usleep(10000);
    }
}

[[noreturn]] void fillForever()
{
    QFile file(qEnvironmentVariable("HOME") + QStringLiteral("/fill"));
    const QByteArray block(1 << 20, 'x');
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (;;) {
        if (!opened || file.write(block) < 0)
            ::usleep(10000);
    }
}

void sendRaw(const QByteArray &bytes)
{
    ::send(g_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
}

void run(const QStringList &fields)
{
    const QString &verb = fields.constFirst();
    if (verb == QLatin1String("handoff") && fields.size() == 2) {
        if (const auto payload = QuickLookHandoffPayload::fromJson(fields[1].toUtf8()))
            QuickLookBridge::shared().sendHandoff(*payload);
    } else if (verb == QLatin1String("post") && fields.size() == 3) {
        platform::sendRelayFrame(g_fd, platform::RelayFrame::notification(fields[1], fields[2]));
    } else if (verb == QLatin1String("raw") && fields.size() == 2) {
        sendRaw(fields[1].toUtf8());
    } else if (verb == QLatin1String("oversized")) {
        sendRaw(platform::RelayFrame::notification(QuickLookBridge::handoffNotification(), QString(platform::RelayFrame::maxSize, QLatin1Char('x'))).encoded());
    } else if (verb == QLatin1String("done")) {
        relayPreviewDone(true);
    } else if (verb == QLatin1String("fetch") && fields.size() == 2) {
        QuickLookBridge::shared().fetchImageDataViaHost(fields[1], [](std::optional<QByteArray> bytes) {
            logLine(QStringLiteral("fetched\t") + (bytes ? QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex()) : QStringLiteral("none")));
        });
    } else if (verb == QLatin1String("listen-appearance")) {
        SharedAppearanceStore::shared().addObserver([](const SharedAppearance &appearance) {
            logLine(QStringLiteral("appearance\t") + appearance.canvasTheme + QLatin1Char(':') + QString::number(appearance.fontSize));
        });
    } else if (verb == QLatin1String("save-appearance") && fields.size() == 3) {
        SharedAppearanceStore::shared().save({ fields[1], fields[2].toInt(), 0 });
    } else if (verb == QLatin1String("args")) {
        logLine(QStringLiteral("args\t") + QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
    } else if (verb == QLatin1String("image") && fields.size() == 2) {
        static LocalImageSchemeHandler *const handler = new LocalImageSchemeHandler(qApp);
        handler->start(std::make_shared<LoggedImageTask>(fields[1]));
    } else if (verb == QLatin1String("exit") && fields.size() == 2) {
        ::_exit(fields[1].toInt());
    } else if (verb == QLatin1String("staged")) {
        const QDir cache(QuickLookBridge::shared().imageCacheDirectory().value_or(QString()));
        logLine(QStringLiteral("staged\t") + QString::number(cache.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size()));
    } else if (verb == QLatin1String("plant")) {
        plant();
    } else if (verb == QLatin1String("look")) {
        look();
    } else if (verb == QLatin1String("allocate")) {
        allocateForever();
    } else if (verb == QLatin1String("fork")) {
        forkForever();
    } else if (verb == QLatin1String("fill")) {
        fillForever();
    } else if (verb == QLatin1String("ready")) {
        logLine(QStringLiteral("ready"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4 || arguments[1] != QLatin1String("--preview-fd"))
        return 2;
    g_fd = arguments[2].toInt();
    const QString file = arguments.constLast();
    g_tag = QFileInfo(file).fileName();
    relayNotificationsThrough(g_fd, [] {
        logLine(QStringLiteral("closed"));
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly))
        return 3;
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    logLine(QStringLiteral("opened"));
    QMetaObject::invokeMethod(
        &app,
        [lines] {
            for (const QString &line : lines)
                run(line.split(QLatin1Char('\t')));
        },
        Qt::QueuedConnection);
    return app.exec();
}
