#include "platform/pdf/pdfdocument.h"

#include "platform/platformlogging.h"

#include <QImage>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

// MuPDF reports errors by longjmp out of fz_try blocks: the code inside them
// keeps to plain C values, and every block leaves through its end.

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcPdf, "Pdf")

namespace tolvane::platform {

namespace {

void logEngineMessage(void *, const char *message)
{
    qCDebug(lcPdf, "%s", message);
}

fz_matrix toMatrix(const QTransform &t)
{
    return fz_make_matrix(float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), float(t.dx()), float(t.dy()));
}

} // namespace

struct PdfDocument::Engine
{
    QByteArray data;
    fz_context *ctx = nullptr;
    pdf_document *doc = nullptr;
    int pages = 0;
    // The last page drawn, recorded in PDF user space, so that drawing one
    // page band by band interprets its content once.
    int listPage = -1;
    fz_display_list *list = nullptr;

    ~Engine()
    {
        if (!ctx)
            return;
        fz_drop_display_list(ctx, list);
        pdf_drop_document(ctx, doc);
        fz_drop_context(ctx);
    }

    fz_display_list *pageList(int index);
};

fz_display_list *PdfDocument::Engine::pageList(int index)
{
    if (listPage == index)
        return list;
    fz_drop_display_list(ctx, list);
    list = nullptr;
    listPage = -1;
    pdf_page *page = nullptr;
    fz_device *device = nullptr;
    fz_display_list *recorded = nullptr;
    fz_var(page);
    fz_var(device);
    fz_var(recorded);
    fz_try(ctx)
    {
        page = pdf_load_page(ctx, doc, index);
        // box comes back in PDF user space; pageCtm maps it to the engine's
        // rotated, y-down page space.
        fz_rect box;
        fz_matrix pageCtm;
        pdf_page_transform(ctx, page, &box, &pageCtm);
        const fz_matrix toUser = fz_invert_matrix(pageCtm);
        recorded = fz_new_display_list(ctx, box);
        device = fz_new_list_device(ctx, recorded);
        pdf_run_page(ctx, page, device, toUser, nullptr);
        fz_close_device(ctx, device);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, device);
        fz_drop_page(ctx, reinterpret_cast<fz_page *>(page));
    }
    fz_catch(ctx)
    {
        fz_drop_display_list(ctx, recorded);
        recorded = nullptr;
    }
    if (recorded) {
        list = recorded;
        listPage = index;
    }
    return recorded;
}

std::unique_ptr<PdfDocument> PdfDocument::open(const QByteArray &data)
{
    auto engine = std::make_unique<Engine>();
    engine->data = data;
    engine->ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!engine->ctx)
        return nullptr;
    fz_context *ctx = engine->ctx;
    fz_set_error_callback(ctx, logEngineMessage, nullptr);
    fz_set_warning_callback(ctx, logEngineMessage, nullptr);

    fz_stream *stream = nullptr;
    pdf_document *doc = nullptr;
    int pages = 0;
    fz_var(pages);
    fz_var(stream);
    fz_var(doc);
    fz_try(ctx)
    {
        stream = fz_open_memory(ctx, reinterpret_cast<const unsigned char *>(engine->data.constData()), size_t(engine->data.size()));
        doc = pdf_open_document_with_stream(ctx, stream);
        pages = pdf_count_pages(ctx, doc);
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx)
    {
        pdf_drop_document(ctx, doc);
        doc = nullptr;
    }
    if (!doc)
        return nullptr;
    engine->doc = doc;
    engine->pages = pages;
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(engine)));
}

PdfDocument::PdfDocument(std::unique_ptr<Engine> engine) : m_engine(std::move(engine))
{ }

PdfDocument::~PdfDocument() = default;

int PdfDocument::pageCount() const
{
    return m_engine->pages;
}

std::optional<QRectF> PdfDocument::mediaBox(int index)
{
    if (index < 0 || index >= m_engine->pages)
        return std::nullopt;
    fz_context *ctx = m_engine->ctx;
    fz_rect box = fz_empty_rect;
    bool found = false;
    fz_var(box);
    fz_var(found);
    fz_try(ctx)
    {
        pdf_obj *page = pdf_lookup_page_obj(ctx, m_engine->doc, index);
        pdf_obj *array = pdf_dict_get_inheritable(ctx, page, PDF_NAME(MediaBox));
        if (pdf_is_array(ctx, array)) {
            box = pdf_to_rect(ctx, array);
            found = true;
        }
    }
    fz_catch(ctx)
    {
        found = false;
    }
    if (!found)
        return std::nullopt;
    return QRectF(QPointF(box.x0, box.y0), QPointF(box.x1, box.y1)).normalized();
}

bool PdfDocument::renderPage(int index, QImage &target, const QTransform &userToDevice)
{
    Q_ASSERT(target.format() == QImage::Format_RGBA8888_Premultiplied);
    if (index < 0 || index >= m_engine->pages || target.isNull())
        return false;
    fz_context *ctx = m_engine->ctx;
    fz_display_list *list = m_engine->pageList(index);
    if (!list)
        return false;
    unsigned char *samples = target.bits();
    const int width = target.width();
    const int height = target.height();
    const int stride = int(target.bytesPerLine());
    const fz_matrix ctm = toMatrix(userToDevice);
    const fz_rect scissor = fz_make_rect(0, 0, float(width), float(height));
    fz_pixmap *pixmap = nullptr;
    fz_device *device = nullptr;
    fz_path *clip = nullptr;
    bool drawn = false;
    fz_var(drawn);
    fz_var(pixmap);
    fz_var(device);
    fz_var(clip);
    fz_try(ctx)
    {
        pixmap = fz_new_pixmap_with_data(ctx, fz_device_rgb(ctx), width, height, nullptr, 1, stride, samples);
        device = fz_new_draw_device(ctx, fz_identity, pixmap);
        // Content outside the page's visible box is not shown.
        const fz_rect box = fz_bound_display_list(ctx, list);
        clip = fz_new_path(ctx);
        fz_rectto(ctx, clip, box.x0, box.y0, box.x1, box.y1);
        fz_clip_path(ctx, device, clip, 0, ctm, scissor);
        fz_run_display_list(ctx, list, device, ctm, scissor, nullptr);
        fz_pop_clip(ctx, device);
        fz_close_device(ctx, device);
        drawn = true;
    }
    fz_always(ctx)
    {
        fz_drop_path(ctx, clip);
        fz_drop_device(ctx, device);
        fz_drop_pixmap(ctx, pixmap);
    }
    fz_catch(ctx)
    {
        drawn = false;
    }
    return drawn;
}

} // namespace tolvane::platform
