/*
 * Runs the real event loop once for each mix of status item and space bar, closes the only window
 * and counts how often the policy asks to quit. It asks only when both are off.
 */
#include "app/shell/lastwindowpolicy.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct Row
{
    const char *name;
    bool statusItem;
    bool spaceBar;
    bool quits;
};

const Row rows[] = {
    { "status_item_and_space_bar", true, true, false },
    { "status_item_only", true, false, false },
    { "space_bar_without_tray", false, true, false },
    { "neither", false, false, true },
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

class LastWindowPolicyRows : public ::testing::TestWithParam<Row>
{
};

INSTANTIATE_TEST_SUITE_P(Rows, LastWindowPolicyRows, ::testing::ValuesIn(rows), [](const auto &info) { return std::string(info.param.name); });

// The real event loop: the last window closes, and only the policy's quit
// may end the loop; Qt's own quit would end it with 0 before our 42.
TEST_P(LastWindowPolicyRows, ClosingTheLastWindowQuitsOnlyWhenThePolicySays)
{
    const Row &row = GetParam();
    int quits = 0;
    // The policy gets its two conditions and its quit action as callbacks, so quitting here just
    // raises a counter.
    LastWindowPolicy policy(*qApp, { [&] { return row.statusItem; }, [&] { return row.spaceBar; }, [&] { ++quits; } });
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    QWidget window;
    // The zero timer waits until exec is running; the window then closes after 50 ms, and exit
    // comes 250 ms later.
    QTimer::singleShot(0, &window, [&] {
        window.show();
        QTimer::singleShot(50, &window, [&] { window.close(); });
        QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(42); });
    });
    EXPECT_EQ(QCoreApplication::exec(), 42) << "the application went on after its last window";
    EXPECT_EQ(quits, row.quits ? 1 : 0);
}

} // namespace
