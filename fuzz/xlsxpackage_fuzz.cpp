// Opens arbitrary bytes as a workbook file held in memory, then reads every
// sheet, in both scopes; only the readers' own errors may come out.
#include "core/office/xlsxparser.h"

#include "core/base/tolvaneerror.h"
#include "fuzz/officefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const tolvane::fuzz::MemoryFile file(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!file.isValid())
        return 0;
    for (const tolvane::PreviewScope scope : { tolvane::PreviewScope::quickLook, tolvane::PreviewScope::application }) {
        try {
            const tolvane::XLSXParser book = tolvane::XLSXParser::open(QUrl::fromLocalFile(file.path()), scope);
            for (const tolvane::XLSXParser::Tab &tab : book.tabs()) {
                try {
                    (void)book.sheet(tab);
                } catch (const tolvane::TolvaneError &) { }
            }
        } catch (const tolvane::TolvaneError &) { }
    }
    return 0;
}
