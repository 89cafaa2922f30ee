// A peer for the cross-process tests: plays the application or the extension
// (by the manifest it is built with) and takes one command per input line:
// raw posts, the appearance store, the hand-off host and sender, image fetches.
// TOLVANE_TEST_TRUSTED lists, colon-separated, the executables it accepts messages from.
#include "core/ipc/quicklookbridge.h"
#include "core/ipc/sharedappearancestore.h"
#include "core/ipc/trustedsenders.h"
#include "platform/dbus/distributednotificationcenter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

using namespace tolvane;

namespace {

std::mutex g_outputLock;

void emitLine(const QString &line)
{
    std::lock_guard lock(g_outputLock);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Every message this process sent before has reached the bus and been routed.
void syncWithBus()
{
    QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}

// Posts a signal with arbitrary arguments, as a hostile or broken sender could.
void postRaw(const QString &name, const QVariantList &arguments)
{
    const auto address = platform::DistributedNotificationCenter::signalAddress(name);
    if (!address)
        return;
    QDBusMessage message = QDBusMessage::createSignal(address->path, address->interface, address->member);
    message.setArguments(arguments);
    QDBusConnection::sessionBus().send(message);
}

QString describe(const SharedAppearance &appearance)
{
    return appearance.canvasTheme + QLatin1Char(':') + QString::number(appearance.fontSize);
}

void runCommand(const QStringList &fields)
{
    const QString &verb = fields.constFirst();
    if (verb == QLatin1String("post") && fields.size() == 3) {
        postRaw(fields[1], { fields[2] });
    } else if (verb == QLatin1String("post-int") && fields.size() == 3) {
        postRaw(fields[1], { fields[2].toInt() });
    } else if (verb == QLatin1String("post-two") && fields.size() == 4) {
        postRaw(fields[1], { fields[2], fields[3] });
    } else if (verb == QLatin1String("host")) {
        // "host\tNAME" reports hand-offs as "handoffNAME\t<json>", so that a test can tell the callbacks apart.
        const QString tag = QStringLiteral("handoff") + fields.value(1) + QLatin1Char('\t');
        QuickLookBridge::shared().startHostServer([tag](const QuickLookHandoffPayload &payload) { emitLine(tag + QString::fromUtf8(payload.toJson())); });
    } else if (verb == QLatin1String("handoff") && fields.size() == 2) {
        if (const auto payload = QuickLookHandoffPayload::fromJson(fields[1].toUtf8()))
            QuickLookBridge::shared().sendHandoff(*payload);
    } else if (verb == QLatin1String("fetch") && fields.size() == 2) {
        QuickLookBridge::shared().fetchImageDataViaHost(fields[1], [](std::optional<QByteArray> bytes) {
            emitLine(QStringLiteral("fetched\t")
                + (bytes ? QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex()) : QStringLiteral("none")));
        });
    } else if (verb == QLatin1String("save-appearance") && fields.size() == 3) {
        SharedAppearanceStore::shared().save({ fields[1], fields[2].toInt(), 0 });
    } else if (verb == QLatin1String("listen-appearance")) {
        SharedAppearanceStore::shared().addObserver(
            [](const SharedAppearance &appearance) { emitLine(QStringLiteral("appearance\t") + describe(appearance)); });
    } else if (verb == QLatin1String("load-appearance")) {
        emitLine(QStringLiteral("loaded\t") + describe(SharedAppearanceStore::shared().load()));
    } else {
        emitLine(QStringLiteral("unknown\t") + verb);
    }
    syncWithBus();
    emitLine(QStringLiteral("done\t") + verb);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setTrustedSenderExecutables(qEnvironmentVariable("TOLVANE_TEST_TRUSTED").split(QLatin1Char(':'), Qt::SkipEmptyParts));
    std::thread reader([] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QStringList fields = QString::fromStdString(line).split(QLatin1Char('\t'));
            QMetaObject::invokeMethod(
                qApp, [fields] { runCommand(fields); }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int result = app.exec();
    reader.join();
    return result;
}
