// Opens arbitrary bytes as a deck file held in memory, in both scopes, then
// draws the first slide at 256 pixels and, for decks of up to three slides,
// the PDF; only the readers' and renderer's own errors may come out.
#include "core/office/pptxparser.h"

#include "core/base/tolvaneerror.h"
#include "fuzz/officefuzz.h"

#include <QGuiApplication>

// Qt's font database and the font stack under it keep caches that grow with
// every new font size and are never freed; leaks there are not ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libharfbuzz.so\nleak:libfreetype.so\nleak:libQt6Gui.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text layout needs the GUI application and its fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const tolvane::fuzz::MemoryFile file(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!file.isValid())
        return 0;
    for (const tolvane::PreviewScope scope : { tolvane::PreviewScope::quickLook, tolvane::PreviewScope::application }) {
        try {
            const tolvane::PPTXParser deck = tolvane::PPTXParser::open(QUrl::fromLocalFile(file.path()), scope);
            try {
                (void)deck.render(deck.slides().front(), 256);
            } catch (const tolvane::TolvaneError &) { }
            if (deck.slides().size() <= 3) {
                try {
                    (void)deck.pdf();
                } catch (const tolvane::TolvaneError &) { }
            }
        } catch (const tolvane::TolvaneError &) { }
    }
    return 0;
}
