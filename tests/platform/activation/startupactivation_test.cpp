/*
 * Checks that the launch time is the number after the last _TIME of a startup id, and that other
 * text there gives no value.
 */
#include "platform/activation/startupactivation.h"

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

TEST(StartupActivation, TheLaunchTimeIsReadFromTheEndOfTheStartupId)
{
    const struct
    {
        const char *id;
        std::optional<quint32> time;
    } rows[] = {
        { "xfce4-panel/|usr|bin|brevix/1234-0-host_TIME5160237", 5160237u },
        { "gnome-shell/brevix/2-3-host_TIME0", 0u },
        { "a_TIME1_TIME42", 42u },
        { "_TIME4294967295", 4294967295u },
        { "_TIME4294967296", std::nullopt },
        { "_TIME99999999999", std::nullopt },
        { "launcher-without-time", std::nullopt },
        { "x_TIME", std::nullopt },
        { "x_TIME12ab", std::nullopt },
        { "x_TIME-5", std::nullopt },
        { "", std::nullopt },
    };
    // 4294967295 is the largest quint32 and is accepted; one more gives nullopt instead of
    // wrapping to 0. A written 0 stays distinct from no time.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(startupIdTimestamp(QString::fromLatin1(row.id)), row.time);
    }
}

} // namespace
} // namespace tolvane::platform
