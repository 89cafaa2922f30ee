#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QPalette>

#include <optional>

namespace tolvane::platform {

// The application's appearance. Light and dark install a Fusion palette of that
// lightness; system restores the default palette and follows the desktop's
// "color-scheme" (org.freedesktop.portal.Settings), installing the dark palette
// while the desktop prefers dark. Widgets and the UI kit ask isDark() and listen
// to darkChanged(). GUI thread only; nothing here waits on the bus.
class Appearance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)

public:
    enum class Mode { system, light, dark };

    // The desktop's preference, as the portal reports it (0, 1, 2).
    enum class ColorScheme { noPreference = 0, preferDark = 1, preferLight = 2 };

    // The application's instance on the session bus, created on first use.
    static Appearance &shared();

    // Asks the portal on bus for the desktop's scheme (without waiting) and follows its changes.
    explicit Appearance(QDBusConnection bus, QObject *parent = nullptr);
    ~Appearance() override;

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }

    // Whether the palette the application shows is a dark one.
    bool isDark() const { return m_dark; }

    // Nothing until the portal has answered, or when there is no portal.
    std::optional<ColorScheme> desktopColorScheme() const { return m_desktopScheme; }

    static QPalette lightPalette();
    static QPalette darkPalette();

Q_SIGNALS:
    void darkChanged(bool dark);
    // The desktop's scheme became known or changed.
    void desktopColorSchemeChanged();

private Q_SLOTS:
    void handleSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void requestDesktopScheme();
    void setDesktopScheme(std::optional<ColorScheme> scheme);
    void applyPalette();

    QDBusConnection m_bus;
    Mode m_mode = Mode::system;
    std::optional<ColorScheme> m_desktopScheme;
    bool m_dark = false;
    // The style and palette the application started with, taken before the first change.
    std::optional<QString> m_defaultStyle;
    std::optional<QPalette> m_defaultPalette;
};

} // namespace tolvane::platform
