#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace tolvane {

// Values kept under keys, as in the application's settings file.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // Invalid when the key has no value.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;

    bool contains(const QString &key) const { return value(key).isValid(); }
    // A stored Boolean: a real true, or the text "true" of the ini file.
    bool boolValue(const QString &key, bool defaultValue = false) const
    {
        const QVariant stored = value(key);
        if (!stored.isValid())
            return defaultValue;
        if (stored.metaType().id() == QMetaType::Bool)
            return stored.toBool();
        return stored.toString() == QLatin1String("true");
    }
};

// The application's settings file through the preferences: reads come from
// memory (the file is read at start) and never wait for the background writer,
// which alone writes the file. GUI thread only.
std::shared_ptr<SettingsStore> applicationSettings();

} // namespace tolvane
