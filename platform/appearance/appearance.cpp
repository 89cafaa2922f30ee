/*
 * Chooses the application's style and palette from the mode set by the caller and the colour
 * scheme the desktop reports over D-Bus. The scheme arrives from two sources, the answer to one
 * Read call and later SettingChanged signals, and both end in setDesktopScheme. That and setMode
 * lead to applyPalette, which installs style and palette and then works out afresh whether the
 * result is dark. The starting look is kept in processDefaults, so system mode can return to it.
 */
#include "platform/appearance/appearance.h"

#include "platform/platformlogging.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStyle>
#include <QStyleFactory>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcAppearance, "Appearance")

namespace tolvane::platform {

namespace {

const auto portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const auto settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const auto appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const auto colorSchemeKey = QStringLiteral("color-scheme");
const auto fusion = QStringLiteral("Fusion");

struct ProcessDefaults
{
    QString style;
    QPalette palette;
};

// What the application looked like before any appearance was applied; taken once per process.
const ProcessDefaults &processDefaults()
{
    // First reached from the Appearance constructor, before that object can change the style or
    // palette; the copies stay fixed from then on.
    static const ProcessDefaults defaults { qApp->style()->name(), QApplication::palette() };
    return defaults;
}

// The portal wraps values in one or two variants, depending on its version.
std::optional<Appearance::ColorScheme> schemeFromValue(QVariant value)
{
    // Peels one layer a round: a variant holding a variant holding uint 1 takes two rounds and
    // ends as preferDark.
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    // Any other type gives nothing rather than noPreference, so callers can tell an unreadable
    // answer from a desktop without a preference.
    if (value.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    switch (value.toUInt()) {
    case 1:
        return Appearance::ColorScheme::preferDark;
    case 2:
        return Appearance::ColorScheme::preferLight;
    // 0 and values above 2 both count as no preference.
    default:
        return Appearance::ColorScheme::noPreference;
    }
}

bool isDarkPalette(const QPalette &palette)
{
    // Lightness runs from 0 to 255: the dark palette's window, 0x2b, gives 43 and is dark; a
    // window of 0xef gives 239 and is light.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

void useStyle(const QString &name)
{
    // Installing a style makes every widget polish itself again, so a style already in place is
    // left alone.
    if (qApp->style()->name().compare(name, Qt::CaseInsensitive) == 0)
        return;
    // An unknown name creates nothing, and the current style stays.
    if (QStyle *style = QStyleFactory::create(name))
        QApplication::setStyle(style);
}

} // namespace

Appearance &Appearance::shared()
{
    // Needs a QApplication to exist and is its child, so the reference holds only while the
    // application object lives.
    static Appearance *const appearance = new Appearance(QDBusConnection::sessionBus(), qApp);
    return *appearance;
}

Appearance::Appearance(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    // Set before the bus is tested, so isDark() is right even when there is no bus to ask.
    m_dark = isDarkPalette(processDefaults().palette);
    if (!m_bus.isConnected()) {
        qCInfo(lcAppearance) << "No session bus: the desktop's colour scheme is unknown";
        return;
    }
    // The slot's signature names QDBusVariant, which the bus can only match once the type is registered.
    qRegisterMetaType<QDBusVariant>();
    // Subscribing comes before asking: a change made while the request is on its way then arrives
    // as a signal instead of being missed.
    const bool subscribed = m_bus.connect(
        portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this, SLOT(handleSettingChanged(QString, QString, QDBusVariant)));
    if (!subscribed)
        qCWarning(lcAppearance) << "Cannot follow the desktop's colour scheme";
    requestDesktopScheme();
}

Appearance::~Appearance()
{
    if (m_bus.isConnected())
        m_bus.disconnect(
            portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this, SLOT(handleSettingChanged(QString, QString, QDBusVariant)));
}

void Appearance::requestDesktopScheme()
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << appearanceNamespace << colorSchemeKey;
    // The watcher is a child of this object, which is also the connection's context, so the
    // handler cannot run once the object is gone.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError()) {
            qCInfo(lcAppearance) << "No desktop colour scheme:" << reply.error().name();
            return;
        }
        // A change signal may have arrived first; it is newer than this answer.
        if (!m_desktopScheme)
            setDesktopScheme(schemeFromValue(QVariant::fromValue(reply.value())));
    });
}

void Appearance::handleSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    // A value that cannot be read is ignored and the last known scheme stays in force.
    if (const std::optional<ColorScheme> scheme = schemeFromValue(value.variant()))
        setDesktopScheme(scheme);
}

void Appearance::setDesktopScheme(std::optional<ColorScheme> scheme)
{
    // Ends repeats here, so listeners hear only of real changes.
    if (scheme == m_desktopScheme)
        return;
    m_desktopScheme = scheme;
    Q_EMIT desktopColorSchemeChanged();
    // With light or dark chosen explicitly the desktop's scheme is only remembered; it takes
    // effect when system mode is set.
    if (m_mode == Mode::system)
        applyPalette();
}

void Appearance::setMode(Mode mode)
{
    m_mode = mode;
    applyPalette();
}

void Appearance::applyPalette()
{
    const ProcessDefaults &defaults = processDefaults();
    // In system mode only preferDark changes the look: preferLight, noPreference and an unknown
    // scheme all fall to the else branch, which restores the starting palette and not
    // lightPalette().
    const bool wantsDark = m_mode == Mode::dark || (m_mode == Mode::system && m_desktopScheme == ColorScheme::preferDark);
    if (m_mode == Mode::light || wantsDark) {
        // Style first, palette second, so that the explicit palette has the last word over what
        // the new style brings.
        useStyle(fusion);
        QApplication::setPalette(wantsDark ? darkPalette() : lightPalette());
    } else {
        useStyle(defaults.style);
        QApplication::setPalette(defaults.palette);
    }
    // Measured on the installed palette instead of taken from wantsDark, because the starting
    // palette may itself be dark.
    const bool dark = isDarkPalette(QApplication::palette());
    if (dark == m_dark)
        return;
    // Stored before the signal, so a listener that calls isDark() sees the new value.
    m_dark = dark;
    Q_EMIT darkChanged(dark);
}

QPalette Appearance::lightPalette()
{
    // The style is made only to read its palette and is owned here; the palette is a copy and
    // outlives it. The grey is used if Fusion cannot be created.
    QStyle *style = QStyleFactory::create(fusion);
    QPalette palette = style ? style->standardPalette() : QPalette(QColor(0xef, 0xef, 0xef));
    delete style;
    return palette;
}

QPalette Appearance::darkPalette()
{
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8), disabledText(0x80, 0x80, 0x80);
    const QColor highlight(0x2f, 0x6f, 0xc6), link(0x6c, 0xa8, 0xf0);
    // setColor without a group fills the active, inactive and disabled groups at once, so the
    // disabled colours must be set last or these calls would overwrite them.
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x5a, 0x5a));
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    palette.setColor(QPalette::Midlight, QColor(0x3e, 0x3e, 0x3e));
    palette.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, QColor(0xa8, 0x8c, 0xe8));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x44, 0x44, 0x44));
    return palette;
}

} // namespace tolvane::platform
