// Opens the input with the PDF engine within an allocation budget and reads
// what the viewer reads: every page's boxes, up to three pages drawn at most
// 512 pixels on a side, also without their first text box or highlight,
// their text, a search, their links, the outline, and the file written
// without that annotation.
#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace tolvane::platform;

// The engine leaks on some broken files; those leaks are not what this target looks for.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // A page that takes longer than this to draw is a finding.
    static std::vector<char *> args;
    static char timeout[] = "-timeout=10";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, timeout);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each call's work bounded well below the viewer's, so that an input's
    // calls together stay within the timeout.
    const std::unique_ptr<PdfDocument> document
        = PdfDocument::open(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), std::size_t(256) << 20, 150'000);
    if (!document)
        return 0;
    document->pageBoxes();
    const int pages = std::min(document->pageCount(), 3);
    const QList<QList<PdfFileAnnotation>> annotations = readPdfAnnotations(*document);
    QList<PdfPageMarks> removal;
    for (int page = 0; page < pages; ++page) {
        const std::optional<QRectF> box = document->cropBox(page);
        const std::optional<QTransform> shown = document->displayTransform(page);
        if (box && shown && box->width() > 0 && box->height() > 0) {
            const QRectF area = shown->mapRect(*box);
            const double scale = std::min(1.0, 512.0 / std::max(area.width(), area.height()));
            const QSize pixels(std::clamp(int(area.width() * scale), 1, 512), std::clamp(int(area.height() * scale), 1, 512));
            QImage image(pixels, QImage::Format_RGBA8888_Premultiplied);
            image.fill(Qt::white);
            document->renderPage(page, image, *shown * QTransform::fromScale(scale, scale));
            if (const auto list = document->displayList(page))
                PdfDocument::render(*list, image, *shown * QTransform::fromScale(scale, scale));
            if (!annotations.value(page).isEmpty())
                if (const auto list = document->displayList(page, { annotations[page].front().key }))
                    PdfDocument::render(*list, image, *shown * QTransform::fromScale(scale, scale));
        }
        if (removal.isEmpty() && !annotations.value(page).isEmpty()) {
            PdfPageMarks marks;
            marks.page = page;
            marks.removals = { annotations[page].front().key };
            removal.append(marks);
        }
        document->rotation(page);
        document->mediaBox(page);
        document->pageText(page);
        document->search(page, QStringLiteral("the"));
        document->links(page);
    }
    document->outline();
    if (!removal.isEmpty())
        writePdfWithMarks(document->bytes(), removal);
    return 0;
}
