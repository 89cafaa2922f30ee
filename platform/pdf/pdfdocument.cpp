#include "platform/pdf/pdfdocument.h"

#include "platform/platformlogging.h"

#include <QImage>

#include <cmath>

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

namespace {

// The crop box (user space) and the user-to-display matrix of a page.
bool pageGeometry(fz_context *ctx, pdf_document *doc, int index, fz_rect &box, fz_matrix &ctm, int &rotate)
{
    bool found = false;
    fz_var(found);
    fz_try(ctx)
    {
        pdf_obj *page = pdf_lookup_page_obj(ctx, doc, index);
        pdf_page_obj_transform(ctx, page, &box, &ctm);
        rotate = pdf_to_int(ctx, pdf_dict_get_inheritable(ctx, page, PDF_NAME(Rotate)));
        found = true;
    }
    fz_catch(ctx)
    {
        found = false;
    }
    return found;
}

QPointF toPoint(fz_point p)
{
    return QPointF(p.x, p.y);
}

} // namespace

std::optional<QRectF> PdfDocument::cropBox(int index)
{
    if (index < 0 || index >= m_engine->pages)
        return std::nullopt;
    fz_rect box;
    fz_matrix ctm;
    int rotate = 0;
    if (!pageGeometry(m_engine->ctx, m_engine->doc, index, box, ctm, rotate))
        return std::nullopt;
    return QRectF(QPointF(box.x0, box.y0), QPointF(box.x1, box.y1)).normalized();
}

int PdfDocument::rotation(int index)
{
    if (index < 0 || index >= m_engine->pages)
        return 0;
    fz_rect box;
    fz_matrix ctm;
    int rotate = 0;
    if (!pageGeometry(m_engine->ctx, m_engine->doc, index, box, ctm, rotate))
        return 0;
    // Only multiples of 90 count; others are treated as none, as viewers do.
    if (rotate % 90 != 0)
        return 0;
    return ((rotate % 360) + 360) % 360;
}

std::optional<QTransform> PdfDocument::displayTransform(int index)
{
    if (index < 0 || index >= m_engine->pages)
        return std::nullopt;
    fz_rect box;
    fz_matrix ctm;
    int rotate = 0;
    if (!pageGeometry(m_engine->ctx, m_engine->doc, index, box, ctm, rotate))
        return std::nullopt;
    return QTransform(ctm.a, ctm.b, ctm.c, ctm.d, ctm.e, ctm.f);
}

std::optional<PdfDocument::PageText> PdfDocument::pageText(int index)
{
    if (index < 0 || index >= m_engine->pages)
        return std::nullopt;
    fz_context *ctx = m_engine->ctx;
    pdf_page *page = nullptr;
    fz_stext_page *text = nullptr;
    fz_matrix toUser = fz_identity;
    fz_var(page);
    fz_var(text);
    fz_try(ctx)
    {
        page = pdf_load_page(ctx, m_engine->doc, index);
        fz_rect box;
        fz_matrix pageCtm;
        pdf_page_transform(ctx, page, &box, &pageCtm);
        toUser = fz_invert_matrix(pageCtm);
        fz_stext_options options {};
        text = fz_new_stext_page_from_page(ctx, reinterpret_cast<fz_page *>(page), &options);
    }
    fz_always(ctx)
    {
        fz_drop_page(ctx, reinterpret_cast<fz_page *>(page));
    }
    fz_catch(ctx)
    {
        fz_drop_stext_page(ctx, text);
        text = nullptr;
    }
    if (!text)
        return std::nullopt;

    // The walk below calls no engine function that can throw.
    PageText result;
    for (fz_stext_block *block = text->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        if (!result.text.isEmpty())
            result.text += QLatin1Char('\n');
        fz_stext_line *previous = nullptr;
        for (fz_stext_line *line = block->u.t.first_line; line; line = line->next) {
            // The engine splits a line where words lie far apart; pieces on
            // one baseline, left to right, stay one line, a space between them.
            const bool continues = previous && previous->last_char && line->first_char && line->wmode == 0 && previous->wmode == 0
                && std::abs(line->dir.x - previous->dir.x) < 0.01f && std::abs(line->dir.y - previous->dir.y) < 0.01f
                && std::abs((line->first_char->origin.y - previous->last_char->origin.y) * line->dir.x
                            - (line->first_char->origin.x - previous->last_char->origin.x) * line->dir.y)
                    < 0.25f * line->first_char->size
                && ((line->first_char->origin.x - previous->last_char->origin.x) * line->dir.x
                    + (line->first_char->origin.y - previous->last_char->origin.y) * line->dir.y)
                    > 0;
            previous = line;
            TextLine range { result.text.size(), 0 };
            if (continues) {
                result.text.back() = QLatin1Char(' ');
                range = result.lines.takeLast();
            }
            for (fz_stext_char *ch = line->first_char; ch; ch = ch->next) {
                const fz_quad q = fz_transform_quad(ch->quad, toUser);
                result.characters.append({ result.text.size(), QPolygonF({ toPoint(q.ll), toPoint(q.lr), toPoint(q.ur), toPoint(q.ul) }) });
                const char32_t scalar = ch->c >= 0 && ch->c <= 0x10FFFF ? char32_t(ch->c) : char32_t(0xFFFD);
                result.text += QString::fromUcs4(&scalar, 1);
            }
            range.length = result.text.size() - range.start;
            result.lines.append(range);
            result.text += QLatin1Char('\n');
        }
    }
    if (result.text.endsWith(QLatin1Char('\n')))
        result.text.chop(1);
    fz_drop_stext_page(ctx, text);
    return result;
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
