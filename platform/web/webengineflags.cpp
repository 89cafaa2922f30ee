#include "platform/web/webengineflags.h"

#include <algorithm>

namespace tolvane::platform {
namespace {

const char *const flagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";

bool isListSwitch(QStringView name)
{
    return name == u"--enable-features" || name == u"--disable-features" || name == u"--enable-blink-features" || name == u"--disable-blink-features";
}

QStringView nameOf(const QString &flag)
{
    const qsizetype equals = flag.indexOf(QLatin1Char('='));
    return equals < 0 ? QStringView(flag) : QStringView(flag).left(equals);
}

} // namespace

QString mergedWebEngineFlags(const QString &existing, const QStringList &flags)
{
    // The engine splits the variable at spaces.
    QStringList result = existing.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &flag : flags) {
        const QStringView name = nameOf(flag);
        const auto same = std::find_if(result.begin(), result.end(), [name](const QString &present) { return nameOf(present) == name; });
        if (same == result.end()) {
            result.append(flag);
            continue;
        }
        if (!isListSwitch(name)) {
            *same = flag;
            continue;
        }
        QStringList values = same->mid(name.size() + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &value : flag.mid(name.size() + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!values.contains(value))
                values.append(value);
        }
        *same = name.toString() + QLatin1Char('=') + values.join(QLatin1Char(','));
    }
    return result.join(QLatin1Char(' '));
}

void appendWebEngineFlags(const QStringList &flags)
{
    qputenv(flagsVariable, mergedWebEngineFlags(qEnvironmentVariable(flagsVariable), flags).toLocal8Bit());
}

QStringList networkChannelFlags()
{
    return {
        QStringLiteral("--force-webrtc-ip-handling-policy=disable_non_proxied_udp"),
        QStringLiteral("--disable-blink-features=WebTransport"),
    };
}

QStringList pageLayoutFlags()
{
    return { QStringLiteral("--enable-features=OverlayScrollbar") };
}

} // namespace tolvane::platform
