// brevix, the program the desktop starts. A later start hands plain file
// arguments to the running instance with QtCore and QtDBus alone; every other
// start loads the application module and runs it in this same process, so
// that the program path, the bus peer's executable and relaunches stay this file.

#include "app/launcher/applicationentry.h"
#include "app/launcher/instanceforwarding.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include <dlfcn.h>

int main(int argc, char **argv)
{
    {
        QCoreApplication probe(argc, argv);
        const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
        if (const auto status = tolvane::InstanceForwarding::forwardPlainArguments(QCoreApplication::arguments().mid(1), QDir::currentPath(), startupId))
            return *status;
    }
    // Loaded only once the probe is gone: the web engine sets up its shared
    // OpenGL contexts when it loads before any application object exists.
    // Found through this program's run path, in the build tree and installed.
    void *module = ::dlopen(BREVIX_APPLICATION_MODULE, RTLD_LAZY | RTLD_GLOBAL);
    if (!module) {
        std::fprintf(stderr, "brevix: cannot load the application: %s\n", ::dlerror());
        return 1;
    }
    const auto entry = reinterpret_cast<tolvane::ApplicationEntry>(::dlsym(module, tolvane::applicationEntryName));
    if (!entry) {
        std::fprintf(stderr, "brevix: the application module has no entry: %s\n", ::dlerror());
        return 1;
    }
    return entry(argc, argv);
}
