#include "platform/dbus/distributednotificationcenter.h"

#include <gtest/gtest.h>

using tolvane::platform::DistributedNotificationCenter;

namespace {

struct AddressCase
{
    const char *label;
    const char *name;
    const char *path; // nullptr: not a valid signal name
    const char *interface;
    const char *member;
};

void PrintTo(const AddressCase &row, std::ostream *os)
{
    *os << row.label;
}

const AddressCase addressCases[] = {
    { "handoff", "io.brevix.ql.handoff", "/io/brevix/ql/handoff", "io.brevix.ql", "handoff" },
    { "camel_case_member", "io.brevix.appearance.requestSave", "/io/brevix/appearance/requestSave", "io.brevix.appearance", "requestSave" },
    { "two_elements", "io.brevix", nullptr, nullptr, nullptr },
    { "dash", "io.bre-vix.ql.handoff", nullptr, nullptr, nullptr },
    { "leading_digit", "io.brevix.9ql.handoff", nullptr, nullptr, nullptr },
    { "empty_element", "io..brevix.handoff", nullptr, nullptr, nullptr },
    { "trailing_newline", "io.brevix.ql.handoff\n", nullptr, nullptr, nullptr },
    { "slash", "io.brevix/ql.handoff", nullptr, nullptr, nullptr },
    { "empty", "", nullptr, nullptr, nullptr },
};

class NotificationSignalAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(NotificationSignalAddress, MapsNameOntoTheBus)
{
    const AddressCase &row = GetParam();
    const auto address = DistributedNotificationCenter::signalAddress(QString::fromLatin1(row.name));
    ASSERT_EQ(address.has_value(), row.path != nullptr);
    if (!address)
        return;
    EXPECT_EQ(address->path, QLatin1String(row.path));
    EXPECT_EQ(address->interface, QLatin1String(row.interface));
    EXPECT_EQ(address->member, QLatin1String(row.member));
}

INSTANTIATE_TEST_SUITE_P(Names, NotificationSignalAddress, ::testing::ValuesIn(addressCases), [](const auto &info) { return std::string(info.param.label); });

TEST(DistributedNotificationCenter, LongNamesAreRefused)
{
    const QString name = QStringLiteral("io.brevix.") + QString(300, QLatin1Char('a')) + QStringLiteral(".x");
    EXPECT_FALSE(DistributedNotificationCenter::signalAddress(name));
}

} // namespace
