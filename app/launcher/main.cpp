// brevix, the program the desktop starts. A later start hands plain file
// arguments to the running instance with QtCore and QtDBus alone; every other
// start loads the application module and runs it in this same process, so
// that the program path, the bus peer's executable and relaunches stay this file.

#include "app/launcher/applicationentry.h"
#include "app/launcher/instanceforwarding.h"
#include "app/launcher/startuptiming.h"

#include <QCoreApplication>
#include <QDir>

#include <climits>
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The module in the installation's library folder or the build tree's lib/,
// both relative to this program's own folder.
void *loadApplicationModule()
{
    std::string program(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size());
    if (length > 0 && size_t(length) < program.size()) {
        program.resize(size_t(length));
        const std::string folder = program.substr(0, program.rfind('/') + 1);
        for (const char *relative : { BREVIX_INSTALLED_MODULE_DIR, "../lib" }) {
            const std::string path = folder + relative + "/" + BREVIX_APPLICATION_MODULE;
            if (::access(path.c_str(), F_OK) == 0)
                return ::dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL);
        }
    }
    return ::dlopen(BREVIX_APPLICATION_MODULE, RTLD_LAZY | RTLD_GLOBAL);
}

} // namespace

int main(int argc, char **argv)
{
    {
        QCoreApplication probe(argc, argv);
        tolvane::markStartup("launcher");
        const QString startupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");
        using tolvane::InstanceForwarding;
        // Names are taken as bytes: the decoded arguments lose those that are not UTF-8.
        const QList<QByteArray> arguments = InstanceForwarding::nativeArguments(QCoreApplication::arguments().mid(1), argc, argv);
        if (const auto status = InstanceForwarding::forwardPlainArguments(arguments, InstanceForwarding::nativeWorkingDirectory(), QDir::currentPath(), startupId))
            return *status;
    }
    // Loaded only once the probe is gone: the web engine sets up its shared
    // OpenGL contexts when it loads before any application object exists.
    void *module = loadApplicationModule();
    tolvane::markStartup("module loaded");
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
