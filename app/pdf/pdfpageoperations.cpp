// The page operations of PDFPreviewState: rotate, move, delete, append and
// the page-image export.
#include "app/overlays/pdfpagetext.h"
#include "app/pdf/pdfoutlineedits.h"
#include "app/pdf/pdfpreviewstate.h"
#include "core/files/fileerror.h"
#include "core/files/savefile.h"
#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

namespace tolvane {

namespace {

// The longer side of an exported page image, in pixels.
constexpr int exportMaximumDimension = 4096;

PDFPageGeometry shownGeometry(const platform::PdfPage &page)
{
    PDFPageGeometry geometry { QSizeF(612, 792), {} };
    platform::PdfDocument *source = page.source().get();
    if (!source)
        return geometry;
    const std::optional<QRectF> box = source->cropBox(page.sourceIndex());
    const std::optional<QTransform> transform = source->displayTransform(page.sourceIndex());
    if (box && transform) {
        geometry.userToShown = *transform;
        geometry.size = transform->mapRect(*box).size();
    }
    geometry.rotation = source->rotation(page.sourceIndex());
    if (!(geometry.size.width() > 0.5 && geometry.size.height() > 0.5))
        geometry.size = QSizeF(612, 792);
    return geometry;
}

} // namespace

void PDFPreviewState::performPageOperation(int target, const std::function<void()> &action)
{
    m_editor.endEditing();
    cancelFind();
    // Annotations follow their page wrapper to wherever it goes.
    std::vector<std::pair<PDFAnnotationRef, std::shared_ptr<platform::PdfPage>>> placed;
    for (const PDFAnnotationRef &annotation : m_editor.annotations().all())
        placed.emplace_back(annotation, page(annotation->page));
    action();
    for (const auto &[annotation, shown] : placed)
        if (const std::optional<int> index = shown ? indexOfPage(*shown) : std::nullopt)
            annotation->page = *index;
    const int count = m_pages ? m_pages->pageCount() : 0;
    QList<QSizeF> sizes;
    for (const PDFPageGeometry &geometry : std::as_const(m_pageGeometry))
        sizes.append(geometry.size);
    m_editor.setPages(std::move(sizes));
    ++m_pagesRevision;
    setPage(std::clamp(target, 0, std::max(0, count - 1)), count);
    Q_EMIT pagesRearranged();
    beginFind(true);
}

void PDFPreviewState::recordPageOperation(int undoTarget, std::function<void()> undo, int redoTarget, std::function<void()> redo)
{
    if (m_overlayTranslator || m_drawerTranslator)
        endTranslation();
    // The state owns the undo manager: its steps never outlive this.
    m_undoManager.record([this, undoTarget, undo = std::move(undo)] { performPageOperation(undoTarget, undo); },
        [this, redoTarget, redo = std::move(redo)] { performPageOperation(redoTarget, redo); });
}

void PDFPreviewState::rotateCurrentPage()
{
    const int index = m_pageIndex;
    const std::shared_ptr<platform::PdfPage> shown = page(index);
    if (!shown || !shown->source())
        return;
    const std::shared_ptr<platform::PdfDocument> source = shown->source();
    const int sourceIndex = shown->sourceIndex();
    const int before = source->rotation(sourceIndex);
    const int after = (before + 90) % 360;
    auto turn = [this, shown, index](int degrees) {
        const int from = shown->source()->rotation(shown->sourceIndex());
        shown->source()->setRotation(shown->sourceIndex(), degrees);
        m_editor.turnPage(index, (degrees - from) / 90);
        if (index < m_pageGeometry.size())
            m_pageGeometry[index] = shownGeometry(*shown);
    };
    auto rotate = [turn, after] { turn(after); };
    auto back = [turn, before] { turn(before); };
    performPageOperation(index, rotate);
    recordPageOperation(index, std::move(back), index, std::move(rotate));
}

void PDFPreviewState::moveCurrentPage(int offset)
{
    const int from = m_pageIndex;
    const int to = from + offset;
    if (!m_pages || to < 0 || to >= m_pageCount || offset == 0 || !page(from))
        return;
    const std::shared_ptr<platform::PdfPageDocument> pages = m_pages;
    auto shift = [this, pages](int a, int b) {
        platform::PdfPageDocument::movePage(*pages, a, *pages, b);
        if (a < m_pageGeometry.size() && b < m_pageGeometry.size())
            m_pageGeometry.move(a, b);
    };
    auto move = [shift, from, to] { shift(from, to); };
    auto back = [shift, from, to] { shift(to, from); };
    performPageOperation(to, move);
    recordPageOperation(from, std::move(back), to, std::move(move));
}

void PDFPreviewState::deleteCurrentPage()
{
    const int index = m_pageIndex;
    if (!m_pages || m_pageCount < 2)
        return;
    const std::shared_ptr<platform::PdfPage> removed = page(index);
    if (!removed)
        return;
    const int target = std::min(m_pageCount - 2, index);
    const std::shared_ptr<platform::PdfPageDocument> pages = m_pages;
    // The removed page waits here, in no document, while it is not shown.
    const PDFPageGeometry geometry = index < m_pageGeometry.size() ? m_pageGeometry[index] : shownGeometry(*removed);
    // The outline entries of the page leave with it; each redo records afresh.
    auto restore = std::make_shared<std::vector<PDFOutlineRestore>>();
    // The page's annotations wait with it.
    auto held = std::make_shared<QList<PDFAnnotationRef>>();
    auto remove = [this, pages, index, removed, restore, held] {
        if (m_outline)
            detachPDFOutlineItems(*removed, *m_outline, *restore);
        *held = m_editor.annotations().onPage(index);
        for (const PDFAnnotationRef &annotation : std::as_const(*held))
            m_editor.annotations().remove(annotation);
        pages->removePage(index);
        if (index < m_pageGeometry.size())
            m_pageGeometry.removeAt(index);
    };
    auto back = [this, pages, index, removed, geometry, restore, held] {
        pages->insertPage(removed, index);
        restorePDFOutlineItems(*restore);
        for (const PDFAnnotationRef &annotation : std::as_const(*held)) {
            annotation->page = index;
            m_editor.annotations().add(annotation);
        }
        held->clear();
        m_pageGeometry.insert(std::min<qsizetype>(index, m_pageGeometry.size()), geometry);
    };
    performPageOperation(target, remove);
    recordPageOperation(index, std::move(back), target, std::move(remove));
}

std::vector<PDFPreviewState::Loaded> PDFPreviewState::loadAppendable(const QStringList &paths)
{
    std::vector<Loaded> documents;
    documents.reserve(size_t(paths.size()));
    for (const QString &path : paths) {
        Loaded loaded = load(path);
        if (!loaded.document)
            throw PDFError(PDFError::read);
        documents.push_back(std::move(loaded));
    }
    return documents;
}

void PDFPreviewState::appendPages(std::vector<Loaded> documents)
{
    if (!m_pages)
        return;
    // Detached wrappers of every page, in file order, then page order, and
    // the files' own text boxes and highlights of each.
    // Their annotations and geometry were read with them, on the worker.
    std::vector<std::shared_ptr<platform::PdfPage>> added;
    QList<QList<platform::PdfFileAnnotation>> read;
    QList<PDFPageGeometry> geometry;
    for (Loaded &loaded : documents) {
        if (!loaded.document)
            continue;
        QList<QList<platform::PdfFileAnnotation>> own = std::move(loaded.annotations);
        const std::shared_ptr<platform::PdfPageDocument> scratch = platform::PdfPageDocument::create(std::move(loaded.document));
        scratch->setPageFactory(&platform::makeEditablePDFPage);
        const int count = scratch->pageCount();
        own.resize(count);
        read.append(own);
        for (int i = 0; i < count; ++i)
            geometry.append(i < loaded.geometry.size() ? loaded.geometry[i] : shownGeometry(*scratch->page(i)));
        while (scratch->pageCount() > 0)
            if (std::shared_ptr<platform::PdfPage> taken = scratch->removePage(0))
                added.push_back(std::move(taken));
    }
    if (added.empty() || read.size() != qsizetype(added.size()) || geometry.size() != qsizetype(added.size()))
        return;
    const int start = m_pageCount;
    const int before = m_pageIndex;
    const std::shared_ptr<platform::PdfPageDocument> pages = m_pages;
    // Edited like the document's own; they come and go with their pages.
    const QList<PDFAnnotationRef> annotations = pdfAnnotationsFromFile(read, geometry);
    auto append = [this, pages, added, start, geometry, annotations] {
        for (size_t i = 0; i < added.size(); ++i)
            pages->insertPage(added[i], start + int(i));
        m_pageGeometry.append(geometry);
        for (const PDFAnnotationRef &annotation : annotations)
            annotation->page = start + annotation->origin->asRead.page;
        m_editor.addFileAnnotations(annotations);
    };
    auto back = [this, pages, count = int(added.size()), start, annotations] {
        for (const PDFAnnotationRef &annotation : annotations)
            m_editor.annotations().remove(annotation);
        for (int i = 0; i < count; ++i)
            pages->removePage(start);
        m_pageGeometry.resize(std::min<qsizetype>(start, m_pageGeometry.size()));
    };
    performPageOperation(start, append);
    recordPageOperation(before, std::move(back), start, std::move(append));
}

void PDFPreviewState::exportCurrentPage(const QString &path)
{
    const std::shared_ptr<platform::PdfPage> shown = page(m_pageIndex);
    if (!shown || !shown->source())
        throw PDFError(PDFError::read);
    const QImage image = renderPDFPageImage(*shown->source(), shown->sourceIndex(), exportMaximumDimension);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Fast zlib compression: the default level costs more than drawing the page.
    writer.setQuality(80);
    if (image.isNull() || !writer.write(image))
        throw PDFError(PDFError::exportImage);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(file.error() == QFileDevice::PermissionsError ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown, path);
    if (file.write(png) != png.size() || !commitSaveFile(file))
        throw FileError(FileErrorCode::fileWriteUnknown, path);
}

QString PDFPreviewState::exportFileName(const QUrl &url, int index)
{
    const QString name = url.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return base + QStringLiteral("_p") + QString::number(index + 1) + QStringLiteral(".png");
}

} // namespace tolvane
