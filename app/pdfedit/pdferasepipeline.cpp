#include "app/pdfedit/pdferasepipeline.h"

#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfcontentstreameraser.h"
#include "app/pdfedit/pdfpageaccess.h"
#include "app/pdfedit/pdfreaderror.h"
#include "core/tolvaneconfig.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "platform/pdf/pdfpagebytes.h"

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcPdfEdit, TOLVANE_IDENTIFIER_PREFIX ".Brevix.PDF", QtInfoMsg)

namespace tolvane::PDFContentStreamEraser {

namespace {

[[noreturn]] void fail(PDFReadErrorCase value)
{
    throw PDFReadError(value);
}

// The lower-left corner of a resolved box array; none unless it holds four numbers.
std::optional<QPointF> boxOrigin(PDFByteDocument &pdf, const std::optional<PDFToken> &box)
{
    if (!box || box->kind != PDFToken::Kind::array || box->elements->size() != 4)
        return std::nullopt;
    double values[4];
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<PDFToken> element = pdf.resolve((*box->elements)[i]);
        const std::optional<double> value = element ? element->numberValue() : std::nullopt;
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return QPointF(std::min(values[0], values[2]), std::min(values[1], values[3]));
}

} // namespace

std::optional<Result> performErase(const QRectF &rect, const std::shared_ptr<platform::PdfPage> &page)
{
    if (!page || !(rect.width() > 0) || !(rect.height() > 0) || !std::isfinite(rect.x()) || !std::isfinite(rect.y()) || !std::isfinite(rect.width())
        || !std::isfinite(rect.height()))
        return std::nullopt;
    const auto *editable = dynamic_cast<const platform::EditablePDFPage *>(page.get());
    const std::shared_ptr<const platform::EditablePDFPage::Snapshot> snapshot = editable ? editable->snapshot() : nullptr;

    QByteArray bytes;
    if (snapshot) {
        bytes = snapshot->data;
    } else {
        if (!page->source())
            return std::nullopt;
        std::optional<QByteArray> single = platform::pdfSinglePageBytes(*page->source(), page->sourceIndex());
        if (!single)
            return std::nullopt;
        bytes = std::move(*single);
    }

    PDFByteDocument pdf(bytes);
    const PDFPageObject target = pdfPageAt(pdf, 0);

    // The engine's one-page bytes keep the page's coordinates; the offset is
    // what separates the viewer's media box from theirs.
    QPointF origin(0, 0);
    if (!snapshot) {
        const std::optional<QRectF> shown = page->source()->mediaBox(page->sourceIndex());
        const std::optional<QPointF> written = boxOrigin(pdf, target.mediaBox);
        if (!shown || !written)
            fail(PDFReadErrorCase::syntax);
        origin = shown->topLeft() - *written;
    }

    Edit edit;
    edit.target = rect.translated(-origin);
    edit.pdf = &pdf;
    QByteArray content = pdfPageContents(pdf, target.dictionary, &edit.budget);

    if (snapshot) {
        edit.sourceSpacing = snapshot->spacing;
    } else if (const std::optional<QByteArray> reference = pdfEngineContents(*page)) {
        edit.budget.countDecoded(reference->size());
        if (reference->contains("/ActualText") || reference->contains("Tc")) {
            auto [restored, spacing] = restoreActualTextSpans(*reference, content);
            if (restored)
                content = std::move(*restored);
            edit.sourceSpacing = std::move(spacing);
        }
    }

    auto [newContent, newResources] = rewrite(content, target.resources, Graphics(), edit);
    if (!edit.style)
        return std::nullopt;
    pdfReplaceContents(pdf, target, newContent, newResources, origin);
    const QByteArray newBytes = pdf.incrementalUpdate();

    // Anything the engine has to repair is a failure of the rewrite.
    std::shared_ptr<platform::PdfDocument> opened
        = platform::pdfOpensWithoutRepair(newBytes) ? platform::PdfDocument::open(newBytes, platform::PdfDocument::readerAllocationBudget) : nullptr;
    if (!opened || opened->pageCount() != 1)
        fail(PDFReadErrorCase::invalidReference);
    std::shared_ptr<platform::PdfPageDocument> document = platform::PdfPageDocument::create(std::move(opened));
    // The page class is that of the edited page's document, set before page 0 is made.
    if (const std::shared_ptr<platform::PdfPageDocument> owner = page->document())
        document->setPageFactory(owner->pageFactory());
    std::shared_ptr<platform::PdfPage> newPage = document->page(0);
    if (!newPage)
        fail(PDFReadErrorCase::invalidReference);
    if (auto *made = dynamic_cast<platform::EditablePDFPage *>(newPage.get())) {
        // A copy of a copy stands for the same page of the first document.
        std::shared_ptr<platform::PdfDocument> originSource = page->source();
        int originIndex = page->sourceIndex();
        if (const auto *edited = dynamic_cast<const platform::EditablePDFPage *>(page.get()))
            if (const std::shared_ptr<const platform::EditablePDFPage::Snapshot> earlier = edited->snapshot(); earlier && earlier->originSource) {
                originSource = earlier->originSource;
                originIndex = earlier->originIndex;
            }
        made->setSnapshot(std::make_shared<const platform::EditablePDFPage::Snapshot>(
            platform::EditablePDFPage::Snapshot { newBytes, edit.sourceSpacing, std::move(originSource), originIndex }));
    }

    Result result;
    result.document = std::move(document);
    result.page = std::move(newPage);
    result.erasedOperatorCount = edit.count;
    result.fontName = edit.style->font;
    result.fontSize = edit.style->size;
    result.rotation = edit.style->rotation;
    result.characterSpacing = edit.style->spacing;
    result.glyphCenters.reserve(edit.glyphCenters.size());
    for (const QPointF &center : edit.glyphCenters)
        result.glyphCenters.push_back(center + origin);
    return result;
}

std::optional<Result> erase(const QRectF &rect, const std::shared_ptr<platform::PdfPage> &page)
{
    try {
        return performErase(rect, page);
    } catch (const PDFReadError &error) {
        qCCritical(lcPdfEdit, "Cannot edit the PDF text stream: %s %s", error.what(), qUtf8Printable(error.detail()));
    }
    return std::nullopt;
}

} // namespace tolvane::PDFContentStreamEraser
