/*
 * Plays a desktop settings portal on a private session bus and checks how Appearance turns its
 * colour scheme, or a mode set by the program, into the application's palette. The process shares
 * one portal, so SetUp resets its answers and a test adjusts them before creating the Appearance.
 * A scheme then arrives as the reply to Read or as a SettingChanged signal, so tests wait for an
 * effect before checking it. The application palette is process-wide too: the default is copied
 * before the first test for comparison, and TearDown goes back to system mode.
 */
#include "platform/appearance/appearance.h"

#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QStyle>

#include <gtest/gtest.h>

using tolvane::platform::Appearance;

void tolvaneTestBeforeApplication()
{
    // The portal's connection and QDBusConnection::sessionBus() both look up the session bus
    // address when they connect, so the private bus must be up before either is made.
    tolvane::test::startPrivateSessionBus();
}

namespace {

const auto portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// org.freedesktop.portal.Settings on a connection of its own, as the desktop runs it.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // The named connection has a unique bus name other than that of sessionBus(), so calls and
    // signals between portal and Appearance really cross the bus.
    FakePortal() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal")))
    {
        // The object is exported before the name is taken: whoever sees the name finds the object
        // behind it.
        m_bus.registerObject(portalPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        if (!m_bus.registerService(portalService))
            ADD_FAILURE() << "cannot own the portal's name";
    }
    ~FakePortal() override
    {
        m_bus.unregisterService(portalService);
        m_bus.unregisterObject(portalPath);
    }

    // Sends the signal alone and leaves scheme as it was, so a later Read would still answer the
    // old value.
    void change(const QString &nameSpace, const QString &key, uint value) { Q_EMIT SettingChanged(nameSpace, key, QDBusVariant(value)); }

    uint scheme = 0;
    // Older portals wrap the value of Read in a second variant.
    bool doubleWrap = true;
    // Answers as the bus does when nobody owns the portal's name.
    bool absent = false;

public Q_SLOTS:
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        if (absent) {
            // An error reply sent through QDBusContext replaces the normal one, so the empty value
            // returned next never reaches the caller.
            sendErrorReply(QDBusError::ServiceUnknown, QStringLiteral("no portal"));
            return {};
        }
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
            return {};
        }
        // With scheme 1 the reply is a variant holding a variant holding 1, or, when doubleWrap is
        // false, a variant holding 1 directly.
        return doubleWrap ? QDBusVariant(QVariant::fromValue(QDBusVariant(scheme))) : QDBusVariant(scheme);
    }

Q_SIGNALS:
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    QDBusConnection m_bus;
};

QColor windowColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

class AppearanceTest : public ::testing::Test
{
protected:
    // One portal for the whole process: its name never changes hands between tests.
    static void SetUpTestSuite()
    {
        // GoogleTest runs this once for AppearanceTest and again for the derived AppearanceScheme
        // suite; the second run must keep the first portal and palette copy.
        if (s_portal)
            return;
        // Copied before the fixture has made its first Appearance, so it is the palette Qt started
        // with.
        s_default = new QPalette(QApplication::palette());
        s_portal = new FakePortal;
    }

    void SetUp() override
    {
        m_portal = s_portal;
        m_portal->scheme = 0;
        m_portal->doubleWrap = true;
        m_portal->absent = false;
    }

    void TearDown() override
    {
        // Leave the process as it started for the next test.
        if (m_appearance)
            m_appearance->setMode(Appearance::Mode::system);
        m_appearance.reset();
        // The bus drops a match rule a moment after its last user goes; let that
        // happen before the next test adds the same rule again.
        tolvane::test::waitUntil([] { return false; }, 100);
        // A blocking call to the bus: requests sent earlier on this connection, such as dropping a
        // match rule, are handled before it is answered.
        QDBusConnection::sessionBus().interface()->isServiceRegistered(portalService);
    }

    Appearance &makeAppearance()
    {
        // Set the portal's fields before this call, because the starting scheme is read from them.
        m_appearance = std::make_unique<Appearance>(QDBusConnection::sessionBus());
        return *m_appearance;
    }

    // Waits until the appearance heard from the portal.
    bool waitForScheme()
    {
        // An empty value means nothing was heard yet; noPreference is a value too, so the wait
        // also ends for scheme 0.
        return tolvane::test::waitUntil([&] { return m_appearance->desktopColorScheme().has_value(); });
    }

    static QPalette *s_default;
    static FakePortal *s_portal;
    FakePortal *m_portal = nullptr;
    std::unique_ptr<Appearance> m_appearance;
};

QPalette *AppearanceTest::s_default = nullptr;
FakePortal *AppearanceTest::s_portal = nullptr;

TEST_F(AppearanceTest, StartsLightWithTheDefaultPalette)
{
    // Lightness runs from 0 to 255. Were the default palette dark, the later checks that a light
    // result keeps it would contradict each other.
    ASSERT_GE(s_default->color(QPalette::Window).lightness(), 128) << "the offscreen default palette is light";
    EXPECT_FALSE(makeAppearance().isDark());
}

struct SchemeRow
{
    const char *label;
    uint scheme;
    bool doubleWrap;
    Appearance::ColorScheme expected;
    bool dark;
};

// GoogleTest finds this by argument type and prints the label instead of the bytes of the struct.
void PrintTo(const SchemeRow &row, std::ostream *os)
{
    *os << row.label;
}

// Columns are label, the number the portal sends, its wrapping, the scheme expected and whether
// the result is dark. A number outside 0 to 2, here 7, must count as no preference.
const SchemeRow schemeRows[] = {
    { "prefer_dark_wrapped_twice", 1, true, Appearance::ColorScheme::preferDark, true },
    { "prefer_dark_wrapped_once", 1, false, Appearance::ColorScheme::preferDark, true },
    { "prefer_light", 2, true, Appearance::ColorScheme::preferLight, false },
    { "no_preference", 0, true, Appearance::ColorScheme::noPreference, false },
    { "unknown_value_is_no_preference", 7, false, Appearance::ColorScheme::noPreference, false },
};

class AppearanceScheme : public AppearanceTest, public ::testing::WithParamInterface<SchemeRow>
{
};

TEST_P(AppearanceScheme, SystemModeFollowsThePortalAtStart)
{
    const SchemeRow &row = GetParam();
    m_portal->scheme = row.scheme;
    m_portal->doubleWrap = row.doubleWrap;
    Appearance &appearance = makeAppearance();
    ASSERT_TRUE(waitForScheme());
    EXPECT_EQ(*appearance.desktopColorScheme(), row.expected);
    EXPECT_EQ(appearance.isDark(), row.dark);
    EXPECT_EQ(windowColor().lightness() < 128, row.dark);
    if (!row.dark) {
        EXPECT_EQ(windowColor(), s_default->color(QPalette::Window)) << "the default palette stays";
    }
}

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Schemes, AppearanceScheme, ::testing::ValuesIn(schemeRows), [](const auto &info) { return std::string(info.param.label); });

TEST_F(AppearanceTest, FollowsTheChangeSignalAndIgnoresOtherSettings)
{
    Appearance &appearance = makeAppearance();
    ASSERT_TRUE(waitForScheme());
    // The spy starts after the first answer, so it counts changes made by signals and not the
    // scheme read at start.
    QSignalSpy darkChanges(&appearance, &Appearance::darkChanged);

    // The first signal differs from the real setting in its key, the second in its namespace.
    // Signals of one connection arrive in the order sent, so the true one comes last.
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
    m_portal->change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return appearance.isDark(); }));
    EXPECT_EQ(darkChanges.count(), 1) << "only the colour scheme itself counts";
    EXPECT_LT(windowColor().lightness(), 128);

    m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return !appearance.isDark(); }));
    EXPECT_EQ(windowColor(), s_default->color(QPalette::Window));
    EXPECT_EQ(darkChanges.count(), 2);
}

TEST_F(AppearanceTest, ChosenModesOverrideTheDesktopAndSystemRestoresTheDefault)
{
    // The desktop prefers light here, so a dark result can only come from the chosen mode.
    m_portal->scheme = 2;
    Appearance &appearance = makeAppearance();
    ASSERT_TRUE(waitForScheme());
    appearance.setMode(Appearance::Mode::dark);
    EXPECT_TRUE(appearance.isDark());
    EXPECT_EQ(windowColor(), Appearance::darkPalette().color(QPalette::Window));
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));

    appearance.setMode(Appearance::Mode::light);
    EXPECT_FALSE(appearance.isDark());
    EXPECT_EQ(windowColor(), Appearance::lightPalette().color(QPalette::Window));

    // Dark is chosen, then the desktop turns dark and light again: the choice holds.
    appearance.setMode(Appearance::Mode::dark);
    for (const auto &[value, scheme] : { std::pair { 1u, Appearance::ColorScheme::preferDark }, std::pair { 2u, Appearance::ColorScheme::preferLight } }) {
        m_portal->change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), value);
        // Waiting for the reported scheme proves the signal has arrived; isDark checked any
        // earlier could pass just because nothing had happened yet. The init capture is there
        // because C++17 lambdas cannot capture a structured binding directly.
        ASSERT_TRUE(tolvane::test::waitUntil([&, scheme = scheme] { return appearance.desktopColorScheme() == scheme; }));
        EXPECT_TRUE(appearance.isDark());
    }

    appearance.setMode(Appearance::Mode::system);
    // The last scheme sent was 2, prefer light, so system mode ends up light and must give back
    // the default palette, not the one of light mode.
    EXPECT_FALSE(appearance.isDark());
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Text, QPalette::Highlight }) {
        SCOPED_TRACE(role);
        EXPECT_EQ(QApplication::palette().color(QPalette::Active, role), s_default->color(QPalette::Active, role));
    }
}

TEST_F(AppearanceTest, WithoutPortalSystemKeepsTheDefaultPalette)
{
    m_portal->absent = true;
    Appearance &appearance = makeAppearance();
    // A round trip on the same connection: the earlier Read has been answered by then.
    QDBusConnection::sessionBus().interface()->isServiceRegistered(portalService);
    QCoreApplication::processEvents();
    // The check is that nothing arrives, so it needs a full wait and not a condition to end on.
    tolvane::test::waitUntil([] { return false; }, 200);
    EXPECT_FALSE(appearance.desktopColorScheme().has_value());
    // Going dark and back shows that system mode restores the default palette even when no scheme
    // was ever received.
    appearance.setMode(Appearance::Mode::dark);
    appearance.setMode(Appearance::Mode::system);
    EXPECT_FALSE(appearance.isDark());
    EXPECT_EQ(windowColor(), s_default->color(QPalette::Window));
}

TEST(AppearancePalettes, DarkPaletteKeepsTextReadable)
{
    const QPalette dark = Appearance::darkPalette();
    const struct
    {
        QPalette::ColorRole background, foreground;
    } pairs[] = { { QPalette::Window, QPalette::WindowText }, { QPalette::Base, QPalette::Text }, { QPalette::Button, QPalette::ButtonText },
        { QPalette::Highlight, QPalette::HighlightedText }, { QPalette::ToolTipBase, QPalette::ToolTipText } };
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair.background);
        // The absolute difference works whichever of the two is lighter: lightness 40 against 230
        // gives 190 and passes, 100 against 200 gives 100 and fails.
        EXPECT_GE(std::abs(dark.color(pair.background).lightness() - dark.color(pair.foreground).lightness()), 120);
    }
    EXPECT_GE(Appearance::lightPalette().color(QPalette::Window).lightness(), 200);
}

} // namespace

#include "appearance_test.moc"
