#include "platform/vision/visionengines.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace tolvane::platform::vision {

namespace {

Q_LOGGING_CATEGORY(lcVisionEngines, "io.brevix.platform.VisionEngines", QtInfoMsg)

QString modulePath()
{
    Dl_info info {};
    if (!::dladdr(reinterpret_cast<const void *>(&modulePath), &info) || !info.dli_fname)
        return QString::fromLatin1(enginesModuleName);
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/') + QLatin1String(enginesModuleName);
}

} // namespace

const Engines *loadEngines(const QString &path, QString *error)
{
    // An absolute path: the loader's search path never picks another file.
    const QByteArray file = QFileInfo(path).absoluteFilePath().toLocal8Bit();
    void *library = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (error)
            *error = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    auto *entry = reinterpret_cast<EnginesEntry *>(::dlsym(library, enginesEntryName));
    const Engines *loaded = entry ? entry() : nullptr;
    if (!loaded || loaded->version != Engines::currentVersion || !loaded->recogniseText || !loaded->readCodes || !loaded->findFaces || !loaded->textEngineCount) {
        if (error)
            *error = QStringLiteral("%1 is not a recogniser module of this version").arg(QString::fromLocal8Bit(file));
        ::dlclose(library);
        return nullptr;
    }
    return loaded;
}

const Engines &engines()
{
    struct Loaded
    {
        const Engines *engines = nullptr;
        QString error;
    };
    static const Loaded loaded = [] {
        Loaded result;
        result.engines = loadEngines(modulePath(), &result.error);
        if (!result.engines)
            qCWarning(lcVisionEngines).noquote() << "cannot load the recognisers:" << result.error;
        return result;
    }();
    if (!loaded.engines)
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("recognisers unavailable: ") + loaded.error);
    return *loaded.engines;
}

} // namespace tolvane::platform::vision
