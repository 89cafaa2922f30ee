// The content-stream layer's golden cases once more, in a process running
// under a German locale (decimal comma): numbers must read and write the same.
#include "tests/app/pdfedit/pdferasecases.h"

#include <QDir>
#include <QProcess>

#include <clocale>
#include <cstdlib>

namespace {

bool g_germanActive = false;

} // namespace

void tolvaneTestBeforeApplication()
{
    const char *base = std::getenv("HOME");
    const QString root = QString::fromLocal8Bit(base ? base : "/tmp") + QStringLiteral("/locales");
    QDir().mkpath(root);
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
        { QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"), root + QStringLiteral("/de_DE.UTF-8") });
    localedef.waitForFinished(120000);
    setenv("LOCPATH", root.toLocal8Bit().constData(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    g_germanActive = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

namespace {

TEST(PDFGermanLocale, IsActive)
{
    ASSERT_TRUE(g_germanActive) << "localedef could not build de_DE.UTF-8";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    tolvane::PDFToken token;
    token.text = "12.5";
    EXPECT_EQ(token.numberValue(), 12.5);
    token.text = "12,5";
    EXPECT_FALSE(token.numberValue());
}

} // namespace
