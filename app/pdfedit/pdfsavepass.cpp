#include "app/pdfedit/pdfsavepass.h"

#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfreaderror.h"
#include "app/pdfedit/pdfscanner.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "platform/pdf/pdfpagebytes.h"

#include <QByteArrayView>

namespace tolvane {

namespace PDFContentStreamEraser {

std::map<int, std::vector<TextEdit>> groupByPage(const std::vector<TextEdit> &edits)
{
    std::map<int, std::vector<TextEdit>> byPage;
    for (const TextEdit &edit : edits)
        byPage[edit.page].push_back(edit);
    return byPage;
}

void finalizeSavedData(QByteArray &data, platform::PdfPageDocument &document, const std::vector<TextEdit> &edits)
{
    const std::optional<qint64> start = startXRefOffset(data);
    const bool classic = start && *start >= 0 && *start < data.size() && QByteArrayView(data).sliced(*start).startsWith("xref");
    const qsizetype trailer = classic ? data.indexOf("trailer", *start) : -1;
    if (trailer < 0) {
        if (!edits.empty())
            throw PDFReadError(PDFReadErrorCase::unsupportedStream);
        return;
    }
    static constexpr QByteArrayView inUse("0000000000 00000 n");
    static constexpr QByteArrayView freed("0000000000 65535 f");
    for (qsizetype at = data.indexOf(inUse.data(), *start); at >= 0 && at + inUse.size() <= trailer; at = data.indexOf(inUse.data(), at + inUse.size()))
        std::copy(freed.begin(), freed.end(), data.begin() + at);

    std::map<int, std::vector<TextEdit>> byPage = groupByPage(edits);
    std::optional<PDFByteDocument> pdf;
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        std::vector<TextEdit> pageEdits;
        if (const auto found = byPage.find(i); found != byPage.end()) {
            pageEdits = std::move(found->second);
            byPage.erase(found);
        }
        const std::shared_ptr<platform::PdfPage> page = document.page(i);
        if (!page)
            throw PDFReadError(PDFReadErrorCase::invalidReference);
        const std::optional<QByteArray> reference = pdfEngineContents(*page);
        const bool hasSpans = reference && reference->contains("/ActualText");
        if (!hasSpans && pageEdits.empty())
            continue;
        if (!pdf)
            pdf.emplace(data);
        const PDFPageObject target = pdfPageAt(*pdf, i);
        std::optional<QByteArray> restored;
        if (hasSpans) {
            const QByteArray written = pdfPageContents(*pdf, target.dictionary);
            if (!written.contains("/ActualText"))
                restored = restoreActualTextSpans(*reference, written).first;
        }
        if (!pageEdits.empty())
            pdfPlaceTextForms(*pdf, pageEdits, target, restored);
        else if (restored)
            pdfReplaceContents(*pdf, target, *restored, std::nullopt, QPointF(0, 0));
    }
    if (!byPage.empty())
        throw PDFReadError(PDFReadErrorCase::invalidReference);
    if (pdf)
        data = pdf->incrementalUpdate();
}

} // namespace PDFContentStreamEraser

std::optional<std::vector<platform::PdfPagePlacement>> pdfPagePlacements(platform::PdfPageDocument &document, const QList<int> &rotations)
{
    if (!document.engine())
        return std::nullopt;
    std::vector<platform::PdfPagePlacement> placements;
    const int pages = document.pageCount();
    placements.reserve(size_t(pages));
    for (int i = 0; i < pages; ++i) {
        const std::shared_ptr<platform::PdfPage> page = document.page(i);
        if (!page || !page->source())
            return std::nullopt;
        const int rotation = rotations.size() == pages ? rotations[i] : page->source()->rotation(page->sourceIndex());
        platform::PdfPagePlacement placement { page->source(), page->sourceIndex(), rotation, std::nullopt };
        // An edited page takes the place of the document's page it was made from.
        if (const auto *edited = dynamic_cast<const platform::EditablePDFPage *>(page.get()))
            if (const std::shared_ptr<const platform::EditablePDFPage::Snapshot> snapshot = edited->snapshot();
                snapshot && snapshot->originSource == document.engine() && snapshot->originIndex >= 0)
                placement.replaces = snapshot->originIndex;
        placements.push_back(std::move(placement));
    }
    return placements;
}

std::optional<QByteArray> pdfDocumentData(platform::PdfPageDocument &document)
{
    const std::optional<std::vector<platform::PdfPagePlacement>> placements = pdfPagePlacements(document);
    if (!placements)
        return std::nullopt;
    return platform::pdfWriteDocument(*document.engine(), *placements);
}

QByteArray pdfSavedData(platform::PdfPageDocument &document, const std::vector<PDFContentStreamEraser::TextEdit> &edits)
{
    const std::optional<std::vector<platform::PdfPagePlacement>> placements = pdfPagePlacements(document);
    if (!placements)
        throw PDFReadError(PDFReadErrorCase::syntax);
    return pdfSavedData(document, *placements, edits);
}

QByteArray pdfSavedData(
    platform::PdfPageDocument &document, const std::vector<platform::PdfPagePlacement> &placements, const std::vector<PDFContentStreamEraser::TextEdit> &edits)
{
    std::optional<QByteArray> data = document.engine() ? platform::pdfWriteDocument(*document.engine(), placements) : std::nullopt;
    if (!data)
        throw PDFReadError(PDFReadErrorCase::syntax);
    // The pass reads no encrypted file. The engine wrote its pages' content
    // as it was, spans and all, and its table is repaired already.
    if (!edits.empty() || !platform::pdfIsEncrypted(*document.engine()))
        PDFContentStreamEraser::finalizeSavedData(*data, document, edits);
    const std::unique_ptr<platform::PdfDocument> reopened
        = platform::pdfOpensWithoutRepair(*data) ? platform::PdfDocument::open(*data, platform::PdfDocument::readerAllocationBudget) : nullptr;
    if (!reopened || reopened->pageCount() != document.pageCount())
        throw PDFReadError(PDFReadErrorCase::syntax);
    return std::move(*data);
}

} // namespace tolvane
