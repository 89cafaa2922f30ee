#include "platform/web/webengineflags.h"

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

struct MergeCase
{
    const char *name;
    const char *existing;
    QStringList flags;
    const char *expected;
};

TEST(WebEngineFlagsTest, MergesIntoWhatTheVariableHolds)
{
    const MergeCase cases[] = {
        { "empty", "", { QStringLiteral("--a"), QStringLiteral("--b=1") }, "--a --b=1" },
        { "kept", "--no-sandbox  --disable-gpu", { QStringLiteral("--a") }, "--no-sandbox --disable-gpu --a" },
        { "given twice", "--a --b=1", { QStringLiteral("--a"), QStringLiteral("--b=2") }, "--a --b=2" },
        { "feature lists merge", "--disable-blink-features=Foo --enable-features=X", { QStringLiteral("--disable-blink-features=WebTransport,Foo"), QStringLiteral("--enable-features=Y") },
            "--disable-blink-features=Foo,WebTransport --enable-features=X,Y" },
        { "prefix is another switch", "--disable-features-x=1", { QStringLiteral("--disable-features=A") }, "--disable-features-x=1 --disable-features=A" },
    };
    for (const MergeCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mergedWebEngineFlags(QString::fromLatin1(c.existing), c.flags).toStdString(), c.expected);
    }
}

TEST(WebEngineFlagsTest, AppendingKeepsAnotherCallersFlags)
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    appendWebEngineFlags(networkChannelFlags());
    appendWebEngineFlags({ QStringLiteral("--disable-gpu") });
    EXPECT_EQ(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").toStdString(),
        "--no-sandbox --force-webrtc-ip-handling-policy=disable_non_proxied_udp --disable-blink-features=WebTransport --disable-gpu");
}

} // namespace
} // namespace tolvane::platform
