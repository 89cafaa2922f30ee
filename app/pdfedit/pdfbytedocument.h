#pragma once

#include "app/pdfedit/pdfscanner.h"
#include "app/pdfedit/pdftoken.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <map>
#include <optional>

namespace tolvane {

// A PDF file opened through its classic cross-reference tables. Objects are
// parsed when first resolved; updates collect the bodies that the next
// incremental update appends. One thread uses an instance at a time.
class PDFByteDocument
{
public:
    // Throws PDFReadError.
    explicit PDFByteDocument(QByteArray data);

    const QByteArray &bytes() const { return m_bytes; }
    qint64 xref() const { return m_xref; }
    const PDFToken &trailer() const { return m_trailer; }
    qint64 size() const { return m_size; }
    const QHash<PDFRef, qint64> &offsets() const { return m_offsets; }
    const QHash<PDFRef, PDFToken> &objects() const { return m_objects; }
    std::map<PDFRef, QByteArray> &updates() { return m_updates; }
    const std::map<PDFRef, QByteArray> &updates() const { return m_updates; }

    // The argument unless it is a reference; for one, the indirect object,
    // parsed once and cached.
    std::optional<PDFToken> resolve(const std::optional<PDFToken> &token);
    // The decoded data of the stream whose dictionary is given.
    QByteArray streamBytes(const PDFToken &dictionary);

    // The dictionary rebuilt from the file's text of every entry kept, then adding.
    QByteArray rewriteDictionary(const PDFToken &dictionary, const QSet<QByteArray> &dropping, QByteArrayView adding) const;
    // As rewriteDictionary, for a dictionary whose positions are in source.
    static QByteArray rewriteDictionary(const PDFToken &dictionary, const QSet<QByteArray> &dropping, QByteArrayView adding, QByteArrayView source);
    // Writes one new stream object into updates; its reference.
    PDFRef addStream(QByteArrayView content, const std::optional<PDFToken> &dictionary = std::nullopt,
        const std::optional<QByteArray> &resources = std::nullopt, const std::optional<QByteArray> &bbox = std::nullopt);
    // The bytes of a value of source as written here; every object it reaches
    // is copied into updates under a new number.
    QByteArray copyValue(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering);
    // As copyValue, for an object body: a stream is copied with its dictionary.
    QByteArray copyObject(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering);
    // The whole file with updates appended, or the bytes unchanged without updates.
    QByteArray incrementalUpdate() const;

private:
    using PendingCopies = std::vector<std::pair<PDFRef, PDFRef>>;
    QByteArray copyValue(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering, PendingCopies &pending);
    QByteArray copyObject(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering, PendingCopies &pending);
    void copyPending(PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering, PendingCopies &pending);
    PDFRef takeNumber();

    QByteArray m_bytes;
    qint64 m_xref = 0;
    PDFToken m_trailer;
    qint64 m_size = 0;
    QHash<PDFRef, qint64> m_offsets;
    QHash<PDFRef, PDFToken> m_objects;
    std::map<PDFRef, QByteArray> m_updates;
};

} // namespace tolvane
