/*
 * Ties page wrappers to the documents that list them: a slot holds its page strongly, the page
 * points back weakly, so the two form no ownership cycle. A page is made when its slot is first
 * asked for, and drawing goes through it to its engine document. Inserting and removing take the
 * page's monitor before the list's mutex, and write the back pointer once that mutex is released.
 */
#include "platform/pdf/pdfpage.h"

#include <algorithm>
#include <atomic>

namespace tolvane::platform {

namespace {

// Holds the last id given out, so the first page gets 1. Relaxed order is enough, as the ids only
// have to differ.
std::atomic<PdfPage::Id> lastPageId { 0 };

} // namespace

PdfPage::PdfPage(std::shared_ptr<PdfDocument> source, int sourceIndex)
    : m_id(lastPageId.fetch_add(1, std::memory_order_relaxed) + 1), m_source(std::move(source)), m_sourceIndex(sourceIndex)
{ }

PdfPage::~PdfPage() = default;

std::shared_ptr<PdfPageDocument> PdfPage::document() const
{
    {
        const std::lock_guard guard(m_ownerMutex);
        if (std::shared_ptr<PdfPageDocument> owner = m_owner.lock())
            return owner;
    }
    // The owner mutex was released above because a mover holds the monitor while setDocument takes
    // that mutex; waiting here with it held would deadlock. The moving thread itself passes, as
    // the monitor is recursive.
    const std::lock_guard monitor(m_monitor);
    const std::lock_guard guard(m_ownerMutex);
    return m_owner.lock();
}

void PdfPage::setDocument(const std::shared_ptr<PdfPageDocument> &document)
{
    const std::lock_guard guard(m_ownerMutex);
    m_owner = document;
}

std::shared_ptr<PdfDocument::DisplayList> PdfPage::displayList(PdfCookie *cookie, const QList<PdfAnnotationKey> &hidden)
{
    if (!m_source)
        return nullptr;
    return m_source->displayList(m_sourceIndex, hidden, cookie);
}

bool PdfPage::render(QImage &target, const QTransform &userToDevice)
{
    if (!m_source)
        return false;
    return m_source->renderPage(m_sourceIndex, target, userToDevice);
}

std::shared_ptr<const EditablePDFPage::Snapshot> EditablePDFPage::snapshot() const
{
    const std::lock_guard guard(m_snapshotMutex);
    return m_snapshot;
}

void EditablePDFPage::setSnapshot(std::shared_ptr<const Snapshot> snapshot)
{
    const std::lock_guard guard(m_snapshotMutex);
    m_snapshot = std::move(snapshot);
}

std::shared_ptr<PdfDocument::DisplayList> EditablePDFPage::displayList(PdfCookie *cookie, const QList<PdfAnnotationKey> &hidden)
{
    // This waits out a move on another thread, so a page between two lists is not taken for one
    // without a document.
    if (!document())
        return nullptr;
    return PdfPage::displayList(cookie, hidden);
}

bool EditablePDFPage::render(QImage &target, const QTransform &userToDevice)
{
    if (!document())
        return false;
    return PdfPage::render(target, userToDevice);
}

std::shared_ptr<PdfPage> makeEditablePDFPage(const std::shared_ptr<PdfDocument> &source, int sourceIndex)
{
    return std::make_shared<EditablePDFPage>(source, sourceIndex);
}

PdfPageDocument::PdfPageDocument(std::shared_ptr<PdfDocument> engine) : m_engine(std::move(engine))
{
    const int count = m_engine ? m_engine->pageCount() : 0;
    // A negative count is clamped first, since cast to size_t it would ask for a huge list.
    m_slots.resize(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        m_slots[size_t(i)].sourceIndex = i;
}

PdfPageDocument::PdfPageDocument(std::shared_ptr<PdfDocument> engine, std::vector<Slot> slots) : m_engine(std::move(engine)), m_slots(std::move(slots))
{ }

std::shared_ptr<PdfPageDocument> PdfPageDocument::create(std::shared_ptr<PdfDocument> engine)
{
    // The constructor is private, which rules out make_shared; page() and insertPage() need a
    // shared owner for shared_from_this.
    return std::shared_ptr<PdfPageDocument>(new PdfPageDocument(std::move(engine)));
}

PdfPageDocument::~PdfPageDocument() = default;

void PdfPageDocument::setPageFactory(PageFactory factory)
{
    const std::lock_guard guard(m_mutex);
    m_factory = std::move(factory);
}

PdfPageDocument::PageFactory PdfPageDocument::pageFactory() const
{
    const std::lock_guard guard(m_mutex);
    return m_factory;
}

int PdfPageDocument::pageCount() const
{
    const std::lock_guard guard(m_mutex);
    return int(m_slots.size());
}

std::shared_ptr<PdfPage> PdfPageDocument::page(int index)
{
    std::shared_ptr<PdfPage> made;
    {
        const std::lock_guard guard(m_mutex);
        if (index < 0 || size_t(index) >= m_slots.size())
            return nullptr;
        Slot &slot = m_slots[size_t(index)];
        if (slot.page)
            return slot.page;
        // Runs under m_mutex so that concurrent callers share one page. The factory must not call
        // back into this document, as the mutex is not recursive.
        slot.page = m_factory ? m_factory(m_engine, slot.sourceIndex) : nullptr;
        if (!slot.page)
            slot.page = std::make_shared<PdfPage>(m_engine, slot.sourceIndex);
        made = slot.page;
    }
    made->setDocument(shared_from_this());
    return made;
}

std::optional<int> PdfPageDocument::indexOf(const PdfPage &page) const
{
    return indexOf(page.pageId());
}

std::optional<int> PdfPageDocument::indexOf(PdfPage::Id id) const
{
    const std::lock_guard guard(m_mutex);
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].page && m_slots[i].page->pageId() == id)
            return int(i);
    return std::nullopt;
}

bool PdfPageDocument::insertPage(const std::shared_ptr<PdfPage> &page, int index)
{
    if (!page)
        return false;
    // Held from the check to the insertion, so two threads cannot both find the page free and list
    // it twice.
    const std::lock_guard monitor(page->monitor());
    if (page->document())
        return false;
    {
        const std::lock_guard guard(m_mutex);
        // With 3 slots, -5 becomes 0 and 9 becomes 3, which appends.
        const size_t at = size_t(std::clamp(index, 0, int(m_slots.size())));
        m_slots.insert(m_slots.begin() + qsizetype(at), Slot { page, page->sourceIndex() });
    }
    page->setDocument(shared_from_this());
    return true;
}

std::shared_ptr<PdfPage> PdfPageDocument::removePage(int index)
{
    // Made first, so that the removed page keeps its identity.
    std::shared_ptr<PdfPage> removed = page(index);
    if (!removed)
        return nullptr;
    const std::lock_guard monitor(removed->monitor());
    {
        const std::lock_guard guard(m_mutex);
        // Searched by identity, because the list may have shifted since page() released the mutex.
        const auto it = std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot &slot) { return slot.page == removed; });
        if (it == m_slots.end())
            return nullptr;
        m_slots.erase(it);
    }
    removed->setDocument(nullptr);
    return removed;
}

std::shared_ptr<PdfPageDocument> PdfPageDocument::frozenCopy() const
{
    const std::lock_guard guard(m_mutex);
    // Pages already made are shared and still name this document as theirs; a slot still empty is
    // filled by each list for itself.
    std::shared_ptr<PdfPageDocument> copy(new PdfPageDocument(m_engine, m_slots));
    copy->m_factory = m_factory;
    return copy;
}

std::shared_ptr<PdfPage> PdfPageDocument::movePage(PdfPageDocument &from, int fromIndex, PdfPageDocument &to, int toIndex)
{
    std::shared_ptr<PdfPage> moved = from.page(fromIndex);
    if (!moved)
        return nullptr;
    const std::lock_guard monitor(moved->monitor());
    if (from.removePage(fromIndex) != moved)
        return nullptr;
    // toIndex counts after the removal: within one list A B C D, moving 1 to 3 gives A C D B.
    to.insertPage(moved, toIndex);
    return moved;
}

} // namespace tolvane::platform
