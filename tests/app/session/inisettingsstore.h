#pragma once

#include "app/session/settingsstore.h"

#include <QSettings>

namespace tolvane::test {

// Settings in an ini file of the test's own, read and written on the spot.
class IniSettingsStore final : public SettingsStore
{
public:
    explicit IniSettingsStore(const QString &file) : m_settings(file, QSettings::IniFormat) { }

    QVariant value(const QString &key) const override { return m_settings.value(key); }
    void setValue(const QString &key, const QVariant &value) override { m_settings.setValue(key, value); }
    void remove(const QString &key) override { m_settings.remove(key); }

private:
    QSettings m_settings;
};

} // namespace tolvane::test
