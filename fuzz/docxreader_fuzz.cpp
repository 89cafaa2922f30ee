// Opens arbitrary bytes as a Word package held in memory, in both scopes;
// only the readers' own errors may come out.
#include "core/office/docxreader.h"

#include "core/base/tolvaneerror.h"
#include "core/inspectors/ziparchive.h"
#include "fuzz/officefuzz.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const tolvane::fuzz::MemoryFile file(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!file.isValid())
        return 0;
    for (const tolvane::PreviewScope scope : { tolvane::PreviewScope::quickLook, tolvane::PreviewScope::application }) {
        try {
            const tolvane::ZipArchive archive(file.path(), scope);
            (void)tolvane::DocxReader::read(archive);
        } catch (const tolvane::TolvaneError &) { }
    }
    return 0;
}
