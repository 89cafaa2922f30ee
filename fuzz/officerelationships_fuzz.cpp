// Reads arbitrary bytes as the relationship part of a workbook and of a slide;
// only the readers' own errors may come out, and every resolved path stays a
// relative member path.
#include "core/office/officerelationship.h"

#include "core/base/tolvaneerror.h"
#include "core/inspectors/ziparchive.h"
#include "fuzz/officefuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray part(reinterpret_cast<const char *>(data), qsizetype(size));
    const tolvane::fuzz::MemoryFile file(
        tolvane::fuzz::storedPackage({ { "xl/_rels/workbook.xml.rels", part }, { "ppt/slides/_rels/slide1.xml.rels", part } }));
    if (!file.isValid())
        return 0;
    const QSet<QString> kinds { QStringLiteral("worksheet"), QStringLiteral("image"), QStringLiteral("hyperlink"), QStringLiteral("slideLayout") };
    try {
        const tolvane::ZipArchive archive(file.path(), tolvane::PreviewScope::application);
        for (const QString &source : { QStringLiteral("xl/workbook.xml"), QStringLiteral("ppt/slides/slide1.xml") }) {
            try {
                const auto found = tolvane::OfficeRelationship::relationships(source, archive, kinds);
                for (const tolvane::OfficeRelationship &link : found) {
                    if (link.path.isEmpty() || link.path.startsWith(u'/') || link.path.split(u'/').contains(QStringLiteral("..")))
                        std::abort();
                }
            } catch (const tolvane::TolvaneError &) { }
        }
    } catch (const tolvane::TolvaneError &) { }
    return 0;
}
