#pragma once

#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"

#include <QHash>
#include <QImage>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tolvane::platform {

class PdfPageDocument;

// One page of a PdfPageDocument: a page of an opened engine document (its
// source), which it keeps while it belongs to no document, so a page moved
// from one document to another is the same object with the same dictionary.
// Its id is never given to another page of the process. Thread-safe.
class PdfPage
{
public:
    using Id = quint64;

    PdfPage(std::shared_ptr<PdfDocument> source, int sourceIndex);
    virtual ~PdfPage();
    PdfPage(const PdfPage &) = delete;
    PdfPage &operator=(const PdfPage &) = delete;

    Id pageId() const { return m_id; }
    // The engine document holding the page, and the page's index there.
    const std::shared_ptr<PdfDocument> &source() const { return m_source; }
    int sourceIndex() const { return m_sourceIndex; }

    // The document the page is in; null while it is in none. A first answer of
    // none is asked again under the page's monitor, so that it waits for a
    // move in progress.
    std::shared_ptr<PdfPageDocument> document() const;
    // Held by whoever moves the page between documents; recursive.
    std::recursive_mutex &monitor() const { return m_monitor; }

    // The page's recorded content, without the annotations hidden names;
    // null when it cannot be recorded.
    virtual std::shared_ptr<PdfDocument::DisplayList> displayList(PdfCookie *cookie = nullptr, const QList<PdfAnnotationKey> &hidden = {});
    // Draws the page as PdfDocument::renderPage does.
    virtual bool render(QImage &target, const QTransform &userToDevice);

private:
    friend class PdfPageDocument;
    void setDocument(const std::shared_ptr<PdfPageDocument> &document);

    const Id m_id;
    const std::shared_ptr<PdfDocument> m_source;
    const int m_sourceIndex;
    mutable std::recursive_mutex m_monitor;
    mutable std::mutex m_ownerMutex;
    std::weak_ptr<PdfPageDocument> m_owner;
};

// The page of every document the viewer shows: it may carry the bytes of the
// one-page file it was made from after an edit of its text, and it draws
// nothing while it belongs to no document.
class EditablePDFPage final : public PdfPage
{
public:
    // The complete one-page file this page was opened from after an erase,
    // and the character spacing by text-operation index that went with it.
    struct Snapshot
    {
        QByteArray data;
        QHash<qsizetype, double> spacing;
        // The page first edited, before any erase: its document and index.
        std::shared_ptr<PdfDocument> originSource;
        int originIndex = -1;
    };

    using PdfPage::PdfPage;

    // Set once, before the page is handed on.
    std::shared_ptr<const Snapshot> snapshot() const;
    void setSnapshot(std::shared_ptr<const Snapshot> snapshot);

    std::shared_ptr<PdfDocument::DisplayList> displayList(PdfCookie *cookie = nullptr, const QList<PdfAnnotationKey> &hidden = {}) override;
    bool render(QImage &target, const QTransform &userToDevice) override;

private:
    mutable std::mutex m_snapshotMutex;
    std::shared_ptr<const Snapshot> m_snapshot;
};

// A document as the viewer holds it: an ordered list of page wrappers over an
// engine document. Pages are made on first request by the page factory, set
// before any page is asked for; without one they are plain PdfPage objects.
// Pages can be removed and inserted, also from another document. Thread-safe.
class PdfPageDocument : public std::enable_shared_from_this<PdfPageDocument>
{
public:
    using PageFactory = std::function<std::shared_ptr<PdfPage>(const std::shared_ptr<PdfDocument> &source, int sourceIndex)>;

    static std::shared_ptr<PdfPageDocument> create(std::shared_ptr<PdfDocument> engine);
    ~PdfPageDocument();
    PdfPageDocument(const PdfPageDocument &) = delete;
    PdfPageDocument &operator=(const PdfPageDocument &) = delete;

    // The engine document the pages were first made from.
    const std::shared_ptr<PdfDocument> &engine() const { return m_engine; }
    void setPageFactory(PageFactory factory);
    PageFactory pageFactory() const;

    int pageCount() const;
    // Null outside 0 ..< pageCount().
    std::shared_ptr<PdfPage> page(int index);
    // By identity; none for a page of another document.
    std::optional<int> indexOf(const PdfPage &page) const;
    std::optional<int> indexOf(PdfPage::Id id) const;

    // Inserts a page that is in no document at index (clamped); false, and
    // nothing changes, when the page is in a document.
    bool insertPage(const std::shared_ptr<PdfPage> &page, int index);
    // The page removed from index, now in no document; null outside the range.
    std::shared_ptr<PdfPage> removePage(int index);

    // The pages as they stand now, in a document of its own with the same
    // engine and factory, for a worker to read while this one goes on
    // changing: the pages stay in this document, and the copy's pages are
    // never to be moved or removed.
    std::shared_ptr<PdfPageDocument> frozenCopy() const;

    // Moves the page at fromIndex of from to toIndex of to, holding the
    // page's monitor from the removal to the insertion; the moved page, or
    // null when from has no page at fromIndex.
    static std::shared_ptr<PdfPage> movePage(PdfPageDocument &from, int fromIndex, PdfPageDocument &to, int toIndex);

private:
    explicit PdfPageDocument(std::shared_ptr<PdfDocument> engine);

    struct Slot
    {
        std::shared_ptr<PdfPage> page;
        int sourceIndex = -1;
    };
    PdfPageDocument(std::shared_ptr<PdfDocument> engine, std::vector<Slot> slots);

    const std::shared_ptr<PdfDocument> m_engine;
    mutable std::mutex m_mutex;
    PageFactory m_factory;
    std::vector<Slot> m_slots;
};

// The factory whose pages are EditablePDFPage objects.
std::shared_ptr<PdfPage> makeEditablePDFPage(const std::shared_ptr<PdfDocument> &source, int sourceIndex);

} // namespace tolvane::platform
