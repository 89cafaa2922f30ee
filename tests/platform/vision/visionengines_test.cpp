#include "platform/vision/visionengines.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

#include <dlfcn.h>

using namespace tolvane::platform::vision;

namespace {

// The file names of the libraries mapped into this process.
QStringList mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        if (slash >= 0)
            names.append(QString::fromLocal8Bit(line.mid(slash + 1)));
    }
    return names;
}

bool isMapped(const char *prefix)
{
    const QStringList names = mappedLibraries();
    return std::any_of(names.begin(), names.end(), [&](const QString &name) { return name.startsWith(QLatin1String(prefix)); });
}

constexpr const char *recogniserLibraries[]
    = { "libtesseract.so", "libopencv_objdetect.so", "libopencv_barcode.so", "libZXing.so", "libTolvaneVisionEngines.so" };

// One process: the first request is what loads the recognisers.
TEST(VisionEngines, OpenTheRecognisersOnTheFirstRequestOnly)
{
    for (const char *library : recogniserLibraries) {
        SCOPED_TRACE(library);
        EXPECT_FALSE(isMapped(library));
    }
    const Engines &loaded = engines();
    EXPECT_EQ(loaded.version, Engines::currentVersion);
    for (const char *library : recogniserLibraries) {
        SCOPED_TRACE(library);
        EXPECT_TRUE(isMapped(library));
    }
    EXPECT_EQ(&engines(), &loaded);
}

TEST(VisionEngines, ModuleThatCannotBeUsedGivesAnError)
{
    Dl_info platform {};
    ASSERT_TRUE(::dladdr(reinterpret_cast<const void *>(&loadEngines), &platform));
    struct Case
    {
        const char *name;
        QString path;
        const char *expected;
    };
    const Case cases[] = {
        { "missing file", QStringLiteral("/nonexistent/libTolvaneVisionEngines.so"), "/nonexistent/libTolvaneVisionEngines.so" },
        { "not a library", QStringLiteral(TOLVANE_FIXTURES_DIR "/../platform/vision/visionengines_test.cpp"), "visionengines_test.cpp" },
        { "library without the entry", QString::fromLocal8Bit(platform.dli_fname), "not a recogniser module" },
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.name);
        QString error;
        EXPECT_EQ(loadEngines(entry.path, &error), nullptr);
        EXPECT_TRUE(error.contains(QLatin1String(entry.expected))) << qPrintable(error);
    }
}

} // namespace
