#include "tests/platform/filemanager/fakefilemanager.h"

#include <gtest/gtest.h>

namespace tolvane::test {

namespace {

const auto service = QStringLiteral("org.freedesktop.FileManager1");
const auto path = QStringLiteral("/org/freedesktop/FileManager1");

} // namespace

FakeFileManager::FakeFileManager() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-file-manager")))
{
    m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots);
    if (!m_bus.registerService(service))
        ADD_FAILURE() << "cannot own the file manager's name";
}

FakeFileManager::~FakeFileManager()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
}

void FakeFileManager::record(const QString &method, const QStringList &uris, const QString &startupId)
{
    if (failing) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
        return;
    }
    calls.append({ method, uris, startupId });
}

void FakeFileManager::ShowItems(const QStringList &uris, const QString &startupId)
{
    record(QStringLiteral("ShowItems"), uris, startupId);
}

void FakeFileManager::ShowFolders(const QStringList &uris, const QString &startupId)
{
    record(QStringLiteral("ShowFolders"), uris, startupId);
}

void FakeFileManager::ShowItemProperties(const QStringList &uris, const QString &startupId)
{
    record(QStringLiteral("ShowItemProperties"), uris, startupId);
}

} // namespace tolvane::test
