#include "platform/pdf/pdfannotations.h"

#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfdocumentaccess_p.h"

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

// MuPDF reports errors by longjmp out of fz_try blocks: the code inside them
// keeps to plain C values prepared beforehand, and every block leaves through its end.

namespace tolvane::platform {

namespace {

struct Line
{
    float x0, y0, x1, y1;
};

struct Highlight
{
    std::vector<Line> lines;
    float rgb[3];
};

struct Page
{
    int index;
    std::vector<PdfAnnotationKey> removals;
    std::vector<Highlight> highlights;
    const unsigned char *overlay;
    size_t overlayLength;
};

// Annotation flags that keep an annotation from being drawn on the screen.
constexpr int hiddenFlags = PDF_ANNOT_IS_HIDDEN | PDF_ANNOT_IS_NO_VIEW;

QRectF toRect(const fz_rect &r)
{
    return QRectF(QPointF(r.x0, r.y0), QPointF(r.x1, r.y1)).normalized();
}

bool matchesKey(fz_context *ctx, pdf_obj *annot, const PdfAnnotationKey &key)
{
    if (!pdf_is_dict(ctx, annot))
        return false;
    pdf_obj *subtype = pdf_dict_get(ctx, annot, PDF_NAME(Subtype));
    if (!pdf_is_name(ctx, subtype) || key.subtype != pdf_to_name(ctx, subtype))
        return false;
    const QRectF rect = toRect(pdf_dict_get_rect(ctx, annot, PDF_NAME(Rect)));
    constexpr double tolerance = 0.01;
    return std::abs(rect.left() - key.rect.left()) < tolerance && std::abs(rect.top() - key.rect.top()) < tolerance
        && std::abs(rect.right() - key.rect.right()) < tolerance && std::abs(rect.bottom() - key.rect.bottom()) < tolerance;
}

QColor colorOf(int n, const float *c)
{
    switch (n) {
    case 1:
        return QColor::fromRgbF(c[0], c[0], c[0]);
    case 3:
        return QColor::fromRgbF(c[0], c[1], c[2]);
    case 4:
        return QColor::fromCmykF(c[0], c[1], c[2], c[3]).toRgb();
    default:
        return {};
    }
}

// One annotation as read inside the engine's error handling: plain values,
// strings owned by the document.
struct RawAnnotation
{
    int index = -1;
    bool wanted = false;
    char subtype[16] = {};
    fz_rect rect = fz_empty_rect;
    const char *contents = nullptr;
    float size = 0;
    int textComponents = 0;
    float text[4] = {};
    int colorComponents = 0;
    float color[4] = {};
    int rotate = 0;
    int quadValues = 0;
};

// Removes the annotations keys name, with their pop-ups, from the page.
void removeAnnotations(fz_context *ctx, pdf_obj *page, const std::vector<PdfAnnotationKey> &keys)
{
    pdf_obj *annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
    std::vector<int> gone;
    for (const PdfAnnotationKey &key : keys) {
        const int at = pdfFindAnnotation(ctx, page, key);
        if (at < 0)
            fz_throw(ctx, FZ_ERROR_GENERIC, "annotation to remove is not on its page");
        gone.push_back(at);
        pdf_obj *popup = pdf_dict_get(ctx, pdf_array_get(ctx, annots, at), PDF_NAME(Popup));
        if (!popup)
            continue;
        for (int i = 0; i < pdf_array_len(ctx, annots); ++i)
            if (!pdf_objcmp(ctx, pdf_array_get(ctx, annots, i), popup))
                gone.push_back(i);
    }
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        pdf_array_delete(ctx, annots, *it);
}

// The page's annotation array and its length; none when the page cannot be read.
pdf_obj *pageAnnotations(fz_context *ctx, pdf_obj *page, int &count)
{
    pdf_obj *annots = nullptr;
    fz_var(annots);
    fz_try(ctx)
    {
        annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        count = pdf_array_len(ctx, annots);
    }
    fz_catch(ctx)
    {
        annots = nullptr;
        count = 0;
    }
    return annots;
}

// Fills raw from entry i of annots; raw.wanted is false for an annotation
// that is no shown text box or highlight, or that cannot be read.
void readAnnotation(fz_context *ctx, pdf_obj *annots, int i, RawAnnotation &raw, std::vector<float> &quads)
{
    raw.index = i;
    fz_try(ctx)
    {
        pdf_obj *annot = pdf_array_get(ctx, annots, i);
        const bool freeText = pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(FreeText));
        const bool highlight = pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(Highlight));
        raw.rect = pdf_dict_get_rect(ctx, annot, PDF_NAME(Rect));
        raw.wanted = (freeText || highlight) && !(pdf_dict_get_int(ctx, annot, PDF_NAME(F)) & hiddenFlags) && !fz_is_empty_rect(raw.rect);
        if (raw.wanted) {
            std::strcpy(raw.subtype, freeText ? "FreeText" : "Highlight");
            pdf_obj *color = pdf_dict_get(ctx, annot, PDF_NAME(C));
            raw.colorComponents = pdf_array_len(ctx, color);
            for (int c = 0; c < raw.colorComponents && c < 4; ++c)
                raw.color[c] = pdf_array_get_real(ctx, color, c);
        }
        if (raw.wanted && freeText) {
            raw.contents = pdf_dict_get_text_string(ctx, annot, PDF_NAME(Contents));
            raw.rotate = pdf_dict_get_int(ctx, annot, PDF_NAME(Rotate));
            const char *da = pdf_dict_get_text_string(ctx, annot, PDF_NAME(DA));
            if (da && *da) {
                const char *font = nullptr;
                pdf_parse_default_appearance(ctx, da, &font, &raw.size, &raw.textComponents, raw.text);
            }
        }
        if (raw.wanted && highlight) {
            pdf_obj *points = pdf_dict_get(ctx, annot, PDF_NAME(QuadPoints));
            raw.quadValues = pdf_array_len(ctx, points) / 8 * 8;
            quads.resize(std::size_t(raw.quadValues));
            for (int q = 0; q < raw.quadValues; ++q)
                quads[std::size_t(q)] = pdf_array_get_real(ctx, points, q);
        }
    }
    fz_catch(ctx)
    {
        raw.wanted = false;
    }
}

void addHighlight(fz_context *ctx, pdf_page *page, const Highlight &highlight)
{
    fz_matrix ctm;
    pdf_page_transform(ctx, page, nullptr, &ctm);
    pdf_annot *annot = pdf_create_annot(ctx, page, PDF_ANNOT_HIGHLIGHT);
    fz_try(ctx)
    {
        for (const Line &line : highlight.lines) {
            // Corners in user space (y upward), then to the engine's page space.
            fz_quad quad;
            quad.ul = fz_make_point(line.x0, line.y1);
            quad.ur = fz_make_point(line.x1, line.y1);
            quad.ll = fz_make_point(line.x0, line.y0);
            quad.lr = fz_make_point(line.x1, line.y0);
            pdf_add_annot_quad_point(ctx, annot, fz_transform_quad(quad, ctm));
        }
        pdf_set_annot_color(ctx, annot, 3, highlight.rgb);
        pdf_update_annot(ctx, annot);
    }
    fz_always(ctx)
    {
        pdf_drop_annot(ctx, annot);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

// The overlay's page becomes a form drawn after the page's own content.
void stampOverlay(fz_context *ctx, pdf_document *doc, pdf_obj *page, const unsigned char *data, size_t length)
{
    fz_stream *stream = nullptr;
    pdf_document *overlay = nullptr;
    pdf_graft_map *map = nullptr;
    fz_buffer *content = nullptr;
    fz_buffer *part = nullptr;
    fz_buffer *prefix = nullptr;
    fz_buffer *suffix = nullptr;
    pdf_obj *dict = nullptr;
    pdf_obj *form = nullptr;
    pdf_obj *contents = nullptr;
    pdf_obj *prefixObj = nullptr;
    pdf_obj *suffixObj = nullptr;
    fz_var(stream);
    fz_var(overlay);
    fz_var(map);
    fz_var(content);
    fz_var(part);
    fz_var(prefix);
    fz_var(suffix);
    fz_var(dict);
    fz_var(form);
    fz_var(contents);
    fz_var(prefixObj);
    fz_var(suffixObj);
    fz_try(ctx)
    {
        stream = fz_open_memory(ctx, data, length);
        overlay = pdf_open_document_with_stream(ctx, stream);
        if (pdf_count_pages(ctx, overlay) != 1)
            fz_throw(ctx, FZ_ERROR_GENERIC, "overlay is not one page");
        pdf_obj *overlayPage = pdf_lookup_page_obj(ctx, overlay, 0);
        const fz_rect overlayBox = pdf_to_rect(ctx, pdf_dict_get_inheritable(ctx, overlayPage, PDF_NAME(MediaBox)));
        content = fz_new_buffer(ctx, 1024);
        pdf_obj *parts = pdf_dict_get(ctx, overlayPage, PDF_NAME(Contents));
        const int count = pdf_is_array(ctx, parts) ? pdf_array_len(ctx, parts) : 1;
        for (int i = 0; i < count; ++i) {
            pdf_obj *piece = pdf_is_array(ctx, parts) ? pdf_array_get(ctx, parts, i) : parts;
            if (!pdf_is_stream(ctx, piece))
                continue;
            part = pdf_load_stream(ctx, piece);
            fz_append_buffer(ctx, content, part);
            fz_append_byte(ctx, content, '\n');
            fz_drop_buffer(ctx, part);
            part = nullptr;
        }

        const fz_rect box = pdf_to_rect(ctx, pdf_dict_get_inheritable(ctx, page, PDF_NAME(MediaBox)));
        map = pdf_new_graft_map(ctx, doc);
        dict = pdf_new_dict(ctx, doc, 5);
        pdf_dict_put(ctx, dict, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(ctx, dict, PDF_NAME(Subtype), PDF_NAME(Form));
        pdf_dict_put_rect(ctx, dict, PDF_NAME(BBox), overlayBox);
        pdf_dict_put_matrix(ctx, dict, PDF_NAME(Matrix), fz_translate(box.x0, box.y0));
        pdf_obj *resources = pdf_dict_get_inheritable(ctx, overlayPage, PDF_NAME(Resources));
        if (resources)
            pdf_dict_put_drop(ctx, dict, PDF_NAME(Resources), pdf_graft_mapped_object(ctx, map, resources));
        form = pdf_add_stream(ctx, doc, content, dict, 0);

        // The page gets resources of its own when it inherited them.
        pdf_obj *pageResources = pdf_dict_get(ctx, page, PDF_NAME(Resources));
        if (!pageResources) {
            pdf_obj *inherited = pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources));
            pageResources = inherited ? pdf_copy_dict(ctx, inherited) : pdf_new_dict(ctx, doc, 1);
            pdf_dict_put_drop(ctx, page, PDF_NAME(Resources), pageResources);
        }
        pdf_obj *xobjects = pdf_dict_get(ctx, pageResources, PDF_NAME(XObject));
        if (!pdf_is_dict(ctx, xobjects))
            xobjects = pdf_dict_put_dict(ctx, pageResources, PDF_NAME(XObject), 1);
        char name[32];
        for (int i = 0;; ++i) {
            std::snprintf(name, sizeof name, "Mk%d", i);
            if (!pdf_dict_gets(ctx, xobjects, name))
                break;
        }
        pdf_dict_puts(ctx, xobjects, name, form);

        // The old content runs in a saved graphics state, so that what it
        // leaves set does not reach the overlay.
        prefix = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char *>("q\n"), 2);
        char tail[64];
        std::snprintf(tail, sizeof tail, "\nQ\nq /%s Do Q\n", name);
        suffix = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char *>(tail), std::strlen(tail));
        prefixObj = pdf_add_stream(ctx, doc, prefix, nullptr, 0);
        suffixObj = pdf_add_stream(ctx, doc, suffix, nullptr, 0);
        contents = pdf_new_array(ctx, doc, 3);
        pdf_array_push(ctx, contents, prefixObj);
        pdf_obj *old = pdf_dict_get(ctx, page, PDF_NAME(Contents));
        if (pdf_is_array(ctx, old)) {
            for (int i = 0; i < pdf_array_len(ctx, old); ++i)
                pdf_array_push(ctx, contents, pdf_array_get(ctx, old, i));
        } else if (old) {
            pdf_array_push(ctx, contents, old);
        }
        pdf_array_push(ctx, contents, suffixObj);
        pdf_dict_put(ctx, page, PDF_NAME(Contents), contents);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, suffixObj);
        pdf_drop_obj(ctx, prefixObj);
        pdf_drop_obj(ctx, contents);
        pdf_drop_obj(ctx, form);
        pdf_drop_obj(ctx, dict);
        fz_drop_buffer(ctx, suffix);
        fz_drop_buffer(ctx, prefix);
        fz_drop_buffer(ctx, part);
        fz_drop_buffer(ctx, content);
        pdf_drop_graft_map(ctx, map);
        pdf_drop_document(ctx, overlay);
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

} // namespace

QByteArray writePdfWithMarks(const QByteArray &source, const QList<PdfPageMarks> &marks)
{
    countPdfDocumentWrite();
    std::vector<Page> pages;
    pages.reserve(std::size_t(marks.size()));
    for (const PdfPageMarks &mark : marks) {
        Page page { mark.page, { mark.removals.begin(), mark.removals.end() }, {}, reinterpret_cast<const unsigned char *>(mark.overlay.constData()),
            std::size_t(mark.overlay.size()) };
        for (const PdfPageMarks::Highlight &highlight : mark.highlights) {
            Highlight h;
            const QColor rgb = highlight.color.toRgb();
            h.rgb[0] = float(rgb.redF());
            h.rgb[1] = float(rgb.greenF());
            h.rgb[2] = float(rgb.blueF());
            for (const QRectF &line : highlight.lines) {
                const QRectF r = line.normalized();
                h.lines.push_back({ float(r.left()), float(r.top()), float(r.right()), float(r.bottom()) });
            }
            if (!h.lines.empty())
                page.highlights.push_back(std::move(h));
        }
        pages.push_back(std::move(page));
    }

    fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!ctx)
        return {};
    fz_set_error_callback(ctx, nullptr, nullptr);
    fz_set_warning_callback(ctx, nullptr, nullptr);
    bool writtenWhole = false;
    fz_stream *stream = nullptr;
    pdf_document *doc = nullptr;
    pdf_page *page = nullptr;
    fz_buffer *written = nullptr;
    fz_output *output = nullptr;
    // The pages, each its own object, so that a mark goes on its page only.
    std::vector<pdf_obj *> objects;
    fz_var(stream);
    fz_var(doc);
    fz_var(page);
    fz_var(written);
    fz_var(output);
    fz_var(writtenWhole);
    fz_try(ctx)
    {
        stream = fz_open_memory(ctx, reinterpret_cast<const unsigned char *>(source.constData()), size_t(source.size()));
        doc = pdf_open_document_with_stream(ctx, stream);
        if (!pdfSeparateSharedPages(ctx, doc, objects))
            fz_throw(ctx, FZ_ERROR_GENERIC, "pages not separated");
        const int count = int(objects.size());
        for (const Page &marked : pages) {
            if (marked.index < 0 || marked.index >= count)
                fz_throw(ctx, FZ_ERROR_GENERIC, "no such page");
            if (!marked.removals.empty())
                removeAnnotations(ctx, objects[std::size_t(marked.index)], marked.removals);
            if (marked.overlayLength > 0)
                stampOverlay(ctx, doc, objects[std::size_t(marked.index)], marked.overlay, marked.overlayLength);
            if (!marked.highlights.empty()) {
                page = pdf_load_page(ctx, doc, marked.index);
                for (const Highlight &highlight : marked.highlights)
                    addHighlight(ctx, page, highlight);
                fz_drop_page(ctx, &page->super);
                page = nullptr;
            }
        }
        written = fz_new_buffer(ctx, size_t(source.size()) + 4096);
        output = fz_new_output_with_buffer(ctx, written);
        pdf_write_options options;
        pdf_parse_write_options(ctx, &options, "");
        options.do_garbage = 1;
        options.do_compress = 1;
        pdf_write_document(ctx, doc, output, &options);
        fz_close_output(ctx, output);
        writtenWhole = true;
    }
    fz_always(ctx)
    {
        if (page)
            fz_drop_page(ctx, &page->super);
        fz_drop_output(ctx, output);
        for (pdf_obj *object : objects)
            pdf_drop_obj(ctx, object);
        pdf_drop_document(ctx, doc);
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx)
    {
        writtenWhole = false;
    }
    QByteArray result;
    if (writtenWhole) {
        unsigned char *bytes = nullptr;
        const size_t length = fz_buffer_storage(ctx, written, &bytes);
        result = QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(length));
    }
    fz_drop_buffer(ctx, written);
    fz_drop_context(ctx);
    return result;
}

int pdfFindAnnotation(fz_context *ctx, pdf_obj *page, const PdfAnnotationKey &key)
{
    pdf_obj *annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
    const int count = pdf_array_len(ctx, annots);
    if (key.index >= 0 && key.index < count && matchesKey(ctx, pdf_array_get(ctx, annots, key.index), key))
        return key.index;
    for (int i = 0; i < count; ++i)
        if (i != key.index && matchesKey(ctx, pdf_array_get(ctx, annots, i), key))
            return i;
    return -1;
}

namespace {

thread_local int annotationReads = 0;

} // namespace

int pdfAnnotationReadsOnThisThread()
{
    return annotationReads;
}

QList<QList<PdfFileAnnotation>> readPdfAnnotations(PdfDocument &document)
{
    ++annotationReads;
    QList<QList<PdfFileAnnotation>> pages;
    // The count the tree holds, never the one it claims.
    const int count = document.pageCount();
    PdfDocumentAccess::withDocument(document, [&pages, count](fz_context *ctx, pdf_document *doc) {
        // The pages in the document's one bounded walk of the tree: a lookup
        // per page walks it from its root, and the engine's own index goes
        // down every listing of a branch however often it is listed.
        std::vector<pdf_obj *> objects;
        pdfSettlePageCount(ctx, doc, &objects);
        std::vector<float> quads;
        for (int index = 0; index < count; ++index) {
            QList<PdfFileAnnotation> &found = pages.emplace_back();
            int annotCount = 0;
            pdf_obj *annots = std::size_t(index) < objects.size() ? pageAnnotations(ctx, objects[std::size_t(index)], annotCount) : nullptr;
            for (int i = 0; i < annotCount; ++i) {
                RawAnnotation raw;
                readAnnotation(ctx, annots, i, raw, quads);
                if (!raw.wanted)
                    continue;
                PdfFileAnnotation annotation;
                annotation.key = { raw.index, QByteArray(raw.subtype), toRect(raw.rect) };
                annotation.contents = raw.contents ? QString::fromUtf8(raw.contents) : QString();
                annotation.fontSize = raw.size;
                annotation.textColor = colorOf(raw.textComponents, raw.text);
                annotation.rotate = raw.rotate;
                annotation.color = colorOf(raw.colorComponents, raw.color);
                for (int q = 0; q + 8 <= raw.quadValues; q += 8) {
                    const float *v = quads.data() + q;
                    const float x0 = std::min({ v[0], v[2], v[4], v[6] }), x1 = std::max({ v[0], v[2], v[4], v[6] });
                    const float y0 = std::min({ v[1], v[3], v[5], v[7] }), y1 = std::max({ v[1], v[3], v[5], v[7] });
                    if (x1 > x0 && y1 > y0)
                        annotation.lines.append(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
                }
                if (annotation.key.subtype == "Highlight" && annotation.lines.isEmpty())
                    annotation.lines.append(annotation.key.rect);
                found.append(std::move(annotation));
            }
        }
        for (pdf_obj *object : objects)
            pdf_drop_obj(ctx, object);
    });
    return pages;
}

} // namespace tolvane::platform
