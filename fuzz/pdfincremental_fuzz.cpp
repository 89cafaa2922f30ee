// When the input opens: Root rewritten without one key, a new stream, Root
// copied as a new object, the update written and reopened. The result opens
// with Size advanced, every new body resolves and every old object stays at
// its old offset.
#include "fuzz/pdfincrementalsteps.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace tolvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        PDFByteDocument probe(input);
    } catch (const PDFReadError &) {
        return 0;
    }
    pdfsteps::Outcome outcome;
    try {
        outcome = pdfsteps::applyIncrementalSteps(input);
    } catch (const PDFReadError &) {
        // The edit may be refused; a written file that does not reopen may not.
        return 0;
    }
    if (!outcome.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", outcome.problem.constData());
        __builtin_trap();
    }
    return 0;
}
