// Reads arbitrary bytes as one XML part of a workbook in both scopes, with a
// small shared-string table; only the reader's own errors may come out.
#include "core/office/xlsxparser.h"

#include "core/base/tolvaneerror.h"
#include "fuzz/officefuzz.h"

#include <cstdlib>

// Wraps the input as the only member of a stored package, so that it reaches the sheet reader
// through the same archive class as a real workbook. No other workbook part is present.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray part(reinterpret_cast<const char *>(data), qsizetype(size));
    const tolvane::fuzz::MemoryFile file(tolvane::fuzz::storedPackage({ { "xl/worksheets/sheet1.xml", part } }));
    if (!file.isValid())
        return 0;
    // Only the indexes 0 and 1 exist, so a cell naming any other shared string exercises the
    // out-of-range case.
    static const std::vector<QString> shared { QStringLiteral("zero"), QStringLiteral("one") };
    for (const tolvane::PreviewScope scope : { tolvane::PreviewScope::quickLook, tolvane::PreviewScope::application }) {
        try {
            const tolvane::ZipArchive archive(file.path(), scope);
            const tolvane::XLSXParser::Contents contents = tolvane::XLSXParser::readSheet(QStringLiteral("xl/worksheets/sheet1.xml"), shared, archive);
            const tolvane::XLSXParser::Sheet sheet = tolvane::XLSXParser::Sheet::fromContents(contents, scope);
            // These are the row and column limits of the XLSX format. Abort is not an exception,
            // so the catch below cannot hide a breach.
            if (sheet.rowCount() < 0 || sheet.columnCount() < 0 || sheet.rowCount() > 1048576 || sheet.columnCount() > 16384)
                std::abort();
            (void)sheet.matchingRows(QStringLiteral("e"), true);
            // The product is taken in 64 bits because the largest sheet, 1048576 by 16384, has
            // 2^34 cells and would overflow an int. The cap keeps huge sparse sheets out of the
            // export.
            if (qint64(sheet.rowCount()) * sheet.columnCount() <= 100000) {
                std::vector<int> rows;
                for (int row = 0; row < sheet.rowCount(); ++row)
                    rows.push_back(row);
                (void)sheet.exportRows(tolvane::XLSXParser::Format::markdown, rows, true);
            }
        } catch (const tolvane::TolvaneError &) { }
    }
    return 0;
}
