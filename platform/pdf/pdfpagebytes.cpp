#include "platform/pdf/pdfpagebytes.h"

#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfdocumentaccess_p.h"

#include <QByteArrayView>

#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

// MuPDF reports errors by longjmp out of fz_try blocks: the code inside them
// keeps to plain C values, and every block leaves through its end.

namespace tolvane::platform {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The engine owns the buffer's storage; the copy is ours.
QByteArray copyBuffer(fz_context *ctx, fz_buffer *buffer)
{
    unsigned char *data = nullptr;
    const size_t length = fz_buffer_storage(ctx, buffer, &data);
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(length));
}

void ignoreMessage(void *, const char *)
{ }

void noteRepair(void *user, const char *message)
{
    if (message && std::strstr(message, "repair"))
        *static_cast<bool *>(user) = true;
}

} // namespace

void repairWrittenFreeEntries(QByteArray &bytes)
{
    const qsizetype mark = bytes.lastIndexOf("startxref");
    if (mark < 0)
        return;
    qsizetype at = mark + 9;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    qint64 start = 0;
    bool any = false;
    while (at < bytes.size() && isDigit(bytes[at]) && start < bytes.size()) {
        start = start * 10 + (bytes[at] - '0');
        ++at;
        any = true;
    }
    if (!any || start >= bytes.size() || !QByteArrayView(bytes).sliced(start).startsWith("xref"))
        return;
    const qsizetype end = bytes.indexOf("trailer", start);
    if (end < 0)
        return;
    // Entries are "oooooooooo ggggg f": the generation sits 11 bytes in.
    static constexpr char wrong[] = " 65536 f";
    for (qsizetype found = bytes.indexOf(wrong, start); found >= 0 && found < end; found = bytes.indexOf(wrong, found + 8)) {
        if (found < 10 || !isDigit(bytes[found - 1]))
            continue;
        bytes[found + 5] = '5';
    }
}

std::optional<QByteArray> pdfWriteWhole(fz_context *ctx, pdf_document *doc, const char *options)
{
    fz_buffer *written = nullptr;
    fz_output *output = nullptr;
    bool done = false;
    fz_var(written);
    fz_var(output);
    fz_var(done);
    fz_try(ctx)
    {
        written = fz_new_buffer(ctx, 65536);
        output = fz_new_output_with_buffer(ctx, written);
        pdf_write_options opts;
        pdf_parse_write_options(ctx, &opts, options);
        opts.do_incremental = 0;
        pdf_write_document(ctx, doc, output, &opts);
        fz_close_output(ctx, output);
        done = true;
    }
    fz_always(ctx)
    {
        fz_drop_output(ctx, output);
    }
    fz_catch(ctx)
    {
        done = false;
    }
    std::optional<QByteArray> result;
    if (done) {
        result = copyBuffer(ctx, written);
        repairWrittenFreeEntries(*result);
    }
    fz_drop_buffer(ctx, written);
    return result;
}

namespace {

void dropPages(fz_context *ctx, std::vector<pdf_obj *> &pages)
{
    for (pdf_obj *page : pages)
        pdf_drop_obj(ctx, page);
    pages.clear();
}

// A copy of page of its own, owned by doc: its entries shared, its
// annotations copied, each on the copy only. Throws the engine's errors.
pdf_obj *copyOwnPage(fz_context *ctx, pdf_document *doc, pdf_obj *page)
{
    pdf_obj *copy = pdf_add_object_drop(ctx, doc, pdf_copy_dict(ctx, page));
    fz_try(ctx)
    {
        pdf_obj *annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        if (pdf_is_array(ctx, annots)) {
            const int count = pdf_array_len(ctx, annots);
            pdf_obj *list = pdf_dict_put_array(ctx, copy, PDF_NAME(Annots), count);
            for (int i = 0; i < count; ++i) {
                pdf_obj *annot = pdf_array_get(ctx, annots, i);
                if (!pdf_is_dict(ctx, annot))
                    continue;
                pdf_obj *own = pdf_add_object_drop(ctx, doc, pdf_copy_dict(ctx, annot));
                pdf_array_push_drop(ctx, list, own);
                pdf_dict_put(ctx, own, PDF_NAME(P), copy);
                pdf_dict_del(ctx, own, PDF_NAME(Popup));
                pdf_dict_del(ctx, own, PDF_NAME(IRT));
                pdf_dict_del(ctx, own, PDF_NAME(Parent));
            }
        }
    }
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, copy);
        fz_rethrow(ctx);
    }
    return copy;
}

} // namespace

bool pdfSeparateSharedPages(fz_context *ctx, pdf_document *doc, std::vector<pdf_obj *> &pages, bool *separated)
{
    dropPages(ctx, pages);
    if (separated)
        *separated = false;
    pdfSettlePageCount(ctx, doc, &pages);
    std::unordered_set<pdf_obj *> seen;
    bool shared = false;
    for (pdf_obj *page : pages)
        shared = !seen.insert(pdf_resolve_indirect(ctx, page)).second || shared;
    if (!shared)
        return true;
    seen.clear();
    // Four new objects for each kid the open's walk may look at.
    const std::size_t budget = 4 * pdfPageTreeVisitBudget(ctx, doc);
    std::size_t made = 0;
    bool done = false;
    fz_var(made);
    fz_var(done);
    fz_try(ctx)
    {
        pdf_obj *tree = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
        pdf_obj *inherited[] = { PDF_NAME(Resources), PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate) };
        // Every page takes what it inherits before the branches leave.
        for (pdf_obj *page : pages) {
            if (!seen.insert(pdf_resolve_indirect(ctx, page)).second)
                continue;
            for (pdf_obj *key : inherited)
                if (!pdf_dict_get(ctx, page, key))
                    if (pdf_obj *value = pdf_dict_get_inheritable(ctx, page, key))
                        pdf_dict_put(ctx, page, key, value);
        }
        // The copies are counted before any is made, so that a tree past the
        // bound fails at once instead of after the bound's worth of copies.
        seen.clear();
        for (pdf_obj *page : pages) {
            if (seen.insert(pdf_resolve_indirect(ctx, page)).second)
                continue;
            made += 1 + std::size_t(std::max(0, pdf_array_len(ctx, pdf_dict_get(ctx, page, PDF_NAME(Annots)))));
            if (made > budget)
                fz_throw(ctx, FZ_ERROR_GENERIC, "too many page copies");
        }
        seen.clear();
        for (pdf_obj *&page : pages) {
            if (seen.insert(pdf_resolve_indirect(ctx, page)).second)
                continue;
            pdf_obj *copy = copyOwnPage(ctx, doc, page);
            pdf_drop_obj(ctx, page);
            page = copy;
        }
        pdf_obj *kids = pdf_dict_put_array(ctx, tree, PDF_NAME(Kids), int(pages.size()));
        for (pdf_obj *page : pages) {
            pdf_dict_put(ctx, page, PDF_NAME(Parent), tree);
            pdf_array_push(ctx, kids, page);
        }
        pdf_dict_put_int(ctx, tree, PDF_NAME(Count), int(pages.size()));
        done = true;
    }
    fz_catch(ctx)
    {
        done = false;
    }
    if (!done)
        dropPages(ctx, pages);
    else if (separated)
        *separated = true;
    return done;
}

namespace {

// Keys of an annotation that reach other pages, and through them the whole
// page tree: a copy for a lone page goes without them.
bool reachesOtherPages(fz_context *ctx, pdf_obj *key, pdf_obj *value)
{
    if (pdf_name_eq(ctx, key, PDF_NAME(P)) || pdf_name_eq(ctx, key, PDF_NAME(Parent)) || pdf_name_eq(ctx, key, PDF_NAME(Popup))
        || pdf_name_eq(ctx, key, PDF_NAME(IRT)) || pdf_name_eq(ctx, key, PDF_NAME(Dest)))
        return true;
    // Only web and mail actions are kept.
    return pdf_name_eq(ctx, key, PDF_NAME(A)) && !pdf_name_eq(ctx, pdf_dict_get(ctx, value, PDF_NAME(S)), PDF_NAME(URI));
}

// Each copied annotation with the one it was copied from, both kept.
using CopiedAnnotations = std::vector<std::pair<pdf_obj *, pdf_obj *>>;

// Gives to copies of from's annotations, so the lone page draws as it did.
// Every new object is owned by the document as soon as it is made; with
// copied, each copy is added to it with its original. Throws the engine's errors.
void copyAnnotations(fz_context *ctx, pdf_graft_map *map, pdf_document *dst, pdf_obj *from, pdf_obj *to, CopiedAnnotations *copied = nullptr)
{
    pdf_obj *annots = pdf_dict_get(ctx, from, PDF_NAME(Annots));
    const int count = pdf_array_len(ctx, annots);
    if (count <= 0)
        return;
    pdf_obj *list = pdf_dict_put_array(ctx, to, PDF_NAME(Annots), count);
    for (int i = 0; i < count; ++i) {
        pdf_obj *annot = pdf_array_get(ctx, annots, i);
        if (!pdf_is_dict(ctx, annot))
            continue;
        const int keys = pdf_dict_len(ctx, annot);
        pdf_obj *copy = pdf_add_new_dict(ctx, dst, keys);
        pdf_array_push_drop(ctx, list, copy);
        for (int k = 0; k < keys; ++k) {
            pdf_obj *key = pdf_dict_get_key(ctx, annot, k);
            pdf_obj *value = pdf_dict_get_val(ctx, annot, k);
            if (!reachesOtherPages(ctx, key, value))
                pdf_dict_put_drop(ctx, copy, key, pdf_graft_mapped_object(ctx, map, value));
        }
        pdf_dict_put(ctx, copy, PDF_NAME(P), to);
        if (copied) {
            copied->emplace_back(pdf_keep_obj(ctx, annot), nullptr);
            copied->back().second = pdf_keep_obj(ctx, copy);
        }
    }
}

} // namespace

std::optional<QByteArray> pdfSinglePageBytes(PdfDocument &document, int index)
{
    std::optional<QByteArray> result;
    if (index < 0 || index >= document.pageCount())
        return result;
    PdfDocumentAccess::withDocument(document, [&](fz_context *ctx, pdf_document *source) {
        pdf_document *single = nullptr;
        pdf_graft_map *map = nullptr;
        bool grafted = false;
        fz_var(single);
        fz_var(map);
        fz_var(grafted);
        fz_try(ctx)
        {
            single = pdf_create_document(ctx);
            map = pdf_new_graft_map(ctx, single);
            pdf_graft_mapped_page(ctx, map, -1, source, index);
            // The engine's copy of a page leaves its annotations behind.
            copyAnnotations(ctx, map, single, pdf_lookup_page_obj(ctx, source, index), pdf_lookup_page_obj(ctx, single, 0));
            grafted = true;
        }
        fz_always(ctx)
        {
            pdf_drop_graft_map(ctx, map);
        }
        fz_catch(ctx)
        {
            grafted = false;
        }
        if (grafted)
            result = pdfWriteWhole(ctx, single, "");
        pdf_drop_document(ctx, single);
    });
    return result;
}

namespace {

// Appends the decoded stream to out; false when it does not decode or out
// would pass limit (then tooLarge is set).
bool appendStream(fz_context *ctx, pdf_obj *stream, fz_buffer *out, size_t limit, bool &tooLarge)
{
    fz_stream *reader = nullptr;
    bool ok = false;
    fz_var(reader);
    fz_var(ok);
    fz_try(ctx)
    {
        reader = pdf_open_stream(ctx, stream);
        unsigned char chunk[16384];
        for (;;) {
            const size_t got = fz_read(ctx, reader, chunk, sizeof chunk);
            if (got == 0)
                break;
            if (out->len + got > limit) {
                tooLarge = true;
                break;
            }
            fz_append_data(ctx, out, chunk, got);
        }
        ok = !tooLarge;
    }
    fz_always(ctx)
    {
        fz_drop_stream(ctx, reader);
    }
    fz_catch(ctx)
    {
        ok = false;
    }
    return ok;
}

} // namespace

PdfPageContents pdfPageContents(PdfDocument &document, int index, qint64 limit)
{
    PdfPageContents result;
    if (index < 0 || index >= document.pageCount() || limit < 0)
        return result;
    PdfDocumentAccess::withDocument(document, [&](fz_context *ctx, pdf_document *doc) {
        fz_buffer *out = nullptr;
        bool tooLarge = false;
        PdfPageContents::Status status = PdfPageContents::unreadable;
        fz_var(out);
        fz_var(status);
        fz_try(ctx)
        {
            out = fz_new_buffer(ctx, 4096);
            pdf_obj *page = pdf_lookup_page_obj(ctx, doc, index);
            pdf_obj *contents = pdf_dict_get(ctx, page, PDF_NAME(Contents));
            if (pdf_is_stream(ctx, contents)) {
                if (appendStream(ctx, contents, out, size_t(limit), tooLarge))
                    status = PdfPageContents::read;
            } else if (pdf_is_array(ctx, contents)) {
                status = PdfPageContents::read;
                const int count = pdf_array_len(ctx, contents);
                for (int i = 0; i < count && status == PdfPageContents::read; ++i) {
                    pdf_obj *element = pdf_array_get(ctx, contents, i);
                    if (!pdf_is_stream(ctx, element) || !appendStream(ctx, element, out, size_t(limit), tooLarge))
                        status = PdfPageContents::unreadable;
                    else if (out->len + 1 > size_t(limit))
                        tooLarge = true;
                    else
                        fz_append_byte(ctx, out, '\n');
                    if (tooLarge)
                        status = PdfPageContents::unreadable;
                }
            } else {
                status = PdfPageContents::read;
            }
        }
        fz_catch(ctx)
        {
            status = PdfPageContents::unreadable;
        }
        if (tooLarge)
            result.status = PdfPageContents::tooLarge;
        else if (status == PdfPageContents::read && out) {
            result.status = PdfPageContents::read;
            result.bytes = copyBuffer(ctx, out);
        }
        fz_drop_buffer(ctx, out);
    });
    return result;
}

namespace {

// A fresh engine context for writing, quiet.
fz_context *newQuietContext()
{
    fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (ctx) {
        fz_set_error_callback(ctx, ignoreMessage, nullptr);
        fz_set_warning_callback(ctx, ignoreMessage, nullptr);
    }
    return ctx;
}

pdf_document *openBytes(fz_context *ctx, const QByteArray &bytes)
{
    fz_stream *stream = nullptr;
    pdf_document *doc = nullptr;
    fz_var(stream);
    fz_var(doc);
    fz_try(ctx)
    {
        stream = fz_open_memory(ctx, reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
        doc = pdf_open_document_with_stream(ctx, stream);
        if (pdf_needs_password(ctx, doc) && !pdf_authenticate_password(ctx, doc, ""))
            fz_throw(ctx, FZ_ERROR_GENERIC, "locked");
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
    // The pages are counted and indexed by the tree's count.
    if (doc)
        pdfSettlePageCount(ctx, doc);
    return doc;
}

// Gives target, a page of dst, the content, resources and own boxes of page
// from of src, keeping every other entry of its dictionary (annotations,
// rotation, the place in the tree): an edited copy of a page goes back in its place.
bool replacePageContent(fz_context *ctx, pdf_obj *target, pdf_document *src, int from, pdf_graft_map *map)
{
    bool replaced = false;
    pdf_obj *copy = nullptr;
    fz_var(replaced);
    fz_var(copy);
    fz_try(ctx)
    {
        pdf_obj *page = pdf_lookup_page_obj(ctx, src, from);
        pdf_obj *contents = pdf_dict_get(ctx, page, PDF_NAME(Contents));
        if (contents) {
            copy = pdf_graft_mapped_object(ctx, map, contents);
            pdf_dict_put(ctx, target, PDF_NAME(Contents), copy);
            pdf_drop_obj(ctx, copy);
            copy = nullptr;
        } else {
            pdf_dict_del(ctx, target, PDF_NAME(Contents));
        }
        copy = pdf_graft_mapped_object(ctx, map, pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources)));
        pdf_dict_put(ctx, target, PDF_NAME(Resources), copy);
        pdf_drop_obj(ctx, copy);
        copy = nullptr;
        pdf_obj *boxes[] = { PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(BleedBox), PDF_NAME(TrimBox), PDF_NAME(ArtBox) };
        for (pdf_obj *box : boxes) {
            pdf_obj *own = pdf_dict_get(ctx, page, box);
            if (!own)
                continue;
            copy = pdf_graft_mapped_object(ctx, map, own);
            pdf_dict_put(ctx, target, box, copy);
            pdf_drop_obj(ctx, copy);
            copy = nullptr;
        }
        replaced = true;
    }
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, copy);
        replaced = false;
    }
    return replaced;
}

pdf_graft_map *newGraftMap(fz_context *ctx, pdf_document *dst)
{
    pdf_graft_map *map = nullptr;
    fz_var(map);
    fz_try(ctx)
    {
        map = pdf_new_graft_map(ctx, dst);
    }
    fz_catch(ctx)
    {
        map = nullptr;
    }
    return map;
}

// The explicit destination array dest names or is; null for none.
pdf_obj *resolveDestination(fz_context *ctx, pdf_document *doc, pdf_obj *dest)
{
    if (pdf_is_name(ctx, dest) || pdf_is_string(ctx, dest))
        dest = pdf_lookup_dest(ctx, doc, dest);
    if (pdf_is_dict(ctx, dest))
        dest = pdf_dict_get(ctx, dest, PDF_NAME(D));
    return pdf_is_array(ctx, dest) ? dest : nullptr;
}

// The destination of an outline item, link or open action: its /Dest or the
// /D of its GoTo action.
pdf_obj *destinationOf(fz_context *ctx, pdf_document *doc, pdf_obj *holder)
{
    if (pdf_is_array(ctx, holder))
        return holder;
    pdf_obj *dest = pdf_dict_get(ctx, holder, PDF_NAME(Dest));
    if (!dest) {
        pdf_obj *action = pdf_dict_get(ctx, holder, PDF_NAME(A));
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, action, PDF_NAME(S)), PDF_NAME(GoTo)))
            dest = pdf_dict_get(ctx, action, PDF_NAME(D));
    }
    return resolveDestination(ctx, doc, dest);
}

bool pointsInto(fz_context *ctx, pdf_obj *dest, const std::set<int> &removed)
{
    pdf_obj *page = dest ? pdf_array_get(ctx, dest, 0) : nullptr;
    return pdf_is_indirect(ctx, page) && removed.count(pdf_to_num(ctx, page)) > 0;
}

// The pages copied from one source into a write, and their annotations.
struct CopiedPages
{
    // By the object number of a page of the source, its first copy.
    std::map<int, pdf_obj *> pages;
    CopiedAnnotations annotations;
    // By the object number of an annotation of the source, its copy.
    std::map<int, pdf_obj *> annotationCopies;
};

// dest of src (explicit) made to point to the copy of its page; null when
// its page was not copied.
pdf_obj *copiedDestination(fz_context *ctx, pdf_document *dst, pdf_graft_map *map, pdf_obj *dest, const CopiedPages &copied)
{
    pdf_obj *page = dest ? pdf_array_get(ctx, dest, 0) : nullptr;
    if (!pdf_is_indirect(ctx, page))
        return nullptr;
    const auto found = copied.pages.find(pdf_to_num(ctx, page));
    if (found == copied.pages.end())
        return nullptr;
    const int length = pdf_array_len(ctx, dest);
    pdf_obj *copy = pdf_new_array(ctx, dst, length);
    fz_try(ctx)
    {
        pdf_array_push(ctx, copy, found->second);
        // The fit and its numbers: direct values.
        for (int i = 1; i < length; ++i)
            pdf_array_push_drop(ctx, copy, pdf_graft_mapped_object(ctx, map, pdf_array_get(ctx, dest, i)));
    }
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, copy);
        fz_rethrow(ctx);
    }
    return copy;
}

// Gives the copied annotations of one source what copyAnnotations left
// behind where it leads to the copied pages: a link's destination (a named
// one as the explicit one it names) or GoTo action, a note's pop-up, a
// pop-up's note, a reply's note. What leads elsewhere, or cannot be read,
// stays cleared. Catches the engine's errors.
void relinkCopiedAnnotations(fz_context *ctx, pdf_document *dst, pdf_document *src, pdf_graft_map *map, const CopiedPages &copied)
{
    const auto copyOf = [&](pdf_obj *object) -> pdf_obj * {
        if (!pdf_is_indirect(ctx, object))
            return nullptr;
        const auto found = copied.annotationCopies.find(pdf_to_num(ctx, object));
        return found == copied.annotationCopies.end() ? nullptr : found->second;
    };
    for (const auto &[original, copy] : copied.annotations) {
        fz_try(ctx)
        {
            const bool direct = pdf_dict_get(ctx, original, PDF_NAME(Dest)) != nullptr;
            if (direct || pdf_name_eq(ctx, pdf_dict_getp(ctx, original, "A/S"), PDF_NAME(GoTo))) {
                if (pdf_obj *dest = copiedDestination(ctx, dst, map, destinationOf(ctx, src, original), copied)) {
                    if (direct) {
                        pdf_dict_put_drop(ctx, copy, PDF_NAME(Dest), dest);
                    } else {
                        pdf_obj *action = pdf_dict_put_dict(ctx, copy, PDF_NAME(A), 2);
                        pdf_dict_put(ctx, action, PDF_NAME(S), PDF_NAME(GoTo));
                        pdf_dict_put_drop(ctx, action, PDF_NAME(D), dest);
                    }
                }
            }
            pdf_obj *keys[] = { PDF_NAME(Popup), PDF_NAME(Parent), PDF_NAME(IRT) };
            for (pdf_obj *key : keys)
                if (pdf_obj *target = copyOf(pdf_dict_get(ctx, original, key)))
                    pdf_dict_put(ctx, copy, key, target);
        }
        fz_catch(ctx)
        {
            // This annotation keeps what leads nowhere cleared.
        }
    }
}

struct OutlineNode
{
    pdf_obj *item = nullptr;
    bool open = false;
    std::vector<OutlineNode> children;
};

// Every outline object is visited once, however its links loop.
constexpr int maximumOutlineDepth = 64;

std::vector<OutlineNode> readOutline(fz_context *ctx, pdf_obj *first, std::set<int> &seen, int depth)
{
    std::vector<OutlineNode> nodes;
    for (pdf_obj *item = first; pdf_is_dict(ctx, item) && depth < maximumOutlineDepth; item = pdf_dict_get(ctx, item, PDF_NAME(Next))) {
        if (pdf_is_indirect(ctx, item) && !seen.insert(pdf_to_num(ctx, item)).second)
            break;
        OutlineNode node;
        node.item = item;
        node.open = pdf_dict_get_int(ctx, item, PDF_NAME(Count)) > 0;
        node.children = readOutline(ctx, pdf_dict_get(ctx, item, PDF_NAME(First)), seen, depth + 1);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// Drops the items pointing into removed; their children take their place.
std::vector<OutlineNode> withoutRemoved(fz_context *ctx, pdf_document *doc, std::vector<OutlineNode> nodes, const std::set<int> &removed, bool &changed)
{
    std::vector<OutlineNode> kept;
    for (OutlineNode &node : nodes) {
        node.children = withoutRemoved(ctx, doc, std::move(node.children), removed, changed);
        if (pointsInto(ctx, destinationOf(ctx, doc, node.item), removed)) {
            changed = true;
            for (OutlineNode &child : node.children)
                kept.push_back(std::move(child));
        } else {
            kept.push_back(std::move(node));
        }
    }
    return kept;
}

// Links nodes as the children of parent; the number of them shown when
// parent is open.
int linkOutline(fz_context *ctx, pdf_obj *parent, const std::vector<OutlineNode> &nodes)
{
    int shown = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        pdf_obj *item = nodes[i].item;
        pdf_dict_put(ctx, item, PDF_NAME(Parent), parent);
        if (i > 0)
            pdf_dict_put(ctx, item, PDF_NAME(Prev), nodes[i - 1].item);
        else
            pdf_dict_del(ctx, item, PDF_NAME(Prev));
        if (i + 1 < nodes.size())
            pdf_dict_put(ctx, item, PDF_NAME(Next), nodes[i + 1].item);
        else
            pdf_dict_del(ctx, item, PDF_NAME(Next));
        const int below = linkOutline(ctx, item, nodes[i].children);
        if (nodes[i].children.empty()) {
            pdf_dict_del(ctx, item, PDF_NAME(First));
            pdf_dict_del(ctx, item, PDF_NAME(Last));
            pdf_dict_del(ctx, item, PDF_NAME(Count));
        } else {
            pdf_dict_put(ctx, item, PDF_NAME(First), nodes.at(i).children.front().item);
            pdf_dict_put(ctx, item, PDF_NAME(Last), nodes.at(i).children.back().item);
            pdf_dict_put_int(ctx, item, PDF_NAME(Count), nodes[i].open ? below : -below);
        }
        shown += 1 + (nodes[i].open ? below : 0);
    }
    return shown;
}

void dropOutlineItems(fz_context *ctx, pdf_document *doc, pdf_obj *root, const std::set<int> &removed)
{
    pdf_obj *outlines = pdf_dict_get(ctx, root, PDF_NAME(Outlines));
    if (!pdf_is_dict(ctx, outlines))
        return;
    std::set<int> seen;
    bool changed = false;
    const std::vector<OutlineNode> nodes = withoutRemoved(ctx, doc, readOutline(ctx, pdf_dict_get(ctx, outlines, PDF_NAME(First)), seen, 0), removed, changed);
    if (!changed)
        return;
    const int shown = linkOutline(ctx, outlines, nodes);
    if (nodes.empty()) {
        pdf_dict_del(ctx, root, PDF_NAME(Outlines));
        return;
    }
    pdf_dict_put(ctx, outlines, PDF_NAME(First), nodes.front().item);
    pdf_dict_put(ctx, outlines, PDF_NAME(Last), nodes.back().item);
    pdf_dict_put_int(ctx, outlines, PDF_NAME(Count), shown);
}

void dropNamedDestinations(fz_context *ctx, pdf_document *doc, pdf_obj *node, const std::set<int> &removed, int depth)
{
    if (!pdf_is_dict(ctx, node) || depth > maximumOutlineDepth)
        return;
    pdf_obj *names = pdf_dict_get(ctx, node, PDF_NAME(Names));
    for (int i = pdf_array_len(ctx, names) - 2; i >= 0; i -= 2)
        if (pointsInto(ctx, resolveDestination(ctx, doc, pdf_array_get(ctx, names, i + 1)), removed)) {
            pdf_array_delete(ctx, names, i + 1);
            pdf_array_delete(ctx, names, i);
        }
    pdf_obj *kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
    for (int i = 0; i < pdf_array_len(ctx, kids); ++i)
        dropNamedDestinations(ctx, doc, pdf_array_get(ctx, kids, i), removed, depth + 1);
}

bool isRemoved(fz_context *ctx, pdf_obj *object, const std::set<int> &removed)
{
    return pdf_is_indirect(ctx, object) && removed.count(pdf_to_num(ctx, object)) > 0;
}

// What lies on the removed pages: their annotations, and the form fields and
// structure elements taken out for them.
struct RemovedParts
{
    std::set<int> pages;
    std::set<int> annotations;
    std::set<int> dropped;
};

// Takes the widgets on the removed pages out of a field's kids; true when the
// field itself goes (a widget there, or a field whose widgets all went).
bool fieldGone(fz_context *ctx, pdf_obj *field, RemovedParts &parts, int depth)
{
    if (!pdf_is_dict(ctx, field) || depth > maximumOutlineDepth)
        return false;
    bool gone = false;
    pdf_obj *kids = pdf_dict_get(ctx, field, PDF_NAME(Kids));
    if (pdf_is_array(ctx, kids) && pdf_array_len(ctx, kids) > 0) {
        for (int i = pdf_array_len(ctx, kids) - 1; i >= 0; --i)
            if (fieldGone(ctx, pdf_array_get(ctx, kids, i), parts, depth + 1))
                pdf_array_delete(ctx, kids, i);
        gone = pdf_array_len(ctx, kids) == 0;
    } else {
        gone = isRemoved(ctx, field, parts.annotations) || isRemoved(ctx, pdf_dict_get(ctx, field, PDF_NAME(P)), parts.pages);
    }
    if (gone && pdf_is_indirect(ctx, field))
        parts.dropped.insert(pdf_to_num(ctx, field));
    return gone;
}

void dropFormFields(fz_context *ctx, pdf_obj *root, RemovedParts &parts)
{
    pdf_obj *form = pdf_dict_get(ctx, root, PDF_NAME(AcroForm));
    pdf_obj *fields = pdf_dict_get(ctx, form, PDF_NAME(Fields));
    for (int i = pdf_array_len(ctx, fields) - 1; i >= 0; --i)
        if (fieldGone(ctx, pdf_array_get(ctx, fields, i), parts, 0))
            pdf_array_delete(ctx, fields, i);
    // The calculation order names fields too.
    pdf_obj *order = pdf_dict_gets(ctx, form, "CO");
    for (int i = pdf_array_len(ctx, order) - 1; i >= 0; --i)
        if (isRemoved(ctx, pdf_array_get(ctx, order, i), parts.dropped))
            pdf_array_delete(ctx, order, i);
}

// A kid of a structure element with its page: a marked-content id on it, a
// reference to marked content or an object there, or an element.
bool structureKidGone(fz_context *ctx, pdf_obj *kid, bool pageRemoved, RemovedParts &parts, int depth);

// Takes what lies on the removed pages out of a structure element; true when
// nothing of it is left. An element that goes no longer names a page or kids,
// so that the parent tree holding it keeps no page.
bool structureGone(fz_context *ctx, pdf_obj *element, RemovedParts &parts, int depth)
{
    if (!pdf_is_dict(ctx, element) || depth > maximumOutlineDepth)
        return false;
    if (pdf_is_indirect(ctx, element) && parts.dropped.count(pdf_to_num(ctx, element)))
        return true;
    pdf_obj *page = pdf_dict_gets(ctx, element, "Pg");
    const bool pageRemoved = isRemoved(ctx, page, parts.pages);
    pdf_obj *kids = pdf_dict_get(ctx, element, PDF_NAME(K));
    bool gone = false;
    if (pdf_is_array(ctx, kids)) {
        const int before = pdf_array_len(ctx, kids);
        for (int i = before - 1; i >= 0; --i)
            if (structureKidGone(ctx, pdf_array_get(ctx, kids, i), pageRemoved, parts, depth + 1))
                pdf_array_delete(ctx, kids, i);
        gone = before > 0 && pdf_array_len(ctx, kids) == 0;
    } else if (kids) {
        gone = structureKidGone(ctx, kids, pageRemoved, parts, depth + 1);
    } else {
        gone = pageRemoved;
    }
    if (gone || pageRemoved)
        pdf_dict_dels(ctx, element, "Pg");
    if (gone) {
        pdf_dict_del(ctx, element, PDF_NAME(K));
        if (pdf_is_indirect(ctx, element))
            parts.dropped.insert(pdf_to_num(ctx, element));
    }
    return gone;
}

bool structureKidGone(fz_context *ctx, pdf_obj *kid, bool pageRemoved, RemovedParts &parts, int depth)
{
    if (pdf_is_int(ctx, kid))
        return pageRemoved;
    if (!pdf_is_dict(ctx, kid))
        return false;
    const std::string_view type = pdf_to_name(ctx, pdf_dict_get(ctx, kid, PDF_NAME(Type)));
    if (type == "MCR" || type == "OBJR") {
        pdf_obj *page = pdf_dict_gets(ctx, kid, "Pg");
        const bool onRemoved = page ? isRemoved(ctx, page, parts.pages) : pageRemoved;
        return onRemoved || isRemoved(ctx, pdf_dict_gets(ctx, kid, "Obj"), parts.annotations);
    }
    return structureGone(ctx, kid, parts, depth);
}

// Takes the dropped elements out of a parent tree (a number tree of
// elements and arrays of them): an entry left with none goes.
void dropParentTreeEntries(fz_context *ctx, pdf_obj *node, const std::set<int> &dropped, int depth)
{
    if (!pdf_is_dict(ctx, node) || depth > maximumOutlineDepth)
        return;
    pdf_obj *nums = pdf_dict_get(ctx, node, PDF_NAME(Nums));
    for (int i = pdf_array_len(ctx, nums) - 2; i >= 0; i -= 2) {
        pdf_obj *value = pdf_array_get(ctx, nums, i + 1);
        bool empty = isRemoved(ctx, value, dropped);
        if (pdf_is_array(ctx, value)) {
            empty = true;
            for (int k = 0; k < pdf_array_len(ctx, value); ++k) {
                if (isRemoved(ctx, pdf_array_get(ctx, value, k), dropped))
                    pdf_array_put_drop(ctx, value, k, PDF_NULL);
                else if (!pdf_is_null(ctx, pdf_array_get(ctx, value, k)))
                    empty = false;
            }
        }
        if (empty) {
            pdf_array_delete(ctx, nums, i + 1);
            pdf_array_delete(ctx, nums, i);
        }
    }
    pdf_obj *kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
    for (int i = 0; i < pdf_array_len(ctx, kids); ++i)
        dropParentTreeEntries(ctx, pdf_array_get(ctx, kids, i), dropped, depth + 1);
}

// Clears every reference to the removed page objects that would keep them
// in the written file: outline items, links on the kept pages, named
// destinations, the open action, the form's widgets on them and the parts of
// the structure tree on them.
void dropReferences(
    fz_context *ctx, pdf_document *doc, const std::vector<pdf_obj *> &pages, const std::set<int> &removed, const std::vector<pdf_obj *> &removedPages)
{
    pdf_obj *root = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root));
    RemovedParts parts;
    parts.pages = removed;
    for (pdf_obj *page : removedPages) {
        pdf_obj *annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        for (int i = 0; i < pdf_array_len(ctx, annots); ++i) {
            pdf_obj *annot = pdf_array_get(ctx, annots, i);
            if (pdf_is_indirect(ctx, annot))
                parts.annotations.insert(pdf_to_num(ctx, annot));
            // Whatever still holds the annotation holds no page through it.
            pdf_dict_del(ctx, annot, PDF_NAME(P));
        }
    }
    dropFormFields(ctx, root, parts);
    pdf_obj *tree = pdf_dict_gets(ctx, root, "StructTreeRoot");
    if (pdf_is_dict(ctx, tree)) {
        if (structureGone(ctx, tree, parts, 0))
            pdf_dict_dels(ctx, root, "StructTreeRoot");
        else
            dropParentTreeEntries(ctx, pdf_dict_gets(ctx, tree, "ParentTree"), parts.dropped, 0);
    }
    dropOutlineItems(ctx, doc, root, removed);
    for (pdf_obj *page : pages) {
        pdf_obj *annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        for (int i = 0; i < pdf_array_len(ctx, annots); ++i) {
            pdf_obj *annot = pdf_array_get(ctx, annots, i);
            if (pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(Link)) && pointsInto(ctx, destinationOf(ctx, doc, annot), removed)) {
                pdf_dict_del(ctx, annot, PDF_NAME(Dest));
                pdf_dict_del(ctx, annot, PDF_NAME(A));
            }
        }
    }
    if (pointsInto(ctx, destinationOf(ctx, doc, pdf_dict_gets(ctx, root, "OpenAction")), removed))
        pdf_dict_dels(ctx, root, "OpenAction");
    dropNamedDestinations(ctx, doc, pdf_dict_getp(ctx, root, "Names/Dests"), removed, 0);
    pdf_obj *dests = pdf_dict_get(ctx, root, PDF_NAME(Dests));
    for (int i = pdf_dict_len(ctx, dests) - 1; i >= 0; --i)
        if (pointsInto(ctx, resolveDestination(ctx, doc, pdf_dict_get_val(ctx, dests, i)), removed))
            pdf_dict_del(ctx, dests, pdf_dict_get_key(ctx, dests, i));
}

// Writes the page tree of dst as one flat list of pages: base pages by
// their index in dst (each once), copies of other pages grafted in, and
// drops what kept the base pages that left. baseObjects are dst's pages in
// order, each its own object. pages gets the page objects in order, kept;
// the caller drops them.
bool rearrangePages(fz_context *ctx, pdf_document *dst, const std::vector<PdfPagePlacement> &placements, const PdfDocument &base,
    std::map<const PdfDocument *, std::pair<pdf_document *, pdf_graft_map *>> &sources, const std::vector<pdf_obj *> &baseObjects,
    std::vector<pdf_obj *> &pages)
{
    const int baseCount = int(baseObjects.size());
    std::vector<bool> used(size_t(baseCount), false);
    std::vector<bool> kept(size_t(baseCount), false);
    for (const PdfPagePlacement &placement : placements)
        if (placement.source.get() == &base && placement.index >= 0 && placement.index < baseCount)
            kept[size_t(placement.index)] = true;
    // Base pages that left with an edited copy standing for them.
    std::vector<bool> claimed(size_t(baseCount), false);
    for (const PdfPagePlacement &placement : placements)
        if (placement.source.get() != &base && placement.replaces && *placement.replaces >= 0 && *placement.replaces < baseCount
            && !kept[size_t(*placement.replaces)])
            claimed[size_t(*placement.replaces)] = true;
    pages.assign(placements.size(), nullptr);
    // By source, the pages copied whole from it.
    std::map<const PdfDocument *, CopiedPages> copies;
    bool done = false;
    fz_var(done);
    fz_try(ctx)
    {
        for (size_t i = 0; i < placements.size(); ++i) {
            const PdfPagePlacement &placement = placements[i];
            if (placement.source.get() == &base && placement.index >= 0 && placement.index < baseCount && !used[size_t(placement.index)]) {
                used[size_t(placement.index)] = true;
                pages[i] = pdf_keep_obj(ctx, baseObjects[size_t(placement.index)]);
                continue;
            }
            const auto &[src, map] = sources.at(placement.source.get());
            // An edited copy takes the object of the base page it stands
            // for, wherever it went.
            if (const int replaced = placement.replaces.value_or(-1);
                placement.source.get() != &base && replaced >= 0 && replaced < baseCount && claimed[size_t(replaced)] && !used[size_t(replaced)]) {
                if (!replacePageContent(ctx, baseObjects[size_t(replaced)], src, placement.index, map))
                    fz_throw(ctx, FZ_ERROR_GENERIC, "page content not copied");
                used[size_t(replaced)] = true;
                pages[i] = pdf_keep_obj(ctx, baseObjects[size_t(replaced)]);
                continue;
            }
            const int end = pdf_count_pages(ctx, dst);
            pdf_graft_mapped_page(ctx, map, end, src, placement.index);
            pdf_obj *added = pdf_lookup_page_obj(ctx, dst, end);
            pdf_obj *original = pdf_lookup_page_obj(ctx, src, placement.index);
            CopiedPages &copied = copies[placement.source.get()];
            if (pdf_is_indirect(ctx, original))
                copied.pages.emplace(pdf_to_num(ctx, original), added);
            // The engine's copy of a page leaves its annotations behind.
            const size_t before = copied.annotations.size();
            copyAnnotations(ctx, map, dst, original, added, &copied.annotations);
            for (size_t a = before; a < copied.annotations.size(); ++a)
                if (pdf_is_indirect(ctx, copied.annotations[a].first))
                    copied.annotationCopies.emplace(pdf_to_num(ctx, copied.annotations[a].first), copied.annotations[a].second);
            pages[i] = pdf_keep_obj(ctx, added);
        }
        // Links and notes of a source that lead to its copied pages lead to the copies.
        for (const auto &[source, copied] : copies) {
            const auto &[src, map] = sources.at(source);
            relinkCopiedAnnotations(ctx, dst, src, map, copied);
        }
        pdf_obj *tree = pdf_dict_getp(ctx, pdf_trailer(ctx, dst), "Root/Pages");
        pdf_obj *kids = pdf_dict_put_array(ctx, tree, PDF_NAME(Kids), int(pages.size()));
        pdf_obj *inherited[] = { PDF_NAME(Resources), PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate) };
        for (pdf_obj *page : pages) {
            for (pdf_obj *key : inherited)
                if (!pdf_dict_get(ctx, page, key))
                    if (pdf_obj *value = pdf_dict_get_inheritable(ctx, page, key))
                        pdf_dict_put(ctx, page, key, value);
            pdf_dict_put(ctx, page, PDF_NAME(Parent), tree);
            pdf_array_push(ctx, kids, page);
        }
        pdf_dict_put_int(ctx, tree, PDF_NAME(Count), int(pages.size()));
        std::set<int> removed;
        std::vector<pdf_obj *> removedPages;
        for (int k = 0; k < baseCount; ++k)
            if (!used[size_t(k)] && pdf_is_indirect(ctx, baseObjects[size_t(k)])) {
                removed.insert(pdf_to_num(ctx, baseObjects[size_t(k)]));
                removedPages.push_back(baseObjects[size_t(k)]);
            }
        if (!removed.empty())
            dropReferences(ctx, dst, pages, removed, removedPages);
        done = true;
    }
    fz_always(ctx)
    {
        for (const auto &[source, copied] : copies)
            for (const auto &[original, copy] : copied.annotations) {
                pdf_drop_obj(ctx, original);
                pdf_drop_obj(ctx, copy);
            }
    }
    fz_catch(ctx)
    {
        done = false;
    }
    return done;
}

} // namespace

namespace {

using GraftSources = std::map<const PdfDocument *, std::pair<pdf_document *, pdf_graft_map *>>;

// Opens placement's source in ctx once, with a graft map into dst.
bool openSource(fz_context *ctx, pdf_document *dst, const PdfDocument &source, GraftSources &sources)
{
    if (sources.count(&source))
        return true;
    pdf_document *src = openBytes(ctx, source.bytes());
    pdf_graft_map *map = src ? newGraftMap(ctx, dst) : nullptr;
    if (!map) {
        pdf_drop_document(ctx, src);
        return false;
    }
    sources.emplace(&source, std::make_pair(src, map));
    return true;
}

// Turns each of objects, the written pages in order, as its placement says.
bool applyRotations(fz_context *ctx, const std::vector<pdf_obj *> &objects, const std::vector<PdfPagePlacement> &pages)
{
    bool done = false;
    fz_var(done);
    fz_try(ctx)
    {
        if (objects.size() != pages.size())
            fz_throw(ctx, FZ_ERROR_GENERIC, "pages not written");
        for (size_t i = 0; i < pages.size(); ++i) {
            if (!pages[i].rotation)
                continue;
            pdf_obj *page = objects[i];
            const int wanted = ((*pages[i].rotation % 360) + 360) % 360;
            if (pdf_to_int(ctx, pdf_dict_get_inheritable(ctx, page, PDF_NAME(Rotate))) != wanted)
                pdf_dict_put_int(ctx, page, PDF_NAME(Rotate), wanted);
        }
        done = true;
    }
    fz_catch(ctx)
    {
        done = false;
    }
    return done;
}

} // namespace

namespace {

thread_local int documentWrites = 0;

} // namespace

void countPdfDocumentWrite()
{
    ++documentWrites;
}

int pdfDocumentWritesOnThisThread()
{
    return documentWrites;
}

std::optional<QByteArray> pdfWriteDocument(PdfDocument &base, const std::vector<PdfPagePlacement> &pages)
{
    countPdfDocumentWrite();
    fz_context *ctx = newQuietContext();
    if (!ctx)
        return std::nullopt;
    std::optional<QByteArray> result;
    pdf_document *dst = openBytes(ctx, base.bytes());
    // Sources opened in this context, with a graft map each into dst.
    GraftSources sources;
    // dst's pages, each its own object: the writes below look no page up
    // in a tree that may list thousands of pages in one branch.
    std::vector<pdf_obj *> baseObjects;
    bool separated = false;
    bool ok = dst && pdfSeparateSharedPages(ctx, dst, baseObjects, &separated);
    const int baseCount = int(baseObjects.size());
    const int count = int(pages.size());
    // Base pages that stay in the list: the others' places take edited copies.
    std::vector<bool> kept(size_t(baseCount), false);
    for (const PdfPagePlacement &placement : pages)
        if (placement.source.get() == &base && placement.index >= 0 && placement.index < baseCount)
            kept[size_t(placement.index)] = true;
    // Each base page in its own place, or an edited copy in the place of
    // one that left: the tree keeps its shape.
    bool inPlace = count == baseCount;
    for (int i = 0; inPlace && i < count; ++i) {
        const PdfPagePlacement &placement = pages[size_t(i)];
        inPlace = placement.source && (placement.source.get() == &base ? placement.index == i : placement.replaces == i && !kept[size_t(i)]);
    }
    for (const PdfPagePlacement &placement : pages)
        if (!placement.source)
            ok = false;
    std::vector<pdf_obj *> objects;
    if (ok && !inPlace) {
        for (const PdfPagePlacement &placement : pages)
            ok = ok && openSource(ctx, dst, *placement.source, sources);
        ok = ok && rearrangePages(ctx, dst, pages, base, sources, baseObjects, objects);
    }
    for (int i = 0; ok && inPlace && i < count; ++i) {
        const PdfPagePlacement &placement = pages[size_t(i)];
        if (placement.source.get() == &base)
            continue;
        ok = openSource(ctx, dst, *placement.source, sources);
        const auto found = sources.find(placement.source.get());
        ok = ok && replacePageContent(ctx, baseObjects[size_t(i)], found->second.first, placement.index, found->second.second);
    }
    ok = ok && applyRotations(ctx, inPlace ? baseObjects : objects, pages);
    // The branches a separated tree left are dropped.
    if (ok)
        result = pdfWriteWhole(ctx, dst, inPlace && !separated ? "" : "garbage");
    for (pdf_obj *object : objects)
        pdf_drop_obj(ctx, object);
    for (pdf_obj *object : baseObjects)
        pdf_drop_obj(ctx, object);
    for (auto &[key, source] : sources) {
        pdf_drop_graft_map(ctx, source.second);
        pdf_drop_document(ctx, source.first);
    }
    pdf_drop_document(ctx, dst);
    fz_drop_context(ctx);
    return result;
}

namespace {

// A field's parents read up to this depth; a circle stops there.
constexpr int maximumFieldDepth = 32;

// Objects looked at: each field, page tree node, annotation and parent
// counts one. Past the limit the file is taken as signed.
class SignatureSearch
{
public:
    SignatureSearch(fz_context *ctx, int budget) : m_ctx(ctx), m_left(budget) { }

    bool exhausted() const { return m_left < 0; }

    // A step on object; false once the budget is spent or object was seen
    // already (an indirect object is looked at once: shared kids and
    // circles cost nothing more).
    bool visit(pdf_obj *object)
    {
        if (--m_left < 0)
            return false;
        if (!pdf_is_indirect(m_ctx, object))
            return true;
        return m_seen.insert(pdf_to_num(m_ctx, object)).second;
    }

    bool spend() { return --m_left >= 0; }

    // A field of the form or one of its kids is signed.
    bool signedField(pdf_obj *root)
    {
        m_stack.assign(1, root);
        while (!m_stack.empty()) {
            pdf_obj *field = m_stack.back();
            m_stack.pop_back();
            if (!visit(field)) {
                if (exhausted())
                    return false;
                continue;
            }
            if (!pdf_is_dict(m_ctx, field))
                continue;
            if (pdf_name_eq(m_ctx, inherited(field, PDF_NAME(FT)), PDF_NAME(Sig)) && pdf_is_dict(m_ctx, pdf_dict_get(m_ctx, field, PDF_NAME(V))))
                return true;
            pdf_obj *kids = pdf_dict_get(m_ctx, field, PDF_NAME(Kids));
            for (int i = pdf_array_len(m_ctx, kids) - 1; i >= 0 && spend(); --i)
                m_stack.push_back(pdf_array_get(m_ctx, kids, i));
        }
        return false;
    }

    // An annotation that is the widget of a signature field with a value,
    // the field's entries read up its parents to maximumFieldDepth.
    bool signedWidget(pdf_obj *annotation)
    {
        pdf_obj *type = nullptr;
        pdf_obj *value = nullptr;
        for (int depth = 0; pdf_is_dict(m_ctx, annotation) && depth <= maximumFieldDepth && !(type && value) && spend(); ++depth) {
            if (!type)
                type = pdf_dict_get(m_ctx, annotation, PDF_NAME(FT));
            if (!value)
                value = pdf_dict_get(m_ctx, annotation, PDF_NAME(V));
            annotation = pdf_dict_get(m_ctx, annotation, PDF_NAME(Parent));
        }
        return pdf_name_eq(m_ctx, type, PDF_NAME(Sig)) && pdf_is_dict(m_ctx, value);
    }

    // A widget among the annotations of a page of the tree under root. The
    // tree is walked, not looked up by the count it claims: a node seen
    // again is passed over. Objects seen among the fields are looked at again.
    bool signedPage(pdf_obj *root)
    {
        m_seen.clear();
        m_stack.assign(1, root);
        while (!m_stack.empty()) {
            pdf_obj *node = m_stack.back();
            m_stack.pop_back();
            if (!visit(node)) {
                if (exhausted())
                    return false;
                continue;
            }
            if (!pdf_is_dict(m_ctx, node))
                continue;
            pdf_obj *kids = pdf_dict_get(m_ctx, node, PDF_NAME(Kids));
            if (pdf_is_array(m_ctx, kids)) {
                for (int i = pdf_array_len(m_ctx, kids) - 1; i >= 0 && spend(); --i)
                    m_stack.push_back(pdf_array_get(m_ctx, kids, i));
                if (exhausted())
                    return false;
                continue;
            }
            pdf_obj *annotations = pdf_dict_get(m_ctx, node, PDF_NAME(Annots));
            for (int i = 0; i < pdf_array_len(m_ctx, annotations); ++i) {
                pdf_obj *annotation = pdf_array_get(m_ctx, annotations, i);
                if (!visit(annotation)) {
                    if (exhausted())
                        return false;
                    continue;
                }
                if (signedWidget(annotation))
                    return true;
            }
        }
        return false;
    }

private:
    // An inheritable entry, up the parents to maximumFieldDepth.
    pdf_obj *inherited(pdf_obj *field, pdf_obj *key)
    {
        for (int depth = 0; pdf_is_dict(m_ctx, field) && depth <= maximumFieldDepth && spend(); ++depth) {
            if (pdf_obj *value = pdf_dict_get(m_ctx, field, key))
                return value;
            field = pdf_dict_get(m_ctx, field, PDF_NAME(Parent));
        }
        return nullptr;
    }

    fz_context *m_ctx;
    int m_left;
    std::set<int> m_seen;
    // Members, not locals: an engine error jumps past the walks' frames.
    std::vector<pdf_obj *> m_stack;
};

} // namespace

namespace {

thread_local int signedFieldChecks = 0;

} // namespace

int pdfSignedFieldChecksOnThisThread()
{
    return signedFieldChecks;
}

bool pdfHasSignedField(PdfDocument &document, int budget)
{
    ++signedFieldChecks;
    bool found = false;
    bool exhausted = false;
    PdfDocumentAccess::withDocument(document, [&found, &exhausted, budget](fz_context *ctx, pdf_document *doc) {
        SignatureSearch search(ctx, budget);
        fz_var(found);
        fz_try(ctx)
        {
            pdf_obj *fields = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/AcroForm/Fields");
            for (int i = 0; !found && !search.exhausted() && i < pdf_array_len(ctx, fields); ++i)
                found = search.signedField(pdf_array_get(ctx, fields, i));
        }
        fz_catch(ctx)
        {
            // Unreadable: as unsigned as the engine can tell.
            found = false;
        }
        // A signature's widget may be on its page without being in the form.
        fz_try(ctx)
        {
            if (!found && !search.exhausted())
                found = search.signedPage(pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages"));
        }
        fz_catch(ctx)
        {
            // An unreadable tree holds no widget the engine can tell of.
        }
        exhausted = search.exhausted();
    });
    return found || exhausted;
}

bool pdfIsEncrypted(PdfDocument &document)
{
    bool encrypted = false;
    PdfDocumentAccess::withDocument(document, [&encrypted](fz_context *ctx, pdf_document *doc) {
        fz_var(encrypted);
        fz_try(ctx)
        {
            encrypted = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Encrypt)) != nullptr;
        }
        fz_catch(ctx)
        {
            encrypted = false;
        }
    });
    return encrypted;
}

bool pdfOpensWithoutRepair(const QByteArray &bytes)
{
    fz_context *ctx = newQuietContext();
    if (!ctx)
        return false;
    bool repaired = false;
    fz_set_warning_callback(ctx, noteRepair, &repaired);
    fz_set_error_callback(ctx, noteRepair, &repaired);
    pdf_document *doc = openBytes(ctx, bytes);
    bool loaded = false;
    pdf_page *page = nullptr;
    fz_device *device = nullptr;
    fz_var(loaded);
    fz_var(page);
    fz_var(device);
    if (doc) {
        fz_try(ctx)
        {
            if (pdf_count_pages(ctx, doc) < 1)
                fz_throw(ctx, FZ_ERROR_GENERIC, "no pages");
            page = pdf_load_page(ctx, doc, 0);
            // Running the page loads its content and every resource it uses.
            fz_rect bounds = fz_empty_rect;
            device = fz_new_bbox_device(ctx, &bounds);
            pdf_run_page(ctx, page, device, fz_identity, nullptr);
            fz_close_device(ctx, device);
            loaded = !pdf_was_repaired(ctx, doc);
        }
        fz_always(ctx)
        {
            fz_drop_device(ctx, device);
            fz_drop_page(ctx, reinterpret_cast<fz_page *>(page));
        }
        fz_catch(ctx)
        {
            loaded = false;
        }
    }
    pdf_drop_document(ctx, doc);
    fz_drop_context(ctx);
    return loaded && !repaired;
}

} // namespace tolvane::platform
