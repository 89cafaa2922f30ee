// Arbitrary text through the environment-file parser: an unchanged document
// must write back exactly, and an edited value must parse back as one entry.
#include "core/text/environmentdocument.h"
#include "core/text/environmententry.h"

#include <QString>

#include <cstdlib>

using tolvane::EnvironmentDocument;
using tolvane::EnvironmentEntry;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<EnvironmentEntry> entries = EnvironmentEntry::parse(text, false);
    (void)EnvironmentEntry::parse(text, true);
    QString written;
    for (const EnvironmentEntry &entry : entries)
        written += entry.serialized();
    if (written != text)
        std::abort();
    for (EnvironmentEntry &entry : entries) {
        if (!entry.isAssignment())
            continue;
        entry.value = entry.value->isEmpty() ? QStringLiteral("a \"b\\") : entry.value->left(entry.value->size() / 2) + QStringLiteral("# x");
        entry.newline = QStringLiteral("\n");
        if (EnvironmentEntry::parse(entry.serialized(), false).size() != 1)
            std::abort();
    }
    return 0;
}
