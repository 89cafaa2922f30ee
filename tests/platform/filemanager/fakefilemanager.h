#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace tolvane::test {

// org.freedesktop.FileManager1 on a connection of its own: records every call,
// or answers each with an error while failing is set.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    struct Call
    {
        QString method;
        QStringList uris;
        QString startupId;
    };

    FakeFileManager();
    ~FakeFileManager() override;

    bool failing = false;
    QList<Call> calls;

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &startupId);
    void ShowFolders(const QStringList &uris, const QString &startupId);
    void ShowItemProperties(const QStringList &uris, const QString &startupId);

private:
    void record(const QString &method, const QStringList &uris, const QString &startupId);

    QDBusConnection m_bus;
};

} // namespace tolvane::test
