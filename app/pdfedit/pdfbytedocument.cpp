#include "app/pdfedit/pdfbytedocument.h"

#include "app/pdfedit/pdfinflate.h"
#include "app/pdfedit/pdfreaderror.h"

#include <limits>

namespace tolvane {

namespace {

constexpr qint64 largestSize = 2147483647;
constexpr qint64 largestGeneration = 65535;

[[noreturn]] void fail(PDFReadErrorCase value, qint64 offset)
{
    throw PDFReadError(value, QStringLiteral("offset %1").arg(offset));
}

// Where the data of a stream starts: after "stream" and one end of line,
// scanning from position (the end of its dictionary).
qsizetype streamDataStart(QByteArrayView bytes, qsizetype position)
{
    PDFScanner scanner(bytes, position, false);
    if (scanner.nextWord() != "stream")
        fail(PDFReadErrorCase::syntax, position);
    qsizetype at = scanner.position;
    if (at >= bytes.size())
        fail(PDFReadErrorCase::syntax, at);
    if (bytes[at] == '\n')
        return at + 1;
    if (bytes[at] == '\r')
        return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? at + 2 : at + 1;
    fail(PDFReadErrorCase::syntax, at);
}

// Ten digits of offset, five of generation, then " n \n".
QByteArray xrefEntry(qint64 offset, qint64 generation)
{
    QByteArray digits = pdfDecimal(offset);
    QByteArray line = QByteArray(qMax<qsizetype>(0, 10 - digits.size()), '0') + digits + ' ';
    digits = pdfDecimal(generation);
    line += QByteArray(qMax<qsizetype>(0, 5 - digits.size()), '0') + digits + " n \n";
    return line;
}

} // namespace

PDFByteDocument::PDFByteDocument(QByteArray data) : m_bytes(std::move(data))
{
    const QByteArrayView bytes(m_bytes);
    const std::optional<qint64> start = startXRefOffset(bytes);
    if (!start)
        fail(PDFReadErrorCase::syntax, bytes.size());
    m_xref = *start;

    QSet<qint64> visited;
    QSet<qint64> seen;
    qint64 largestSeen = -1;
    std::optional<PDFToken> kept;
    PDFScanner scanner(bytes, 0, true);
    qint64 section = *start;
    for (;;) {
        if (section < 0 || section >= bytes.size() || visited.contains(section))
            fail(PDFReadErrorCase::syntax, section);
        visited.insert(section);
        scanner.position = qsizetype(section);
        if (scanner.nextWord() != "xref")
            fail(PDFReadErrorCase::unsupportedStream, section);
        for (;;) {
            const QByteArray word = scanner.nextWord();
            if (word == "trailer")
                break;
            const std::optional<qint64> first = pdfInteger(word);
            if (!first || *first < 0)
                fail(PDFReadErrorCase::syntax, scanner.position);
            const std::optional<qint64> count = pdfInteger(scanner.nextWord());
            if (!count || *count < 0 || *count > bytes.size() || *first > std::numeric_limits<qint64>::max() - *count)
                fail(PDFReadErrorCase::syntax, scanner.position);
            for (qint64 number = *first; number < *first + *count; ++number) {
                const std::optional<qint64> offset = pdfInteger(scanner.nextWord());
                const std::optional<qint64> generation = pdfInteger(scanner.nextWord());
                const QByteArray type = scanner.nextWord();
                if (!offset || !generation || *generation < 0 || *generation > largestGeneration || (type != "n" && type != "f"))
                    fail(PDFReadErrorCase::syntax, scanner.position);
                if (seen.contains(number))
                    continue;
                seen.insert(number);
                largestSeen = qMax(largestSeen, number);
                if (type == "f")
                    continue;
                if (*offset < 0 || *offset >= bytes.size())
                    fail(PDFReadErrorCase::invalidReference, scanner.position);
                m_offsets.insert(PDFRef { number, *generation }, *offset);
            }
        }
        PDFToken trailer = scanner.parseObject(0);
        if (!kept)
            kept = trailer;
        const std::optional<PDFToken> prev = trailer.entry("Prev");
        const std::optional<qint64> next = prev ? prev->intValue() : std::nullopt;
        if (!next)
            break;
        section = *next;
    }

    const std::optional<PDFToken> sizeEntry = kept->entry("Size");
    const std::optional<qint64> size = sizeEntry ? sizeEntry->intValue() : std::nullopt;
    if (!size || *size <= largestSeen || *size < 1 || *size > largestSize)
        fail(PDFReadErrorCase::syntax, m_xref);
    const std::optional<PDFToken> root = kept->entry("Root");
    if (!root || root->kind != PDFToken::Kind::ref)
        fail(PDFReadErrorCase::syntax, m_xref);
    if (kept->entry("Encrypt"))
        fail(PDFReadErrorCase::syntax, m_xref);
    m_trailer = std::move(*kept);
    m_size = *size;
}

std::optional<PDFToken> PDFByteDocument::resolve(const std::optional<PDFToken> &token)
{
    if (!token || token->kind != PDFToken::Kind::ref)
        return token;
    const auto cached = m_objects.constFind(token->ref);
    if (cached != m_objects.constEnd())
        return *cached;
    const auto offset = m_offsets.constFind(token->ref);
    if (offset == m_offsets.constEnd())
        fail(PDFReadErrorCase::invalidReference, token->start);
    PDFScanner scanner(m_bytes, qsizetype(*offset), true);
    const std::optional<qint64> number = pdfInteger(scanner.nextWord());
    const std::optional<qint64> generation = pdfInteger(scanner.nextWord());
    if (number != token->ref.number || generation != token->ref.generation || scanner.nextWord() != "obj")
        fail(PDFReadErrorCase::invalidReference, *offset);
    PDFToken object = scanner.parseObject(0);
    m_objects.insert(token->ref, object);
    return object;
}

QByteArray PDFByteDocument::streamBytes(const PDFToken &dictionary)
{
    const QByteArrayView bytes(m_bytes);
    const qsizetype dataStart = streamDataStart(bytes, dictionary.end);
    const std::optional<PDFToken> lengthToken = resolve(dictionary.entry("Length"));
    const std::optional<qint64> length = lengthToken ? lengthToken->intValue() : std::nullopt;
    if (!length || *length < 0 || *length > bytes.size() - dataStart)
        fail(PDFReadErrorCase::syntax, dataStart);
    if (dictionary.entry("F"))
        fail(PDFReadErrorCase::syntax, dictionary.start);
    PDFScanner after(bytes, dataStart + qsizetype(*length), false);
    if (after.nextWord() != "endstream")
        fail(PDFReadErrorCase::syntax, dataStart + *length);
    const QByteArrayView raw = bytes.sliced(dataStart, qsizetype(*length));

    const std::optional<PDFToken> filter = resolve(dictionary.entry("Filter"));
    if (!filter || filter->isWord("null"))
        return raw.toByteArray();
    const std::optional<PDFToken> parameters = resolve(dictionary.entry("DecodeParms"));
    std::vector<PDFToken> filters;
    if (filter->kind == PDFToken::Kind::array)
        filters = *filter->elements;
    else
        filters.push_back(*filter);
    if (filters.size() != 1)
        fail(PDFReadErrorCase::unsupportedStream, dictionary.start);
    const std::optional<PDFToken> only = resolve(filters.front());
    if (!only->isName("FlateDecode"))
        fail(PDFReadErrorCase::unsupportedStream, dictionary.start);
    std::optional<PDFToken> used = parameters;
    if (used && used->kind == PDFToken::Kind::array)
        used = used->elements->empty() ? std::nullopt : std::optional<PDFToken>(used->elements->front());
    if (used) {
        const std::optional<PDFToken> predictor = used->entry("Predictor");
        const std::optional<qint64> value = predictor ? predictor->intValue() : std::nullopt;
        if (value && *value != 1)
            fail(PDFReadErrorCase::unsupportedStream, dictionary.start);
    }
    const QByteArray buffer = raw.toByteArray();
    std::optional<QByteArray> inflated = inflateAll(buffer);
    if (!inflated)
        fail(PDFReadErrorCase::compression, dataStart);
    return std::move(*inflated);
}

QByteArray PDFByteDocument::rewriteDictionary(const PDFToken &dictionary, const QSet<QByteArray> &dropping, QByteArrayView adding) const
{
    return rewriteDictionary(dictionary, dropping, adding, m_bytes);
}

QByteArray PDFByteDocument::rewriteDictionary(const PDFToken &dictionary, const QSet<QByteArray> &dropping, QByteArrayView adding, QByteArrayView source)
{
    if (dictionary.kind != PDFToken::Kind::dictionary || !dictionary.dictionary)
        fail(PDFReadErrorCase::syntax, dictionary.start);
    QByteArray out("<< ");
    for (const auto *entry : dictionary.dictionary->inFileOrder()) {
        if (dropping.contains(entry->first))
            continue;
        const PDFToken &value = entry->second;
        if (!value.keyStart || *value.keyStart < 0 || *value.keyStart > value.end || value.end > source.size())
            fail(PDFReadErrorCase::syntax, value.start);
        out.append(source.data() + *value.keyStart, value.end - *value.keyStart);
        out.append(' ');
    }
    out.append(adding);
    out.append(" >>");
    return out;
}

// A Size past the reader's limit would make the written file unreadable.
PDFRef PDFByteDocument::takeNumber()
{
    if (m_size >= largestSize)
        fail(PDFReadErrorCase::syntax, m_size);
    const PDFRef ref { m_size, 0 };
    ++m_size;
    return ref;
}

PDFRef PDFByteDocument::addStream(
    QByteArrayView content, const std::optional<PDFToken> &dictionary, const std::optional<QByteArray> &resources, const std::optional<QByteArray> &bbox)
{
    const std::optional<QByteArray> packed = zlibCompress(content);
    if (!packed)
        fail(PDFReadErrorCase::compression, 0);
    if (m_size >= largestSize)
        fail(PDFReadErrorCase::syntax, m_size);
    const bool compressed = packed->size() < content.size();
    const QByteArrayView data = compressed ? QByteArrayView(*packed) : content;
    QByteArray entries = "/Length " + pdfDecimal(data.size()) + ' ';
    if (compressed)
        entries += "/Filter /FlateDecode ";
    if (bbox)
        entries += "/Type /XObject /Subtype /Form /FormType 1 /BBox " + *bbox + ' ';
    if (resources)
        entries += "/Resources " + *resources;
    QSet<QByteArray> dropping { "Length", "Filter", "DecodeParms", "DL" };
    if (resources)
        dropping.insert("Resources");
    QByteArray body = dictionary ? rewriteDictionary(*dictionary, dropping, entries) : "<< " + entries + " >>";
    body += "\nstream\n";
    body.append(data);
    body += "\nendstream";
    const PDFRef ref = takeNumber();
    m_updates[ref] = std::move(body);
    return ref;
}

QByteArray PDFByteDocument::copyValue(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering)
{
    PendingCopies pending;
    QByteArray out = copyValue(token, source, renumbering, pending);
    copyPending(source, renumbering, pending);
    return out;
}

QByteArray PDFByteDocument::copyObject(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering)
{
    PendingCopies pending;
    QByteArray out = copyObject(token, source, renumbering, pending);
    copyPending(source, renumbering, pending);
    return out;
}

// The objects that copied values reach are copied from a work list rather
// than by recursion, so a long chain of references cannot exhaust the stack.
void PDFByteDocument::copyPending(PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering, PendingCopies &pending)
{
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto [from, to] = pending[i];
        PDFToken reference;
        reference.kind = PDFToken::Kind::ref;
        reference.ref = from;
        const std::optional<PDFToken> object = source.resolve(reference);
        if (!object)
            fail(PDFReadErrorCase::invalidReference, 0);
        m_updates[to] = copyObject(*object, source, renumbering, pending);
    }
    pending.clear();
}

QByteArray PDFByteDocument::copyValue(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering, PendingCopies &pending)
{
    const QByteArray &from = source.m_bytes;
    switch (token.kind) {
    case PDFToken::Kind::array: {
        QByteArray out("[ ");
        for (const PDFToken &element : *token.elements) {
            out += copyValue(element, source, renumbering, pending);
            out += ' ';
        }
        out += ']';
        return out;
    }
    case PDFToken::Kind::dictionary: {
        QByteArray out("<< ");
        for (const auto *entry : token.dictionary->inFileOrder()) {
            const PDFToken &value = entry->second;
            if (!value.keyStart || *value.keyStart < 0 || *value.keyStart > value.start || value.start > from.size())
                fail(PDFReadErrorCase::syntax, value.start);
            out.append(from.constData() + *value.keyStart, value.start - *value.keyStart);
            out += copyValue(value, source, renumbering, pending);
            out += ' ';
        }
        out += ">>";
        return out;
    }
    case PDFToken::Kind::ref: {
        auto mapped = renumbering.constFind(token.ref);
        PDFRef target;
        if (mapped != renumbering.constEnd()) {
            target = *mapped;
        } else {
            target = takeNumber();
            renumbering.insert(token.ref, target);
            pending.emplace_back(token.ref, target);
        }
        return pdfDecimal(target.number) + ' ' + pdfDecimal(target.generation) + " R";
    }
    case PDFToken::Kind::word:
    case PDFToken::Kind::name:
    case PDFToken::Kind::string:
        break;
    }
    if (token.start < 0 || token.start > token.end || token.end > from.size())
        fail(PDFReadErrorCase::syntax, token.start);
    return from.sliced(token.start, token.end - token.start);
}

QByteArray PDFByteDocument::copyObject(const PDFToken &token, PDFByteDocument &source, QHash<PDFRef, PDFRef> &renumbering, PendingCopies &pending)
{
    if (token.kind != PDFToken::Kind::dictionary)
        return copyValue(token, source, renumbering, pending);
    const QByteArrayView from(source.m_bytes);
    PDFScanner scanner(from, token.end, false);
    if (scanner.nextWord() != "stream")
        return copyValue(token, source, renumbering, pending);
    const qsizetype dataStart = streamDataStart(from, token.end);
    const std::optional<PDFToken> lengthToken = source.resolve(token.entry("Length"));
    const std::optional<qint64> length = lengthToken ? lengthToken->intValue() : std::nullopt;
    if (!length || *length < 0 || *length > from.size() - dataStart)
        fail(PDFReadErrorCase::syntax, dataStart);
    QByteArray out("<< ");
    for (const auto *entry : token.dictionary->inFileOrder()) {
        if (entry->first == "Length")
            continue;
        const PDFToken &value = entry->second;
        if (!value.keyStart || *value.keyStart < 0 || *value.keyStart > value.start || value.start > from.size())
            fail(PDFReadErrorCase::syntax, value.start);
        out.append(from.data() + *value.keyStart, value.start - *value.keyStart);
        out += copyValue(value, source, renumbering, pending);
        out += ' ';
    }
    out += "/Length " + pdfDecimal(*length) + " >>\nstream\n";
    out.append(from.sliced(dataStart, qsizetype(*length)));
    out += "\nendstream";
    return out;
}

QByteArray PDFByteDocument::incrementalUpdate() const
{
    QByteArray out = m_bytes;
    if (m_updates.empty())
        return out;
    const QByteArray trailer = rewriteDictionary(m_trailer, { "Size", "Prev", "XRefStm" }, "/Size " + pdfDecimal(m_size) + " /Prev " + pdfDecimal(m_xref));
    qsizetype total = out.size() + trailer.size() + 64;
    for (const auto &[ref, body] : m_updates)
        total += body.size() + 80;
    out.reserve(total);
    out += '\n';
    QByteArray table("xref\n");
    for (const auto &[ref, body] : m_updates) {
        const qint64 offset = out.size();
        out += pdfDecimal(ref.number) + ' ' + pdfDecimal(ref.generation) + " obj\n";
        out += body;
        out += "\nendobj\n";
        table += pdfDecimal(ref.number) + " 1\n" + xrefEntry(offset, ref.generation);
    }
    const qint64 xrefOffset = out.size();
    table += "trailer\n";
    out += table;
    out += trailer;
    out += "\nstartxref\n" + pdfDecimal(xrefOffset) + "\n%%EOF\n";
    return out;
}

} // namespace tolvane
