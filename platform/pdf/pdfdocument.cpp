#include "platform/pdf/pdfdocument.h"

#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocumentaccess_p.h"

#include "platform/platformlogging.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// The engine's store of decoded resources.
constexpr size_t storeBytes = size_t(64) << 20;

// The engine locks the calling thread holds, by lock, with how often.
thread_local std::array<int, FZ_LOCK_MAX> t_heldLocks {};

// Whether the calling thread holds an engine lock other than the allocator's
// own, which the engine holds around every allocation. A refused allocation
// makes the engine scavenge its store, and the store's drops take those
// locks again.
bool holdsEngineLock()
{
    for (int which = 0; which < FZ_LOCK_MAX; ++which)
        if (which != FZ_LOCK_ALLOC && t_heldLocks[size_t(which)] > 0)
            return true;
    return false;
}

// One call's work on a page, on the calling thread: the engine's
// allocations are counted against a limit, and once the call is past it or
// its cookie is stopped, allocations outside the engine's locks are refused,
// so that work the engine polls no cookie in (a Type3 glyph's content, a
// pattern) ends as well. Inside the locks the engine reaches its cookie's
// next check first.
class PageWork
{
public:
    PageWork(quint64 limit, const fz_cookie *cookie) : m_left(limit), m_cookie(cookie), m_outer(s_current) { s_current = this; }
    ~PageWork() { s_current = m_outer; }
    PageWork(const PageWork &) = delete;
    PageWork &operator=(const PageWork &) = delete;

    // False once the call is over its limit or stopped, outside the engine's locks.
    static bool allow()
    {
        PageWork *work = s_current;
        if (!work)
            return true;
        const bool stopped = work->m_cookie && __atomic_load_n(&work->m_cookie->abort, __ATOMIC_RELAXED);
        if (work->m_left > 0)
            --work->m_left;
        else
            work->m_over = true;
        if ((work->m_over || stopped) && !holdsEngineLock()) {
            work->m_refused = true;
            return false;
        }
        return true;
    }
    // An allocation was refused or the work went past its limit: whatever
    // the engine made of the rest is not the page.
    bool refused() const { return m_refused || m_over; }

private:
    quint64 m_left;
    bool m_over = false;
    bool m_refused = false;
    const fz_cookie *m_cookie;
    PageWork *m_outer;
    static thread_local PageWork *s_current;
};

thread_local PageWork *PageWork::s_current = nullptr;

// An allocator that refuses to hold more than a budget at once, and refuses
// the page work past its limit.
struct BudgetAllocator
{
    std::atomic<size_t> used { 0 };
    size_t budget = std::numeric_limits<size_t>::max();
    // Each block starts with its size, padded to keep the alignment of malloc.
    static constexpr size_t header = 16;

    static void *allocate(void *opaque, size_t size)
    {
        auto *self = static_cast<BudgetAllocator *>(opaque);
        if (!PageWork::allow())
            return nullptr;
        // No block is that large; with its header the size would wrap to a small one.
        if (size > size_t(PTRDIFF_MAX) - header)
            return nullptr;
        if (size > self->budget || self->used.fetch_add(size) + size > self->budget) {
            if (size <= self->budget)
                self->used.fetch_sub(size);
            return nullptr;
        }
        auto *block = static_cast<unsigned char *>(std::malloc(size + header));
        if (!block) {
            self->used.fetch_sub(size);
            return nullptr;
        }
        std::memcpy(block, &size, sizeof size);
        return block + header;
    }
    static void release(void *opaque, void *pointer)
    {
        if (!pointer)
            return;
        auto *block = static_cast<unsigned char *>(pointer) - header;
        size_t size = 0;
        std::memcpy(&size, block, sizeof size);
        static_cast<BudgetAllocator *>(opaque)->used.fetch_sub(size);
        std::free(block);
    }
    static void *reallocate(void *opaque, void *old, size_t size)
    {
        if (!old)
            return allocate(opaque, size);
        if (size == 0) {
            release(opaque, old);
            return nullptr;
        }
        size_t oldSize = 0;
        std::memcpy(&oldSize, static_cast<unsigned char *>(old) - header, sizeof oldSize);
        void *fresh = allocate(opaque, size);
        if (!fresh)
            return nullptr;
        std::memcpy(fresh, old, std::min(oldSize, size));
        release(opaque, old);
        return fresh;
    }
};

} // namespace

struct PdfDocument::Engine
{
    // Declared first: the contexts below use them until they are dropped.
    // Recursive: a drop the store makes while an allocation fails inside a
    // lock takes that lock again on the same thread.
    std::array<std::recursive_mutex, FZ_LOCK_MAX> engineLocks;
    BudgetAllocator allocator;
    // The allocations one call on a page may make.
    quint64 workLimit = PdfDocument::defaultWorkLimit;
    QByteArray data;
    fz_context *ctx = nullptr;
    pdf_document *doc = nullptr;
    int pages = 0;
    // By page, whether it failed (see PdfDocument::pageFailed).
    std::unique_ptr<std::atomic<bool>[]> failed;
    // Guards ctx and doc: every call into the document.
    std::mutex mutex;
    // Clones of ctx for drawing outside the mutex, one per drawing at a time.
    std::mutex spareMutex;
    std::vector<fz_context *> spare;
    // Drops display lists that outlive their drawing, from any thread.
    std::mutex dropMutex;
    fz_context *dropCtx = nullptr;
    // The last page drawn, recorded in PDF user space, so that drawing one
    // page band by band interprets its content once.
    int listPage = -1;
    fz_display_list *list = nullptr;

    ~Engine();

    fz_display_list *pageList(int index, fz_cookie *cookie = nullptr);
    bool hasFailed(int index) const { return failed[size_t(index)].load(std::memory_order_relaxed); }
    // Remembers the page as failed unless cookie stopped the call.
    void noteFailure(int index, const fz_cookie *cookie)
    {
        if (!(cookie && __atomic_load_n(&cookie->abort, __ATOMIC_RELAXED)))
            failed[size_t(index)].store(true, std::memory_order_relaxed);
    }
    fz_context *takeClone();
    void giveClone(fz_context *clone);

    static void lock(void *user, int which)
    {
        static_cast<Engine *>(user)->engineLocks[size_t(which)].lock();
        ++t_heldLocks[size_t(which)];
    }
    static void unlock(void *user, int which)
    {
        --t_heldLocks[size_t(which)];
        static_cast<Engine *>(user)->engineLocks[size_t(which)].unlock();
    }
};

class PdfDocument::DisplayList
{
public:
    DisplayList(std::shared_ptr<Engine> engine, int page, fz_display_list *list) : m_engine(std::move(engine)), m_page(page), m_list(list) { }
    ~DisplayList()
    {
        const std::lock_guard guard(m_engine->dropMutex);
        fz_drop_display_list(m_engine->dropCtx, m_list);
    }
    DisplayList(const DisplayList &) = delete;
    DisplayList &operator=(const DisplayList &) = delete;

    Engine &engine() const { return *m_engine; }
    int page() const { return m_page; }
    fz_display_list *list() const { return m_list; }

private:
    const std::shared_ptr<Engine> m_engine;
    const int m_page;
    fz_display_list *const m_list;
};

struct PdfCookie::Impl
{
    fz_cookie cookie {};
};

PdfCookie::PdfCookie() : m_impl(std::make_unique<Impl>())
{ }

PdfCookie::~PdfCookie() = default;

void PdfCookie::abort()
{
    // The engine polls this field from the drawing thread.
    __atomic_store_n(&m_impl->cookie.abort, 1, __ATOMIC_RELAXED);
}

bool PdfCookie::aborted() const
{
    return __atomic_load_n(&m_impl->cookie.abort, __ATOMIC_RELAXED) != 0;
}

PdfDocument::Engine::~Engine()
{
    if (!ctx)
        return;
    for (fz_context *clone : spare)
        fz_drop_context(clone);
    fz_drop_context(dropCtx);
    fz_drop_display_list(ctx, list);
    pdf_drop_document(ctx, doc);
    fz_drop_context(ctx);
}

fz_context *PdfDocument::Engine::takeClone()
{
    {
        const std::lock_guard guard(spareMutex);
        if (!spare.empty()) {
            fz_context *clone = spare.back();
            spare.pop_back();
            return clone;
        }
    }
    const std::lock_guard guard(mutex);
    return fz_clone_context(ctx);
}

void PdfDocument::Engine::giveClone(fz_context *clone)
{
    if (!clone)
        return;
    const std::lock_guard guard(spareMutex);
    spare.push_back(clone);
}

namespace {

// The page's content and its annotations but the hidden ones, recorded in
// PDF user space; null on failure.
fz_display_list *recordPage(fz_context *ctx, pdf_document *doc, int index, fz_cookie *cookie, const QList<PdfAnnotationKey> &hidden, quint64 workLimit)
{
    const PageWork work(workLimit, cookie);
    pdf_page *page = nullptr;
    fz_device *device = nullptr;
    fz_display_list *recorded = nullptr;
    std::vector<pdf_obj *> skipped;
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
        if (hidden.isEmpty()) {
            pdf_run_page(ctx, page, device, toUser, cookie);
        } else {
            pdf_obj *annots = pdf_dict_get(ctx, page->obj, PDF_NAME(Annots));
            for (const PdfAnnotationKey &key : hidden)
                if (const int at = pdfFindAnnotation(ctx, page->obj, key); at >= 0)
                    skipped.push_back(pdf_array_get(ctx, annots, at));
            pdf_run_page_contents(ctx, page, device, toUser, cookie);
            for (pdf_annot *annot = pdf_first_annot(ctx, page); annot; annot = pdf_next_annot(ctx, annot))
                if (std::find(skipped.begin(), skipped.end(), pdf_annot_obj(ctx, annot)) == skipped.end())
                    pdf_run_annot(ctx, annot, device, toUser, cookie);
            pdf_run_page_widgets(ctx, page, device, toUser, cookie);
        }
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
    if (recorded && ((cookie && cookie->abort) || work.refused())) {
        fz_drop_display_list(ctx, recorded);
        recorded = nullptr;
    }
    return recorded;
}

} // namespace

fz_display_list *PdfDocument::Engine::pageList(int index, fz_cookie *cookie)
{
    if (listPage == index)
        return list;
    if (hasFailed(index))
        return nullptr;
    fz_drop_display_list(ctx, list);
    list = nullptr;
    listPage = -1;
    fz_display_list *recorded = recordPage(ctx, doc, index, cookie, {}, workLimit);
    if (recorded) {
        list = recorded;
        listPage = index;
    } else {
        noteFailure(index, cookie);
    }
    return recorded;
}

namespace {

// A page tree walked for its leaves. Outside the walk's engine block: an
// engine error jumps past it.
struct PageTreeWalk
{
    struct Frame
    {
        pdf_obj *node; // the branch and its kids, resolved
        pdf_obj *kids;
        int next;
        int number;
        int leavesBefore; // the pages found before the branch
    };
    std::vector<Frame> chain;
    // The object numbers of the branches on the chain, each with how often it is there.
    std::unordered_map<int, int> ancestors;
    // The kids arrays on the chain, each with how often it is there: one can
    // be a kid's and its ancestor's.
    std::unordered_map<pdf_obj *, int> walking;
    // The branches whose count a whole walk of them has set.
    std::unordered_set<pdf_obj *> counted;
    int leaves = 0;
    std::size_t visits = 0;
    bool droppedShared = false;
};

void setPageCount(fz_context *ctx, pdf_document *doc, int count)
{
    fz_try(ctx)
    {
        pdf_dict_put_int(ctx, pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages"), PDF_NAME(Count), count);
    }
    fz_catch(ctx)
    {
        // A tree without a root dictionary holds no page to look up.
    }
}

// The engine builds its page index at its first lookup, and where that
// fails, as on a tree that lists branches over and over, it fails that lookup
// too before it goes down by the counts: the first one is made here.
void makeFirstLookup(fz_context *ctx, pdf_document *doc)
{
    fz_try(ctx)
    {
        pdf_lookup_page_obj(ctx, doc, 0);
    }
    fz_catch(ctx)
    {
        // Later lookups go down by the counts.
    }
}

} // namespace

std::size_t pdfPageTreeVisitBudget(fz_context *ctx, pdf_document *doc)
{
    const std::size_t objects = std::size_t(std::max(0, pdf_xref_len(ctx, doc)));
    return std::clamp(4 * objects, std::size_t(1) << 16, std::size_t(1) << 21);
}

int pdfSettlePageCount(fz_context *ctx, pdf_document *doc, std::vector<pdf_obj *> *pages)
{
    int claimed = 0;
    PageTreeWalk walk;
    fz_var(claimed);
    fz_var(walk);
    // The count of a branch becomes the pages the walk found under it, so
    // that the engine's lookups, which go down by the counts, find the pages
    // the walk found, in its order. A branch walked whole keeps that count;
    // one the walk stopped in takes the pages found so far.
    const auto settle = [&](const PageTreeWalk::Frame &frame, bool whole) {
        if (walk.counted.contains(frame.node))
            return;
        if (whole)
            walk.counted.insert(frame.node);
        const int found = walk.leaves - frame.leavesBefore;
        if (pdf_dict_get_int(ctx, frame.node, PDF_NAME(Count)) != found)
            pdf_dict_put_int(ctx, frame.node, PDF_NAME(Count), found);
    };
    // Takes kids[index] out of the tree in memory; a walk further along the
    // same array elsewhere on the chain stays on its kid.
    const auto drop = [&](PageTreeWalk::Frame &frame, int index) {
        pdf_array_delete(ctx, frame.kids, index);
        if (walk.walking[frame.kids] > 1) {
            walk.droppedShared = true;
            for (PageTreeWalk::Frame &other : walk.chain) {
                if (&other != &frame && other.kids == frame.kids && other.next > index)
                    --other.next;
            }
        }
    };
    fz_try(ctx)
    {
        claimed = pdf_count_pages(ctx, doc);
        const std::size_t budget = pdfPageTreeVisitBudget(ctx, doc);
        pdf_obj *root = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
        const auto enter = [&](pdf_obj *node) {
            const int number = pdf_is_indirect(ctx, node) ? pdf_to_num(ctx, node) : 0;
            if (number)
                ++walk.ancestors[number];
            pdf_obj *kids = pdf_resolve_indirect_chain(ctx, pdf_dict_get(ctx, node, PDF_NAME(Kids)));
            ++walk.walking[kids];
            walk.chain.push_back({ pdf_resolve_indirect_chain(ctx, node), kids, 0, number, walk.leaves });
        };
        const auto leave = [&] {
            const PageTreeWalk::Frame &frame = walk.chain.back();
            if (frame.number) {
                const auto found = walk.ancestors.find(frame.number);
                if (--found->second == 0)
                    walk.ancestors.erase(found);
            }
            if (--walk.walking[frame.kids] == 0)
                walk.walking.erase(frame.kids);
            walk.chain.pop_back();
        };
        // A kid dropped from kids shared along the chain changes branches
        // counted before it: the tree as it is then is walked once more.
        for (int pass = 0; pass < 2; ++pass) {
            if (claimed > 0 && pdf_is_dict(ctx, root))
                enter(root);
            // Every listed page counts, however often it is listed. A kid that is
            // no dictionary (an object the file lacks or cannot give) is no page,
            // nor is a branch that is its own ancestor: both leave the tree in
            // memory, so that no lookup parses a broken object again for every
            // page after it or goes round. The walk ends at the claim or past its
            // budget.
            while (!walk.chain.empty() && walk.leaves < claimed && walk.visits < budget) {
                PageTreeWalk::Frame &frame = walk.chain.back();
                if (frame.next >= pdf_array_len(ctx, frame.kids)) {
                    settle(frame, true);
                    leave();
                    continue;
                }
                pdf_obj *kid = pdf_array_get(ctx, frame.kids, frame.next);
                ++walk.visits;
                if (!pdf_is_dict(ctx, kid)) {
                    drop(frame, frame.next);
                    continue;
                }
                // A branch as the engine's lookup tells one from a page.
                pdf_obj *type = pdf_dict_get(ctx, kid, PDF_NAME(Type));
                const bool branch
                    = type ? pdf_name_eq(ctx, type, PDF_NAME(Pages)) : pdf_dict_get(ctx, kid, PDF_NAME(Kids)) && !pdf_dict_get(ctx, kid, PDF_NAME(MediaBox));
                if (branch && pdf_is_indirect(ctx, kid) && walk.ancestors.contains(pdf_to_num(ctx, kid))) {
                    drop(frame, frame.next);
                    continue;
                }
                ++frame.next;
                if (branch) {
                    enter(kid);
                    continue;
                }
                ++walk.leaves;
                if (pages)
                    pages->push_back(pdf_keep_obj(ctx, kid));
            }
            // The branches the walk stopped in, innermost first.
            for (auto frame = walk.chain.rbegin(); frame != walk.chain.rend(); ++frame)
                settle(*frame, false);
            if (!walk.droppedShared)
                break;
            walk = PageTreeWalk();
            if (pages) {
                for (pdf_obj *page : *pages)
                    pdf_drop_obj(ctx, page);
                pages->clear();
            }
        }
    }
    fz_catch(ctx)
    {
        // The pages found before the error are all the tree is known to hold.
    }
    const int count = std::max(0, std::min(claimed, walk.leaves));
    if (count != claimed)
        setPageCount(ctx, doc, count);
    if (count > 0)
        makeFirstLookup(ctx, doc);
    return count;
}

std::unique_ptr<PdfDocument> PdfDocument::open(const QByteArray &data, std::size_t allocationBudget, quint64 workLimit)
{
    auto engine = std::make_shared<Engine>();
    engine->data = data;
    engine->workLimit = workLimit;
    const fz_locks_context locks { engine.get(), &Engine::lock, &Engine::unlock };
    fz_alloc_context budget { &engine->allocator, &BudgetAllocator::allocate, &BudgetAllocator::reallocate, &BudgetAllocator::release };
    if (allocationBudget)
        engine->allocator.budget = allocationBudget;
    engine->ctx = fz_new_context(&budget, &locks, storeBytes);
    if (!engine->ctx)
        return nullptr;
    fz_context *ctx = engine->ctx;
    fz_set_error_callback(ctx, logEngineMessage, nullptr);
    fz_set_warning_callback(ctx, logEngineMessage, nullptr);
    engine->dropCtx = fz_clone_context(ctx);
    if (!engine->dropCtx)
        return nullptr;

    fz_stream *stream = nullptr;
    pdf_document *doc = nullptr;
    bool locked = false;
    fz_var(stream);
    fz_var(doc);
    fz_var(locked);
    fz_try(ctx)
    {
        stream = fz_open_memory(ctx, reinterpret_cast<const unsigned char *>(engine->data.constData()), size_t(engine->data.size()));
        doc = pdf_open_document_with_stream(ctx, stream);
        // A file with only an owner password opens with the empty user password.
        locked = pdf_needs_password(ctx, doc) && !pdf_authenticate_password(ctx, doc, "");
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
    if (doc && locked) {
        pdf_drop_document(ctx, doc);
        doc = nullptr;
    }
    if (!doc)
        return nullptr;
    engine->doc = doc;
    engine->pages = pdfSettlePageCount(ctx, doc);
    engine->failed = std::make_unique<std::atomic<bool>[]>(size_t(engine->pages));
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(engine)));
}

PdfDocument::PdfDocument(std::shared_ptr<Engine> engine) : m_engine(std::move(engine))
{ }

PdfDocument::~PdfDocument() = default;

int PdfDocument::pageCount() const
{
    return m_engine->pages;
}

bool PdfDocument::pageFailed(int index) const
{
    return index >= 0 && index < m_engine->pages && m_engine->hasFailed(index);
}

const QByteArray &PdfDocument::bytes() const
{
    return m_engine->data;
}

void PdfDocumentAccess::withDocument(PdfDocument &document, const std::function<void(fz_context *, pdf_document *)> &work)
{
    const std::lock_guard guard(document.m_engine->mutex);
    work(document.m_engine->ctx, document.m_engine->doc);
}

std::optional<QRectF> PdfDocument::mediaBox(int index)
{
    const std::lock_guard guard(m_engine->mutex);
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
bool pageGeometry(fz_context *ctx, pdf_obj *page, fz_rect &box, fz_matrix &ctm, int &rotate)
{
    bool found = false;
    fz_var(found);
    fz_try(ctx)
    {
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

bool pageGeometry(fz_context *ctx, pdf_document *doc, int index, fz_rect &box, fz_matrix &ctm, int &rotate)
{
    pdf_obj *page = nullptr;
    fz_var(page);
    fz_try(ctx)
    {
        page = pdf_lookup_page_obj(ctx, doc, index);
    }
    fz_catch(ctx)
    {
        return false;
    }
    return pageGeometry(ctx, page, box, ctm, rotate);
}

// Only multiples of 90 count; others are treated as none, as viewers do.
int normalRotation(int rotate)
{
    if (rotate % 90 != 0)
        return 0;
    return ((rotate % 360) + 360) % 360;
}

QPointF toPoint(fz_point p)
{
    return QPointF(p.x, p.y);
}

} // namespace

std::optional<QRectF> PdfDocument::cropBox(int index)
{
    const std::lock_guard guard(m_engine->mutex);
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
    const std::lock_guard guard(m_engine->mutex);
    if (index < 0 || index >= m_engine->pages)
        return 0;
    fz_rect box;
    fz_matrix ctm;
    int rotate = 0;
    if (!pageGeometry(m_engine->ctx, m_engine->doc, index, box, ctm, rotate))
        return 0;
    return normalRotation(rotate);
}

bool PdfDocument::setRotation(int index, int degrees)
{
    if (degrees % 90 != 0)
        return false;
    const std::lock_guard guard(m_engine->mutex);
    if (index < 0 || index >= m_engine->pages)
        return false;
    fz_context *ctx = m_engine->ctx;
    bool done = false;
    fz_var(done);
    fz_try(ctx)
    {
        pdf_obj *page = pdf_lookup_page_obj(ctx, m_engine->doc, index);
        pdf_dict_put_int(ctx, page, PDF_NAME(Rotate), ((degrees % 360) + 360) % 360);
        done = true;
    }
    fz_catch(ctx)
    {
        done = false;
    }
    return done;
}

std::optional<QTransform> PdfDocument::displayTransform(int index)
{
    const std::lock_guard guard(m_engine->mutex);
    if (index < 0 || index >= m_engine->pages)
        return std::nullopt;
    fz_rect box;
    fz_matrix ctm;
    int rotate = 0;
    if (!pageGeometry(m_engine->ctx, m_engine->doc, index, box, ctm, rotate))
        return std::nullopt;
    return QTransform(ctm.a, ctm.b, ctm.c, ctm.d, ctm.e, ctm.f);
}

QList<std::optional<PdfDocument::PageBox>> PdfDocument::pageBoxes()
{
    const std::lock_guard guard(m_engine->mutex);
    fz_context *ctx = m_engine->ctx;
    // The pages in one walk of the tree: a lookup per page would walk it from
    // its root each time, and the engine's own index walks every branch of a
    // tree that lists branches over and over.
    std::vector<pdf_obj *> pages;
    pdfSettlePageCount(ctx, m_engine->doc, &pages);
    QList<std::optional<PageBox>> boxes;
    boxes.reserve(m_engine->pages);
    for (int index = 0; index < m_engine->pages; ++index) {
        fz_rect box;
        fz_matrix ctm;
        int rotate = 0;
        if (std::size_t(index) >= pages.size() || !pageGeometry(ctx, pages[std::size_t(index)], box, ctm, rotate)) {
            boxes.append(std::nullopt);
            continue;
        }
        boxes.append(PageBox {
            QRectF(QPointF(box.x0, box.y0), QPointF(box.x1, box.y1)).normalized(), QTransform(ctm.a, ctm.b, ctm.c, ctm.d, ctm.e, ctm.f), normalRotation(rotate) });
    }
    for (pdf_obj *page : pages)
        pdf_drop_obj(ctx, page);
    return boxes;
}

namespace {

// The page's structured text, read while cookie does not stop it; null on
// failure or when stopped. Catches the engine's errors.
fz_stext_page *readText(fz_context *ctx, fz_page *page, fz_cookie *cookie, quint64 workLimit)
{
    const PageWork work(workLimit, cookie);
    fz_stext_page *text = nullptr;
    fz_device *device = nullptr;
    fz_var(text);
    fz_var(device);
    fz_try(ctx)
    {
        fz_stext_options options {};
        text = fz_new_stext_page(ctx, fz_bound_page(ctx, page));
        device = fz_new_stext_device(ctx, text, &options);
        fz_run_page(ctx, page, device, fz_identity, cookie);
        fz_close_device(ctx, device);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, device);
    }
    fz_catch(ctx)
    {
        fz_drop_stext_page(ctx, text);
        text = nullptr;
    }
    if (text && ((cookie && cookie->abort) || work.refused())) {
        fz_drop_stext_page(ctx, text);
        text = nullptr;
    }
    return text;
}

} // namespace

std::optional<PdfDocument::PageText> PdfDocument::pageText(int index, PdfCookie *cookie)
{
    if (index < 0 || index >= m_engine->pages || (cookie && cookie->aborted()) || m_engine->hasFailed(index))
        return std::nullopt;
    const std::lock_guard guard(m_engine->mutex);
    // It may have failed while this call waited.
    if (m_engine->hasFailed(index))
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
        text = readText(ctx, reinterpret_cast<fz_page *>(page), cookie ? &cookie->m_impl->cookie : nullptr, m_engine->workLimit);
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
    if (!text) {
        m_engine->noteFailure(index, cookie ? &cookie->m_impl->cookie : nullptr);
        return std::nullopt;
    }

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
            // The glyph that characters of no width after it belong to.
            qsizetype glyph = -1;
            for (fz_stext_char *ch = line->first_char; ch; ch = ch->next) {
                const fz_quad q = fz_transform_quad(ch->quad, toUser);
                const char32_t scalar = ch->c >= 0 && ch->c <= 0x10FFFF ? char32_t(ch->c) : char32_t(0xFFFD);
                const QString characters = QString::fromUcs4(&scalar, 1);
                TextCharacter character { result.text.size(), QPolygonF({ toPoint(q.ll), toPoint(q.lr), toPoint(q.ur), toPoint(q.ul) }), characters,
                    QString::fromUtf8(ch->font ? fz_font_name(ctx, ch->font) : ""), ch->size, quint32(ch->color) & 0xFFFFFFu };
                const float advance = std::hypot(ch->quad.lr.x - ch->quad.ll.x, ch->quad.lr.y - ch->quad.ll.y);
                if (glyph >= 0 && advance < 0.01f * std::max(ch->size, 1.0f)) {
                    result.characters[glyph].text += characters;
                    character.text.clear();
                } else {
                    glyph = result.characters.size();
                }
                result.characters.append(std::move(character));
                result.text += characters;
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

namespace {

// The cells a drawing repeats for its tiling patterns, counted on a pass
// over the list that draws nothing: the draw device repeats a cell without
// allocating, so neither the work limit nor a cookie stops a pattern of
// countless tiny cells.
struct TileCounter
{
    fz_device super;
    fz_rect scissor;
    double cells = 0;

    static int beginTile(fz_context *, fz_device *device, fz_rect area, fz_rect, float xstep, float ystep, fz_matrix ctm, int)
    {
        auto *self = reinterpret_cast<TileCounter *>(device);
        double count = 0;
        const fz_rect shown = fz_intersect_rect(area, fz_transform_rect(self->scissor, fz_invert_matrix(ctm)));
        if (!fz_is_empty_rect(shown)) {
            const double across = std::fabs(double(xstep));
            const double down = std::fabs(double(ystep));
            if (across < 1e-9 || down < 1e-9)
                count = std::numeric_limits<double>::infinity();
            else
                count = (std::ceil(shown.x1 / across) - std::floor(shown.x0 / across) + 1) * (std::ceil(shown.y1 / down) - std::floor(shown.y0 / down) + 1);
        }
        self->cells += count;
        return 0;
    }
};

// Cells of tiling patterns one drawing may repeat before the page counts as
// too much work.
constexpr double tileCellLimit = double(1 << 22);

// Whether drawing list with ctm into scissor repeats pattern cells within the limit.
bool tilesWithinLimit(fz_context *ctx, fz_display_list *list, fz_matrix ctm, fz_rect scissor, fz_cookie *cookie)
{
    auto *counter = fz_new_derived_device(ctx, TileCounter);
    counter->scissor = scissor;
    counter->cells = 0;
    counter->super.begin_tile = &TileCounter::beginTile;
    bool within = false;
    fz_try(ctx)
    {
        fz_run_display_list(ctx, list, &counter->super, ctm, scissor, cookie);
        fz_close_device(ctx, &counter->super);
        within = counter->cells <= tileCellLimit;
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, &counter->super);
    }
    fz_catch(ctx)
    {
        within = false;
    }
    return within;
}

bool drawList(fz_context *ctx, fz_display_list *list, QImage &target, const QTransform &userToDevice, fz_cookie *cookie, quint64 workLimit)
{
    const PageWork work(workLimit, cookie);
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
        if (!tilesWithinLimit(ctx, list, ctm, scissor, cookie))
            fz_throw(ctx, FZ_ERROR_GENERIC, "too many pattern cells");
        fz_clip_path(ctx, device, clip, 0, ctm, scissor);
        fz_run_display_list(ctx, list, device, ctm, scissor, cookie);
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
    return drawn && !(cookie && cookie->abort) && !work.refused();
}

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QRectF toRect(fz_rect r)
{
    return QRectF(QPointF(r.x0, r.y0), QPointF(r.x1, r.y1)).normalized();
}

// The number of quads found, or -1 when the engine failed.
int searchText(fz_context *ctx, fz_stext_page *text, const char *needle, int *marks, fz_quad *quads, int room)
{
    int count = -1;
    fz_var(count);
    fz_try(ctx)
    {
        count = fz_search_stext_page(ctx, text, needle, marks, quads, room);
    }
    fz_catch(ctx)
    {
        count = -1;
    }
    return count;
}

} // namespace

bool PdfDocument::renderPage(int index, QImage &target, const QTransform &userToDevice)
{
    Q_ASSERT(target.format() == QImage::Format_RGBA8888_Premultiplied);
    if (index < 0 || index >= m_engine->pages || target.isNull() || m_engine->hasFailed(index))
        return false;
    const std::lock_guard guard(m_engine->mutex);
    fz_display_list *list = m_engine->pageList(index);
    if (!list)
        return false;
    if (!drawList(m_engine->ctx, list, target, userToDevice, nullptr, m_engine->workLimit)) {
        m_engine->noteFailure(index, nullptr);
        return false;
    }
    return true;
}

std::shared_ptr<PdfDocument::DisplayList> PdfDocument::displayList(int index, PdfCookie *cookie)
{
    if (index < 0 || index >= m_engine->pages || m_engine->hasFailed(index))
        return nullptr;
    const std::lock_guard guard(m_engine->mutex);
    fz_display_list *list = m_engine->pageList(index, cookie ? &cookie->m_impl->cookie : nullptr);
    if (!list)
        return nullptr;
    return std::make_shared<DisplayList>(m_engine, index, fz_keep_display_list(m_engine->ctx, list));
}

std::shared_ptr<PdfDocument::DisplayList> PdfDocument::displayList(int index, const QList<PdfAnnotationKey> &hidden, PdfCookie *cookie)
{
    if (hidden.isEmpty())
        return displayList(index, cookie);
    if (index < 0 || index >= m_engine->pages || m_engine->hasFailed(index))
        return nullptr;
    const std::lock_guard guard(m_engine->mutex);
    if (m_engine->hasFailed(index))
        return nullptr;
    fz_cookie *engineCookie = cookie ? &cookie->m_impl->cookie : nullptr;
    fz_display_list *list = recordPage(m_engine->ctx, m_engine->doc, index, engineCookie, hidden, m_engine->workLimit);
    if (!list) {
        m_engine->noteFailure(index, engineCookie);
        return nullptr;
    }
    return std::make_shared<DisplayList>(m_engine, index, list);
}

bool PdfDocument::render(const DisplayList &list, QImage &target, const QTransform &userToDevice, PdfCookie *cookie)
{
    Q_ASSERT(target.format() == QImage::Format_RGBA8888_Premultiplied);
    if (target.isNull())
        return false;
    Engine &engine = list.engine();
    if (engine.hasFailed(list.page()))
        return false;
    fz_context *clone = engine.takeClone();
    if (!clone)
        return false;
    fz_cookie *engineCookie = cookie ? &cookie->m_impl->cookie : nullptr;
    const bool drawn = drawList(clone, list.list(), target, userToDevice, engineCookie, engine.workLimit);
    engine.giveClone(clone);
    if (!drawn)
        engine.noteFailure(list.page(), engineCookie);
    return drawn;
}

QList<PdfDocument::Link> PdfDocument::links(int index)
{
    QList<Link> result;
    if (index < 0 || index >= m_engine->pages)
        return result;
    const std::lock_guard guard(m_engine->mutex);
    fz_context *ctx = m_engine->ctx;
    pdf_document *doc = m_engine->doc;
    fz_page *page = nullptr;
    fz_link *links = nullptr;
    fz_var(page);
    fz_var(links);
    fz_try(ctx)
    {
        page = reinterpret_cast<fz_page *>(pdf_load_page(ctx, doc, index));
        links = fz_load_links(ctx, page);
        for (fz_link *link = links; link; link = link->next) {
            Link item;
            item.area = toRect(link->rect);
            item.uri = fromUtf8(link->uri);
            if (link->uri && !fz_is_external_link(ctx, link->uri)) {
                float x = 0;
                float y = 0;
                const fz_location location = fz_resolve_link(ctx, &doc->super, link->uri, &x, &y);
                const int target = fz_page_number_from_location(ctx, &doc->super, location);
                if (target >= 0 && target < m_engine->pages) {
                    item.page = target;
                    item.target = QPointF(std::isfinite(x) ? x : 0, std::isfinite(y) ? y : 0);
                }
            }
            result.append(item);
        }
    }
    fz_always(ctx)
    {
        fz_drop_link(ctx, links);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx)
    {
        result.clear();
    }
    return result;
}

QList<PdfDocument::Match> PdfDocument::search(int index, const QString &needle, PdfCookie *cookie)
{
    QList<Match> result;
    if (index < 0 || index >= m_engine->pages || needle.isEmpty() || (cookie && cookie->aborted()) || m_engine->hasFailed(index))
        return result;
    const QByteArray utf8 = needle.toUtf8();
    const std::lock_guard guard(m_engine->mutex);
    if (m_engine->hasFailed(index))
        return result;
    fz_context *ctx = m_engine->ctx;
    fz_page *page = nullptr;
    fz_stext_page *text = nullptr;
    fz_var(page);
    fz_var(text);
    fz_try(ctx)
    {
        page = reinterpret_cast<fz_page *>(pdf_load_page(ctx, m_engine->doc, index));
        text = readText(ctx, page, cookie ? &cookie->m_impl->cookie : nullptr, m_engine->workLimit);
    }
    fz_always(ctx)
    {
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx)
    {
        fz_drop_stext_page(ctx, text);
        text = nullptr;
    }
    if (!text) {
        m_engine->noteFailure(index, cookie ? &cookie->m_impl->cookie : nullptr);
        return result;
    }
    // The engine stops quietly when the quads fill: search again with room.
    std::vector<fz_quad> quads;
    std::vector<int> marks;
    int count = 0;
    for (int room = 256; room <= (1 << 22); room *= 4) {
        quads.assign(size_t(room), fz_quad {});
        marks.assign(size_t(room), 0);
        count = searchText(ctx, text, utf8.constData(), marks.data(), quads.data(), room);
        if (count < 0) {
            count = 0;
            break;
        }
        if (count < room)
            break;
    }
    fz_drop_stext_page(ctx, text);
    for (int i = 0; i < count; ++i) {
        const fz_quad &q = quads[size_t(i)];
        const QPolygonF quad({ toPoint(q.ll), toPoint(q.lr), toPoint(q.ur), toPoint(q.ul) });
        if (marks[size_t(i)] || result.isEmpty())
            result.append(Match { quad });
        else
            result.back().append(quad);
    }
    return result;
}

namespace {

void walkOutline(fz_context *ctx, fz_document *doc, fz_outline *node, int depth, int pages, QList<PdfDocument::OutlineItem> &out)
{
    // Bounded: a hostile outline may be deep or long.
    for (; node && out.size() < 100000; node = node->next) {
        int page = -1;
        if (node->uri && !fz_is_external_link(ctx, node->uri)) {
            const int target = fz_page_number_from_location(ctx, doc, node->page);
            if (target >= 0 && target < pages)
                page = target;
        }
        out.append({ fromUtf8(node->title), page, depth });
        if (depth < 64)
            walkOutline(ctx, doc, node->down, depth + 1, pages, out);
    }
}

} // namespace

QList<PdfDocument::OutlineItem> PdfDocument::outline()
{
    QList<OutlineItem> result;
    const std::lock_guard guard(m_engine->mutex);
    fz_context *ctx = m_engine->ctx;
    fz_outline *root = nullptr;
    fz_var(root);
    fz_try(ctx)
    {
        root = fz_load_outline(ctx, &m_engine->doc->super);
        walkOutline(ctx, &m_engine->doc->super, root, 0, m_engine->pages, result);
    }
    fz_always(ctx)
    {
        fz_drop_outline(ctx, root);
    }
    fz_catch(ctx)
    {
        result.clear();
    }
    return result;
}

} // namespace tolvane::platform
