#include "platform/gio/defaultbrowser.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using namespace tolvane;

// The probe runs with XDG folders of its own: only the system's MIME database
// and whatever browser the test installs.
class DefaultBrowserOnTheDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(m_root + QStringLiteral("/system"));
        QDir().mkpath(m_root + QStringLiteral("/config"));
        QDir().mkpath(m_root + QStringLiteral("/data/applications"));
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/mime"), m_root + QStringLiteral("/system/mime")));
    }

    // A browser that writes the arguments it was given to a file.
    void installBrowser(const QString &exec)
    {
        test::writeFile(m_root + QStringLiteral("/data/applications/fakebrowser.desktop"),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Fake Browser\nExec=%1 %u\nMimeType=x-scheme-handler/https;text/html;\n").arg(exec).toUtf8());
        test::writeFile(m_root + QStringLiteral("/config/mimeapps.list"), "[Default Applications]\nx-scheme-handler/https=fakebrowser.desktop\n");
    }

    QString recordingScript()
    {
        const QString script = m_root + QStringLiteral("/browser.sh");
        test::writeFile(script, ("#!/bin/sh\nprintf '%s\\n' \"$@\" > " + m_root + "/received.tmp && mv " + m_root + "/received.tmp " + m_root + "/received\n").toUtf8());
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }

    QStringList probe(const QUrl &url) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_root + QStringLiteral("/system"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_root + QStringLiteral("/system"));
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(BROWSER_PROBE), { url.toString() });
        if (!process.waitForFinished(30000))
            return { QStringLiteral("timeout") };
        return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString m_root = test::makeTempDir();
};

TEST_F(DefaultBrowserOnTheDesktop, NoHttpsHandlerIsMissing)
{
    // An HTML handler alone is not a browser.
    test::writeFile(m_root + QStringLiteral("/data/applications/viewer.desktop"),
        QStringLiteral("[Desktop Entry]\nType=Application\nName=Viewer\nExec=%1 %u\nMimeType=text/html;\n").arg(recordingScript()).toUtf8());
    EXPECT_EQ(probe(QUrl::fromLocalFile(m_root + QStringLiteral("/page.html"))), QStringList { "missing" });
    EXPECT_FALSE(QFile::exists(m_root + QStringLiteral("/received")));
}

TEST_F(DefaultBrowserOnTheDesktop, TheBrowserGetsTheFileURIAsOneArgument)
{
    installBrowser(recordingScript());
    const QUrl page = QUrl::fromLocalFile(m_root + QStringLiteral("/my page;$(x).html"));
    test::writeFile(page.toLocalFile(), "<p>hi</p>");
    EXPECT_EQ(probe(page), QStringList { "launched" });
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(m_root + QStringLiteral("/received")); }));
    QFile received(m_root + QStringLiteral("/received"));
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    const QString got = QString::fromUtf8(received.readAll()).trimmed();
    // The desktop hands a local file's URI on as its path; either way one argument, untouched by a shell.
    const QString path = got.startsWith(QLatin1String("file:")) ? QUrl(got).toLocalFile() : got;
    EXPECT_EQ(path.toStdString(), page.toLocalFile().toStdString());
}

TEST_F(DefaultBrowserOnTheDesktop, ADefaultWhoseProgramIsGoneIsNoBrowser)
{
    installBrowser(QStringLiteral("/nonexistent/browser"));
    EXPECT_EQ(probe(QUrl::fromLocalFile(m_root + QStringLiteral("/page.html"))), QStringList { "missing" });
}

} // namespace
