/*
 * Reads which packages an installer holds, how it is signed and which paths its payload names, for
 * both a directory bundle and a XAR archive. installer() picks the branch by file type, gathers
 * the package metadata and the signature verdict, and then streams payload bytes through
 * PayloadDecoder, which sends them by way of an optional gzip or pbzx stage to CpioNameReader and
 * on to PayloadList. One PayloadList serves the whole call, so its text and time bounds cover all
 * payloads together. Metadata failures end the call, while many payload failures are only recorded
 * in payloadError beside the results already found.
 */
#include "core/inspectors/installerpackage.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/boundedfile.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/xararchive.h"
#include "core/text/propertylistvalue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtEndian>

#include <lzma.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <plist/plist.h>
#include <zlib.h>

#include <chrono>
#include <memory>

#include <sys/stat.h>

namespace tolvane {

namespace {

constexpr qint64 xmlLimit = 8388608;
constexpr qint64 payloadTextLimit = 33554432;
constexpr std::chrono::seconds payloadTimeout { 20 };
// Bounds a pbzx chunk at 64 MiB, both as stored and once decoded.
constexpr quint64 pbzxChunkLimit = 67108864;
constexpr qint64 streamChunk = 1048576;
// Larger than any RSA signature of a supported key size.
constexpr quint64 signatureLimit = 65536;

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("archive.unreadable"));
}

// Empty parts are skipped, so "Sub.pkg/Payload/" and "Sub.pkg/Payload" both give "Payload"; an
// empty path gives an empty string.
QString lastPart(const QString &path)
{
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

// Incremental gzip or zlib inflation.
class GzipInflater
{
public:
    explicit GzipInflater(std::function<void(QByteArrayView)> sink) : m_sink(std::move(sink))
    {
        // Window bits of 15 + 32 make zlib accept a gzip or a zlib header by itself. If this
        // fails, the destructor does not run, as the object was never completed.
        if (inflateInit2(&m_stream, 15 + 32) != Z_OK)
            throw std::bad_alloc();
    }
    ~GzipInflater() { inflateEnd(&m_stream); }
    GzipInflater(const GzipInflater &) = delete;
    GzipInflater &operator=(const GzipInflater &) = delete;

    bool finished() const { return m_finished; }

    // Inflates input and hands the output to the sink in pieces of at most 64 KiB. State carries
    // over between calls, so the input may be cut anywhere. Bytes after the end of the compressed
    // stream are ignored.
    void feed(QByteArrayView input)
    {
        char buffer[65536];
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
        m_stream.avail_in = uInt(input.size());
        bool pending = false;
        while ((m_stream.avail_in > 0 || pending) && !m_finished) {
            m_stream.next_out = reinterpret_cast<Bytef *>(buffer);
            m_stream.avail_out = sizeof buffer;
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            // A pass made only to collect held-back output gets Z_BUF_ERROR when nothing was left;
            // that is no damage.
            if (result == Z_BUF_ERROR && pending)
                break;
            if (result != Z_OK && result != Z_STREAM_END)
                unreadable();
            const qsizetype produced = qsizetype(sizeof buffer - m_stream.avail_out);
            // A full buffer may leave output inside zlib.
            pending = m_stream.avail_out == 0;
            if (produced > 0)
                m_sink(QByteArrayView(buffer, produced));
            if (result == Z_STREAM_END)
                m_finished = true;
        }
    }

private:
    std::function<void(QByteArrayView)> m_sink;
    z_stream m_stream {};
    bool m_finished = false;
};

// Collects packages across the elements of one document: the first pkg-info or pkg-ref with an
// identifier adds an entry, and later ones with the same identifier fill or replace its fields.
struct PackageReader
{
    std::vector<BundleInspector::Package> packages;

    void startElement(QStringView name, const QXmlStreamAttributes &attributes)
    {
        const std::optional<qint64> size
            = attributes.hasAttribute(QLatin1String("installKBytes")) ? installBytesOf(attributes.value(QLatin1String("installKBytes"))) : std::nullopt;
        auto attribute = [&attributes](const char *key) -> std::optional<QString> {
            if (!attributes.hasAttribute(QLatin1String(key)))
                return std::nullopt;
            return attributes.value(QLatin1String(key)).toString();
        };
        if (name == QLatin1String("pkg-info") || name == QLatin1String("pkg-ref")) {
            std::optional<QString> identifier = attribute("identifier");
            if (!identifier)
                identifier = attribute("id");
            for (BundleInspector::Package &package : packages) {
                if (package.identifier == identifier) {
                    // Only attributes that are present overwrite, so a later bare pkg-ref keeps
                    // what an earlier element gave.
                    if (std::optional<QString> version = attribute("version"))
                        package.version = version;
                    if (std::optional<QString> location = attribute("install-location"))
                        package.location = location;
                    if (size)
                        package.installBytes = size;
                    return;
                }
            }
            packages.push_back(BundleInspector::Package { identifier, attribute("version"), attribute("install-location"), size });
        } else if (name == QLatin1String("payload") && !packages.empty()) {
            // The payload element is not matched by identifier; its size goes to the entry added
            // last.
            packages.back().installBytes = size;
        }
    }
};

struct Verdict
{
    BundleInspector::Signature signature = BundleInspector::Signature::unsigned_;
    QString report;
};

// Ignores case and returns null for an unknown style. The results are OpenSSL's static objects and
// are not freed.
const EVP_MD *digestOfStyle(const QString &style)
{
    const QString lower = style.toLower();
    if (lower == QLatin1String("sha1"))
        return EVP_sha1();
    if (lower == QLatin1String("sha256"))
        return EVP_sha256();
    if (lower == QLatin1String("sha512"))
        return EVP_sha512();
    if (lower == QLatin1String("md5"))
        return EVP_md5();
    return nullptr;
}

QByteArray digestOf(const EVP_MD *md, QByteArrayView bytes)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), size_t(bytes.size()), out, &length, md, nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(out), qsizetype(length));
}

struct X509Free
{
    void operator()(X509 *x) const { X509_free(x); }
};
using X509Pointer = std::unique_ptr<X509, X509Free>;

QString subjectOf(X509 *certificate)
{
    char buffer[512];
    X509_NAME_oneline(X509_get_subject_name(certificate), buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

QString fingerprintOf(const QByteArray &der)
{
    return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper());
}

// Builds the verdict and its report in fixed steps: compare the table of contents with its
// checksum, list the certificates, verify the signature over that checksum with the first
// certificate's key, then check each certificate against the next. A failure in any step gives
// invalid; unsigned is reported only for a package without a signature whose checksum, if it has
// one, is in order.
Verdict checkSignature(const XarArchive &archive)
{
    const XarToc &toc = archive.toc();
    QStringList lines;
    Verdict verdict;
    // Called once, when the other lines are collected: the status goes to the front and the
    // closing note to the end.
    auto finish = [&](BundleInspector::Signature signature, const QString &status) {
        verdict.signature = signature;
        lines.prepend(QStringLiteral("Status: ") + status);
        lines.append(QStringLiteral("Apple's root certificates and notarisation are not checked on Linux."));
        verdict.report = lines.join(u'\n');
        return verdict;
    };
    // A checksum failure is held back until the certificates are listed, so that the report still
    // names them.
    QString checksumFailure;
    QByteArray checksum;
    if (toc.checksumOffset) {
        // The declared size must match the style, 20 bytes for sha1 or 32 for sha256, before
        // anything is read from the heap.
        const EVP_MD *md = digestOfStyle(toc.checksumStyle);
        if (!md) {
            checksumFailure = QStringLiteral("unknown table of contents checksum \"") + toc.checksumStyle + u'"';
        } else if (toc.checksumSize != quint64(EVP_MD_get_size(md))) {
            checksumFailure = QStringLiteral("the table of contents checksum has the wrong size");
        } else {
            try {
                checksum = archive.heap(*toc.checksumOffset, toc.checksumSize);
            } catch (const TolvaneError &) {
                checksumFailure = QStringLiteral("the table of contents checksum lies outside the archive");
            }
            if (checksumFailure.isEmpty() && checksum != digestOf(md, archive.compressedToc()))
                checksumFailure = QStringLiteral("the table of contents does not match its checksum");
        }
    } else if (toc.hasSignature) {
        checksumFailure = QStringLiteral("a signature without a table of contents checksum");
    }
    // Without a signature a bad checksum still counts as invalid, not as unsigned.
    if (!toc.hasSignature) {
        if (!checksumFailure.isEmpty()) {
            lines.append(checksumFailure);
            return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
        }
        lines.append(QStringLiteral("The package has no signature."));
        return finish(BundleInspector::Signature::unsigned_, QStringLiteral("no signature"));
    }

    std::vector<X509Pointer> chain;
    for (const QByteArray &der : toc.certificates) {
        // d2i_X509 advances the pointer it is given, so it gets a copy.
        const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
        X509Pointer certificate(d2i_X509(nullptr, &p, long(der.size())));
        if (!certificate) {
            lines.append(QStringLiteral("a certificate could not be read"));
            return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
        }
        lines.append(QStringLiteral("%1. ").arg(chain.size() + 1) + subjectOf(certificate.get()));
        lines.append(QStringLiteral("   SHA-256 ") + fingerprintOf(der));
        chain.push_back(std::move(certificate));
    }
    if (!checksumFailure.isEmpty()) {
        lines.append(checksumFailure);
        return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
    }
    if (chain.empty()) {
        lines.append(QStringLiteral("the signature carries no certificate"));
        return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
    }
    QByteArray signature;
    // Bounds the read from the heap, since the size comes from the package itself.
    if (toc.signatureSize == 0 || toc.signatureSize > signatureLimit) {
        lines.append(QStringLiteral("the signature has an impossible size"));
        return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
    }
    try {
        signature = archive.heap(toc.signatureOffset, toc.signatureSize);
    } catch (const TolvaneError &) {
        lines.append(QStringLiteral("the signature lies outside the archive"));
        return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
    }
    // The first certificate is taken as the leaf whose key made the signature. The key stays owned
    // by the certificate, so chain must outlive its use.
    EVP_PKEY *key = X509_get0_pubkey(chain.front().get());
    const EVP_MD *md = digestOfStyle(toc.checksumStyle);
    bool verified = false;
    if (key && md && quint64(signature.size()) == toc.signatureSize) {
        // EVP_PKEY_verify takes a digest, not the signed data, and checksum already is one;
        // hashing it again would make the check fail. Setting md makes OpenSSL expect the matching
        // digest identifier inside the padding.
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key, nullptr), &EVP_PKEY_CTX_free);
        verified = context && EVP_PKEY_verify_init(context.get()) == 1 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1
            && EVP_PKEY_CTX_set_signature_md(context.get(), md) == 1
            && EVP_PKEY_verify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()), size_t(signature.size()),
                   reinterpret_cast<const unsigned char *>(checksum.constData()), size_t(checksum.size()))
                == 1;
    }
    if (!verified) {
        lines.append(QStringLiteral("the signature does not verify with the leaf certificate"));
        return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
    }
    // With three certificates, 1 is checked with the key of 2, and 2 with the key of 3.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        EVP_PKEY *issuer = X509_get0_pubkey(chain[i + 1].get());
        if (!issuer || X509_verify(chain[i].get(), issuer) != 1) {
            lines.append(QStringLiteral("certificate %1 is not signed by certificate %2").arg(i + 1).arg(i + 2));
            return finish(BundleInspector::Signature::invalid, QStringLiteral("invalid"));
        }
    }
    lines.append(QStringLiteral("The signature verifies with the leaf certificate, and each certificate is signed by the next."));
    return finish(BundleInspector::Signature::signed_, QStringLiteral("signed"));
}

// Collects payload paths under the tool bounds: 32 MiB of text, 20 s.
class PayloadList
{
public:
    // The clock starts at construction, so in installer() reading the metadata and checking the
    // signature use up part of the 20 s.
    explicit PayloadList(const std::stop_token &stop) : m_stop(stop), m_deadline(std::chrono::steady_clock::now() + payloadTimeout) { }

    // Cancellation and the time bound, checked per entry and per chunk.
    void check() const
    {
        throwIfCancelled(m_stop);
        if (std::chrono::steady_clock::now() > m_deadline)
            throw InspectionError(QStringLiteral("inspection.timeout"));
    }

    void add(const QByteArray &name)
    {
        check();
        // Counted before the path is judged, so skipped names use up the bound too. The 1 added
        // per name means that empty names count as well.
        m_text += name.size() + 1;
        if (m_text > payloadTextLimit)
            throw PreviewLimitError();
        const QString path = safeArchivePath(QString::fromUtf8(name));
        if (path.isEmpty())
            return;
        if (QByteArrayView(name).isValidUtf8()) {
            paths.append(path);
            return;
        }
        // Each byte that is not UTF-8 is marked, so that names differing only
        // there stay apart; the decoded form checked above has the same parts.
        QByteArrayList parts;
        // Dropping empty and "." parts turns ./a//b into a/b.
        for (const QByteArray &part : name.split('/')) {
            if (!part.isEmpty() && part != ".")
                parts << part;
        }
        paths.append(displayName(parts.join('/')));
    }

    QStringList paths;

private:
    std::stop_token m_stop;
    std::chrono::steady_clock::time_point m_deadline;
    qint64 m_text = 0;
};

// Routes a payload stream by its first bytes: gzip, pbzx or plain cpio.
class PayloadDecoder
{
public:
    // The lambda keeps a reference to list, which must outlive the decoder. The later stages
    // capture this, so a decoder must stay where it is once it has been fed.
    explicit PayloadDecoder(PayloadList &list)
        : m_cpio([&list](const QByteArray &name) { list.add(name); })
    {
    }

    void feed(QByteArrayView bytes)
    {
        if (m_cpio.finished())
            return;
        if (!m_kind) {
            m_head.append(bytes);
            // Bytes are held back until six have arrived, as a chunk may end inside the magic. The
            // whole head is then routed, not just the latest bytes.
            if (m_head.size() < 6)
                return;
            // A first byte of 0x78 marks a zlib stream, which GzipInflater reads as well as gzip.
            if (m_head.startsWith("\x1f\x8b") || m_head.startsWith("\x78"))
                m_gzip.emplace([this](QByteArrayView out) { m_cpio.feed(out); });
            else if (m_head.startsWith("pbzx"))
                m_pbzx.emplace([this](QByteArrayView out) { m_cpio.feed(out); });
            else if (!m_head.startsWith("0707"))
                unreadable();
            m_kind = true;
            const QByteArray head = std::exchange(m_head, {});
            route(head);
            return;
        }
        route(bytes);
    }

    // Call it after the last feed(), or a cut-off payload goes unnoticed. An empty payload passes
    // as one without entries; one of 1 to 5 bytes, or one that ends before the cpio trailer, is
    // unreadable.
    void finish()
    {
        if (!m_kind && !m_head.isEmpty())
            unreadable();
        if (m_kind && !m_cpio.finished())
            unreadable();
    }

private:
    void route(QByteArrayView bytes)
    {
        if (m_gzip)
            m_gzip->feed(bytes);
        else if (m_pbzx)
            m_pbzx->feed(bytes);
        else
            m_cpio.feed(bytes);
    }

    CpioNameReader m_cpio;
    std::optional<GzipInflater> m_gzip;
    std::optional<PbzxDecoder> m_pbzx;
    QByteArray m_head;
    bool m_kind = false;
};

// Prefers distribution.dist. Info.plist is read only when stat fails for that file, and it yields
// exactly one package, without an install size.
std::vector<BundleInspector::Package> bundlePackages(const QString &contents)
{
    const QString distribution = QDir(contents).filePath(QStringLiteral("distribution.dist"));
    struct stat info {};
    if (::stat(QFile::encodeName(distribution).constData(), &info) == 0)
        return packagesFromXml(readBoundedFile(distribution, xmlLimit));
    const QByteArray bytes = readBoundedFile(QDir(contents).filePath(QStringLiteral("Info.plist")), xmlLimit);
    // The checked readers refuse deep nesting and expansion first.
    if (bytes.startsWith("bplist"))
        (void)PropertyListValue::fromBinary(bytes, true);
    else
        (void)PropertyListValue::fromXml(bytes);
    // libplist parses the same bytes again, because the values are read through its nodes; the
    // results of the readers above serve only as a check.
    plist_t raw = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &raw);
    // root frees the whole tree on return. Nodes from plist_dict_get_item belong to that tree and
    // are not freed on their own, and the strings in them are copied before it goes.
    const std::unique_ptr<void, void (*)(void *)> root(raw, [](void *node) { plist_free(node); });
    if (!raw || plist_get_node_type(raw) != PLIST_DICT)
        throw InspectionError(QStringLiteral("bundle.invalid_plist"));
    auto text = [raw](const char *key) -> std::optional<QString> {
        plist_t node = plist_dict_get_item(raw, key);
        if (!node || plist_get_node_type(node) != PLIST_STRING)
            return std::nullopt;
        uint64_t length = 0;
        const char *value = plist_get_string_ptr(node, &length);
        return value ? std::optional<QString>(QString::fromUtf8(value, qsizetype(length))) : std::nullopt;
    };
    return { BundleInspector::Package { text("CFBundleIdentifier"), text("CFBundleShortVersionString"), text("IFPkgFlagDefaultLocation"), std::nullopt } };
}

} // namespace

// Takes decimal digits with an optional sign: "12" and "+12" give 12288, while "1.5", "-1" and an
// empty text give nothing.
std::optional<qint64> installBytesOf(QStringView kilobytes)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(kilobytes).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = kilobytes.toLongLong(&ok);
    // The bound of 2^53 - 1 keeps the product below 2^63, so it cannot overflow.
    if (!ok || value < 0 || value > (qint64(1) << 53) - 1)
        return std::nullopt;
    return value * 1024;
}

// Returns a list only for a document read to its end: atEnd() is also true after an error, so
// hasError() decides after the loop and a partial list is thrown away.
std::vector<BundleInspector::Package> packagesFromXml(QByteArrayView xml)
{
    PackageReader reader;
    QXmlStreamReader parser(xml.toByteArray());
    parser.setNamespaceProcessing(false);
    while (!parser.atEnd()) {
        const QXmlStreamReader::TokenType token = parser.readNext();
        // An entity the parser cannot resolve is refused instead of leaving a gap in the data.
        if (token == QXmlStreamReader::EntityReference)
            throw InspectionError(QStringLiteral("bundle.invalid_xml"));
        if (token == QXmlStreamReader::StartElement)
            reader.startElement(parser.name(), parser.attributes());
    }
    if (parser.hasError())
        throw InspectionError(QStringLiteral("bundle.invalid_xml"));
    return reader.packages;
}

// Accepts the stream in pieces of any size. Between calls m_buffer holds an unfinished header or
// name, while m_skip counts the file data still to be passed over.
void CpioNameReader::feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && !m_finished) {
        if (m_skip > 0) {
            const qsizetype n = qsizetype(std::min<quint64>(m_skip, quint64(bytes.size())));
            m_skip -= quint64(n);
            bytes = bytes.sliced(n);
            continue;
        }
        // Take only what the next header and name can need, so file data is skipped unbuffered.
        const qsizetype want = std::min<qsizetype>(bytes.size(), 4096);
        m_buffer.append(bytes.first(want));
        bytes = bytes.sliced(want);
        // One piece can hold several small entries, so step() runs until it lacks bytes or there
        // is data to skip.
        while (!m_finished && m_skip == 0 && step()) { }
        if (m_skip > 0 && !m_buffer.isEmpty()) {
            const qsizetype n = qsizetype(std::min<quint64>(m_skip, quint64(m_buffer.size())));
            m_skip -= quint64(n);
            m_buffer.remove(0, n);
            if (!m_buffer.isEmpty()) {
                const QByteArray rest = std::exchange(m_buffer, {});
                feed(rest);
            }
        }
    }
}

// Handles one entry if its header and name are complete. False means that more bytes are needed,
// with m_buffer untouched, or that the trailer was reached.
bool CpioNameReader::step()
{
    // Fields are ASCII numbers, octal in odc and hexadecimal in newc. The full header must be
    // buffered before this is called.
    auto field = [this](qsizetype at, qsizetype width, int base) {
        bool ok = false;
        const quint64 value = QByteArray(m_buffer.constData() + at, width).toULongLong(&ok, base);
        if (!ok)
            unreadable();
        return value;
    };
    if (m_buffer.size() < 6)
        return false;
    const bool odc = m_buffer.startsWith("070707");
    const bool newc = m_buffer.startsWith("070701") || m_buffer.startsWith("070702");
    if (!odc && !newc)
        unreadable();
    const qsizetype headerSize = odc ? 76 : 110;
    if (m_buffer.size() < headerSize)
        return false;
    const quint64 nameSize = odc ? field(59, 6, 8) : field(94, 8, 16);
    const quint64 fileSize = odc ? field(65, 11, 8) : field(54, 8, 16);
    // The cap bounds how much can pile up in m_buffer while a name is incomplete.
    if (nameSize == 0 || nameSize > 65536)
        unreadable();
    // newc pads header plus name to a multiple of 4: with a name size of 11, 110 + 11 is padded to
    // 124, so 14 bytes follow the header. odc has no padding.
    const quint64 namePadded = newc ? ((quint64(headerSize) + nameSize + 3) & ~quint64(3)) - quint64(headerSize) : nameSize;
    if (quint64(m_buffer.size()) < quint64(headerSize) + namePadded)
        return false;
    QByteArray name(m_buffer.constData() + headerSize, qsizetype(nameSize));
    if (name.endsWith('\0'))
        name.chop(1);
    m_buffer.remove(0, headerSize + qsizetype(namePadded));
    if (name == "TRAILER!!!") {
        m_finished = true;
        m_buffer.clear();
        return false;
    }
    m_onName(name);
    // newc pads file data too, so 5 bytes take 8. Data already buffered is dropped next, and
    // feed() skips the rest as it arrives.
    m_skip = newc ? (fileSize + 3) & ~quint64(3) : fileSize;
    if (!m_buffer.isEmpty() && m_skip > 0) {
        const qsizetype n = qsizetype(std::min<quint64>(m_skip, quint64(m_buffer.size())));
        m_skip -= quint64(n);
        m_buffer.remove(0, n);
    }
    return true;
}

// Decodes one xz stream held fully in memory, or throws; partial output is never returned. cap
// counts decoded bytes and is tested before each append.
QByteArray decodeXz(QByteArrayView compressed, qint64 cap)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    // The decoder may use at most 256 MiB of memory; a stream that needs more ends as unreadable.
    if (lzma_stream_decoder(&stream, 256ULL << 20, 0) != LZMA_OK)
        throw std::bad_alloc();
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream *)> guard(&stream, lzma_end);
    QByteArray out;
    char buffer[65536];
    stream.next_in = reinterpret_cast<const uint8_t *>(compressed.data());
    stream.avail_in = size_t(compressed.size());
    for (;;) {
        stream.next_out = reinterpret_cast<uint8_t *>(buffer);
        stream.avail_out = sizeof buffer;
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        const qsizetype produced = qsizetype(sizeof buffer - stream.avail_out);
        if (out.size() + produced > cap)
            throw PreviewLimitError();
        out.append(buffer, produced);
        if (result == LZMA_STREAM_END)
            return out;
        if (result != LZMA_OK)
            unreadable();
        if (produced == 0 && stream.avail_in == 0)
            unreadable();
    }
}

// Collects bytes until a full unit is there: the 12-byte file header, a 16-byte chunk header, or a
// chunk. m_need is 0 while a chunk header is awaited, so the state survives between calls.
void PbzxDecoder::feed(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    for (;;) {
        if (!m_header) {
            if (m_buffer.size() < 12)
                return;
            if (!m_buffer.startsWith("pbzx"))
                unreadable();
            m_buffer.remove(0, 12);
            m_header = true;
        }
        if (m_need == 0) {
            if (m_buffer.size() < 16)
                return;
            // The second half of the chunk header is the stored length, big-endian. The check
            // below bounds how much is collected for a chunk and keeps 0 free for its special
            // meaning.
            m_need = qFromBigEndian<quint64>(m_buffer.constData() + 8);
            if (m_need == 0 || m_need > pbzxChunkLimit)
                unreadable();
            m_buffer.remove(0, 16);
        }
        if (quint64(m_buffer.size()) < m_need)
            return;
        const QByteArray chunk = m_buffer.left(qsizetype(m_need));
        m_buffer.remove(0, qsizetype(m_need));
        m_need = 0;
        // A chunk without the xz magic is passed on as it is.
        if (chunk.startsWith("\xfd" "7zXZ"))
            m_sink(decodeXz(chunk, qint64(pbzxChunkLimit)));
        else
            m_sink(chunk);
    }
}

namespace BundleInspector {

Installer installer(const QUrl &url, const QUrl &temporaryParent, const std::stop_token &stop)
{
    (void)temporaryParent;
    const QString path = url.toLocalFile();
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        throw FileError::failedRead(path);
    throwIfCancelled(stop);
    Installer result;
    PayloadList list(stop);

    if (S_ISDIR(info.st_mode)) {
        const QString contents = QDir(path).filePath(QStringLiteral("Contents"));
        result.packages = bundlePackages(contents);
        result.signature = Signature::unsigned_;
        result.trustReport = QStringLiteral("Status: no signature\nBundle-style packages carry no signature.");
        const QString archive = QDir(contents).filePath(QStringLiteral("Archive.pax.gz"));
        try {
            const BoundedFile file(archive);
            PayloadDecoder decoder(list);
            for (qint64 at = 0;; at += streamChunk) {
                throwIfCancelled(stop);
                list.check();
                const QByteArray chunk = file.readAt(at, streamChunk);
                if (chunk.isEmpty())
                    break;
                decoder.feed(chunk);
            }
            decoder.finish();
            // Set only after finish(), so a payload that fails leaves no partial list.
            result.payload = list.paths;
        } catch (const CancellationError &) {
            throw;
        } catch (const PreviewLimitError &) {
            throw;
        } catch (const InspectionError &error) {
            // These two keys end the whole call; others leave packages and signature in place and
            // only explain why the list is missing. InspectionError derives from TolvaneError, so
            // its handler has to stand before that one.
            if (error.key() == QLatin1String("archive.invalid_path") || error.key() == QLatin1String("inspection.timeout"))
                throw;
            result.payloadError = error.description();
        } catch (const TolvaneError &error) {
            result.payloadError = error.description();
        }
        return result;
    }

    const XarArchive archive(path);
    QStringList packageInfos;
    QStringList distributions;
    for (const XarEntry &entry : archive.toc().entries) {
        const QString last = lastPart(entry.path);
        if (last == QLatin1String("PackageInfo"))
            packageInfos.append(entry.path);
        else if (last == QLatin1String("Distribution"))
            distributions.append(entry.path);
    }
    // Distribution files are read only when there is no PackageInfo; an archive with neither is
    // refused.
    const QStringList &chosen = packageInfos.isEmpty() ? distributions : packageInfos;
    if (chosen.isEmpty())
        throw InspectionError(QStringLiteral("bundle.no_metadata"));
    for (const QString &member : chosen) {
        throwIfCancelled(stop);
        for (const XarEntry &entry : archive.toc().entries) {
            if (entry.path != member)
                continue;
            const std::vector<Package> packages = packagesFromXml(archive.memberData(entry, xmlLimit));
            result.packages.insert(result.packages.end(), packages.begin(), packages.end());
            break;
        }
    }

    // An invalid signature does not stop the call; it is reported, and the payload is still
    // listed.
    const Verdict verdict = checkSignature(archive);
    result.signature = verdict.signature;
    result.trustReport = verdict.report;

    try {
        for (const XarEntry &entry : archive.toc().entries) {
            // Each Payload gets its own decoder, while list goes on collecting, so names from
            // several payloads end up in one result.
            if (lastPart(entry.path) != QLatin1String("Payload") || entry.type != XarEntry::Type::file)
                continue;
            PayloadDecoder decoder(list);
            archive.streamMember(entry, stop, [&decoder, &list](QByteArrayView chunk) {
                // Checked per chunk as well, because a large file inside the payload yields no
                // names while its data passes.
                list.check();
                decoder.feed(chunk);
            });
            decoder.finish();
        }
        result.payload = list.paths;
    } catch (const CancellationError &) {
        throw;
    } catch (const PreviewLimitError &) {
        throw;
    } catch (const InspectionError &error) {
        if (error.key() == QLatin1String("archive.invalid_path") || error.key() == QLatin1String("inspection.timeout"))
            throw;
        result.payloadError = error.description();
    }
    return result;
}

} // namespace BundleInspector

} // namespace tolvane
