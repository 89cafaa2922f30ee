/*
 * Checks the code signature of an application bundle and reports who signed it, what it may do
 * and, if a check fails, the first problem met. signing reads Info.plist and the executable it
 * names, then Check::read parses each slice's signature and fills in facts from the first signed
 * one. Check::verify next compares special slots, code pages and the CMS signature slice by slice,
 * and finally walks the bundle against its resource seal. That order matters: the seal is used
 * only after its own bytes have matched a slot. A failed check throws SignatureFault through
 * fault, which signing turns into an invalid report, while file errors, cancellation and exceeded
 * limits raised by the checks go on to the caller.
 */
#include "core/inspectors/bundleinspector.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/inspectors/boundedfile.h"
#include "core/inspectors/codesignature.h"
#include "core/inspectors/inspectionerror.h"
#include "core/text/propertylisterror.h"
#include "core/text/propertylistvalue.h"
#include "platform/userfiles/userfileopen.h"

#include <QFile>
#include <QRegularExpression>

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {

namespace {

using BundleInspector::Signature;
using BundleInspector::SignatureProblem;

// Sizes in bytes: 8 MiB for Info.plist, 16 MiB for the resource seal, 32 MiB for one slice's
// signature, and reads of 1 MiB at a time. The limits bound memory, since these inputs are held
// whole while code and resources are streamed.
constexpr qint64 plistLimit = 8388608;
constexpr qint64 sealLimit = 16777216;
constexpr qint64 signatureLimit = 33554432;
constexpr qint64 chunkSize = 1048576;
// Counts names met on disk during the walk in findAdded, not entries of the seal.
constexpr qint64 sealEntryLimit = 150000;
constexpr int omitRuleLimit = 32;
constexpr int folderDepthLimit = 128;
constexpr int chainLimit = 16;
constexpr quint32 flagAdHoc = 0x2;
constexpr quint32 flagRuntime = 0x10000;

// The noreturn mark lets callers use a value right after their check, as checkSeal does with
// files. The detail ends up in the localized message that signing builds.
[[noreturn]] void fault(SignatureProblem problem, const QString &detail)
{
    throw SignatureFault { problem, detail };
}

// Sole owner of a file descriptor, with -1 for none. Declaring the move operations removes the
// copy operations, so two objects cannot close the same number.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        // The swap hands the old descriptor to the temporary on the right, which closes it when it
        // dies. lookInside relies on this to drop each parent folder as it steps down.
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

const EVP_MD *digestOfType(quint8 type)
{
    switch (type) {
    case 1:
        return EVP_sha1();
    // Types 2 and 3 share one algorithm. The comparisons in finishPage and checkSlots cover only
    // as many bytes as the directory stores, so a shortened hash works as well as a full one.
    case 2:
    case 3:
        return EVP_sha256();
    case 4:
        return EVP_sha384();
    default:
        return nullptr;
    }
}

// One-shot digest for bytes already in memory; digestOfFile and PageChecker are the streaming
// counterparts.
QByteArray digestOf(const EVP_MD *md, QByteArrayView bytes)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), size_t(bytes.size()), out, &length, md, nullptr) != 1)
        throw std::bad_alloc();
    return QByteArray(reinterpret_cast<const char *>(out), qsizetype(length));
}

struct DigestContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

// Hashes the code of one slice page by page against one code directory.
class PageChecker
{
public:
    // Keeps a reference to the directory, not a copy, so the directory must outlive the checker.
    PageChecker(const CodeDirectory &directory, int slice)
        : m_directory(directory), m_md(digestOfType(directory.hashType)), m_context(EVP_MD_CTX_new()), m_slice(slice)
    {
        if (!m_context)
            throw std::bad_alloc();
        // A pageSizeLog2 of 0 means a single page that spans all the code. Otherwise, with
        // pageSizeLog2 12 and a codeLimit of 10000, the pages are 4096, 4096 and 1808 bytes long.
        m_pageSize = directory.pageSizeLog2 == 0 ? directory.codeLimit : quint64(1) << directory.pageSizeLog2;
    }

    // Code bytes this directory still expects. The subtraction is unsigned, so m_done must never
    // pass codeLimit; checkPages keeps to that by cutting each chunk to this value.
    quint64 remaining() const { return m_directory.codeLimit - m_done; }

    // Accepts pieces of any length: a page may span several calls and one call may complete many
    // pages. The digest is restarted lazily on the first byte of a page, so nothing is left open
    // after the last one. The caller must not pass more than remaining() bytes.
    void feed(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            if (m_inPage == 0)
                EVP_DigestInit_ex(m_context.get(), m_md, nullptr);
            const qsizetype take = qsizetype(std::min<quint64>(quint64(bytes.size()), m_pageSize - m_inPage));
            EVP_DigestUpdate(m_context.get(), bytes.data(), size_t(take));
            m_inPage += quint64(take);
            m_done += quint64(take);
            bytes = bytes.sliced(take);
            // The second condition closes a short last page, which would otherwise never be
            // compared.
            if (m_inPage == m_pageSize || m_done == m_directory.codeLimit)
                finishPage();
        }
    }

private:
    void finishPage()
    {
        unsigned char out[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(m_context.get(), out, &length);
        // Only the stored length is compared, which allows for directories that keep less than the
        // full digest. Page numbers in the fault detail count from 0.
        const QByteArrayView stored = m_directory.codeHash(m_page);
        if (QByteArrayView(reinterpret_cast<const char *>(out), stored.size()) != stored)
            fault(SignatureProblem::pageMismatch, QStringLiteral("slice %1, page %2").arg(m_slice).arg(m_page));
        ++m_page;
        m_inPage = 0;
    }

    // Hashing state: m_inPage counts bytes in the current page, m_done counts bytes over all
    // pages, and m_page is the index of the page being filled.
    const CodeDirectory &m_directory;
    const EVP_MD *m_md;
    DigestContext m_context;
    int m_slice;
    quint64 m_pageSize = 0;
    quint64 m_inPage = 0;
    quint64 m_done = 0;
    quint32 m_page = 0;
};

// Streams the code of a slice once through a checker for each directory.
void checkPages(const BoundedFile &file, const MachOSlice &slice, int index, const std::vector<CodeDirectory> &directories, const std::stop_token &stop)
{
    std::vector<std::unique_ptr<PageChecker>> checkers;
    quint64 limit = 0;
    for (const CodeDirectory &directory : directories) {
        checkers.push_back(std::make_unique<PageChecker>(directory, index));
        // Reading goes as far as the longest code limit. Directories that cover less simply
        // receive empty views once they are done.
        limit = std::max(limit, directory.codeLimit);
    }
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    quint64 done = 0;
    while (done < limit) {
        throwIfCancelled(stop);
        const qint64 want = qint64(std::min<quint64>(quint64(chunkSize), limit - done));
        qint64 got = 0;
        // pread may return fewer bytes than asked, so the loop runs until the chunk is full.
        // Offsets are absolute in the file: slice start, plus code already hashed, plus what this
        // chunk has so far. The descriptor's own position is not moved.
        while (got < want) {
            const ssize_t n = ::pread(file.descriptor(), buffer.data() + got, size_t(want - got), off_t(slice.offset + qint64(done) + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw fileErrorForErrno(errno, file.path());
            if (n == 0)
                fault(SignatureProblem::malformed, QStringLiteral("slice %1: the file ends inside the signed code").arg(index));
            got += n;
        }
        const QByteArrayView chunk(buffer.constData(), want);
        // Each checker gets the same chunk, cut to what its directory still covers. With code
        // limits of 1500000 and 1200000, the second chunk is 451424 bytes, of which the second
        // checker takes 151424.
        for (const std::unique_ptr<PageChecker> &checker : checkers)
            checker->feed(chunk.first(qsizetype(std::min<quint64>(quint64(want), checker->remaining()))));
        done += quint64(want);
    }
}

// A path inside the bundle that was looked at without following any link.
struct Inside
{
    // The folder that holds the last path part, kept open so that later calls can work relative to
    // it instead of resolving the path again. If a folder on the way is missing, name stays empty
    // and status unset.
    Descriptor parent;
    QByteArray name;
    std::optional<struct stat> status;
};

// Splits a sealed path into its parts; nothing for an absolute path, an empty
// part, "." or "..".
std::optional<QList<QByteArray>> safeParts(const QString &relative)
{
    // The checks run on the encoded bytes, the form handed to the system calls. An embedded zero
    // is refused because it would end the name early there. "a//b" and "a/" are refused through
    // their empty parts; a successful result has at least one part.
    const QByteArray bytes = QFile::encodeName(relative);
    if (bytes.isEmpty() || bytes.startsWith('/') || bytes.contains('\0'))
        return std::nullopt;
    const QList<QByteArray> parts = bytes.split('/');
    for (const QByteArray &part : parts) {
        if (part.isEmpty() || part == "." || part == "..")
            return std::nullopt;
    }
    return parts;
}

// Looks up relative below the folder root; a link or non-folder on the way
// is no folder, so nothing outside the bundle is ever reached.
Inside lookInside(int root, const QList<QByteArray> &parts, const QString &relative)
{
    Inside inside;
    // Duplicated so that Inside owns its parent and the caller's root stays open when the result
    // is destroyed.
    inside.parent = Descriptor(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    if (inside.parent.get() < 0)
        throw fileErrorForErrno(errno, relative);
    // Walks all parts but the last, opening each folder relative to the one before. For
    // "Resources/en.lproj/a.strings" it opens two folders and leaves "a.strings" to the status
    // call below.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const platform::OpenedUserFile next
            = platform::openUserFileAt(inside.parent.get(), parts[i], relative, platform::UserFileKind::folder, platform::LastLink::refuse);
        if (next.fd < 0) {
            // A missing folder means the target is missing too. The caller decides whether that is
            // an error, as an optional entry may be absent.
            if (next.error == ENOENT)
                return inside;
            if (!next.refusal.isEmpty() || next.error == ENOTDIR || next.error == ELOOP)
                fault(SignatureProblem::resourceChanged, relative);
            throw fileErrorForErrno(next.error, relative);
        }
        inside.parent = Descriptor(next.fd);
    }
    inside.name = parts.last();
    struct stat status {};
    // The last part is examined without following it, so a link is reported as a link.
    // checkSealedEntry needs that to tell link entries from file entries.
    if (::fstatat(inside.parent.get(), inside.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        inside.status = status;
    else if (errno != ENOENT)
        throw fileErrorForErrno(errno, relative);
    return inside;
}

// Opens a regular file found by lookInside, never through a link.
Descriptor openRegular(const Inside &inside, const QString &relative)
{
    // The status from lookInside may be out of date by now, so the kind and the link refusal are
    // enforced again at the moment of opening.
    const platform::OpenedUserFile opened
        = platform::openUserFileAt(inside.parent.get(), inside.name, relative, platform::UserFileKind::regularFile, platform::LastLink::refuse);
    if (!opened.refusal.isEmpty() || opened.error == ELOOP)
        fault(SignatureProblem::resourceChanged, relative);
    if (opened.fd < 0)
        throw fileErrorForErrno(opened.error, relative);
    return Descriptor(opened.fd);
}

// Reads from the descriptor's current position to the end, so fd must be freshly opened.
// Cancellation is tested before each read, which keeps large resources interruptible.
QByteArray digestOfFile(int fd, const EVP_MD *md, const QString &relative, const std::stop_token &stop)
{
    const DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), md, nullptr) != 1)
        throw std::bad_alloc();
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    for (;;) {
        throwIfCancelled(stop);
        const ssize_t n = ::read(fd, buffer.data(), size_t(buffer.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw fileErrorForErrno(errno, relative);
        if (n == 0)
            break;
        EVP_DigestUpdate(context.get(), buffer.constData(), size_t(n));
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), out, &length);
    return QByteArray(reinterpret_cast<const char *>(out), qsizetype(length));
}

// The bytes of a regular file below root, at most limit; nothing when absent.
std::optional<QByteArray> readInside(int root, const QString &relative, qint64 limit)
{
    // The result is dereferenced without a test, so relative must be a path that safeParts
    // accepts. The only caller passes a fixed one.
    const std::optional<QList<QByteArray>> parts = safeParts(relative);
    const Inside inside = lookInside(root, *parts, relative);
    if (!inside.status)
        return std::nullopt;
    const Descriptor fd = openRegular(inside, relative);
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw fileErrorForErrno(errno, relative);
        if (n == 0)
            return bytes;
        // Checked before appending, so bytes never grows past limit; a file of exactly limit bytes
        // is still accepted.
        if (bytes.size() + n > limit)
            throw PreviewLimitError();
        bytes.append(buffer, n);
    }
}

// One entry of files2 after parsing. An entry with neither symlink nor nested set describes a
// regular file, whose content is compared with one of the two hashes.
struct SealEntry
{
    QByteArray sha1;
    QByteArray sha256;
    std::optional<QString> symlink;
    bool optional = false;
    bool nested = false;
};

SealEntry sealEntry(const PropertyListValue &value, const QString &path)
{
    SealEntry entry;
    // An entry may be bare data instead of a dictionary, in which case the data is taken as the
    // SHA-1 hash and no other attribute applies.
    if (std::optional<QByteArray> data = value.data()) {
        entry.sha1 = *data;
        return entry;
    }
    if (value.type() != PropertyListValue::Type::dictionary)
        fault(SignatureProblem::malformed, QStringLiteral("resource seal: entry %1").arg(path));
    auto dataOf = [&](const char *key) {
        const std::optional<PropertyListValue> item = value.item(QLatin1String(key));
        return item ? item->data().value_or(QByteArray()) : QByteArray();
    };
    entry.sha1 = dataOf("hash");
    entry.sha256 = dataOf("hash2");
    // A symlink key whose value is not text gives an empty target instead of no target, so the
    // entry is still checked as a link and not as a file.
    if (const std::optional<PropertyListValue> link = value.item(QStringLiteral("symlink")))
        entry.symlink = link->text().value_or(QString());
    if (const std::optional<PropertyListValue> optional = value.item(QStringLiteral("optional")))
        entry.optional = optional->boolean().value_or(false);
    entry.nested = !dataOf("cdhash").isEmpty() || value.item(QStringLiteral("requirement")).has_value();
    // An ordinary file needs at least one hash of the right length, 20 bytes for hash or 32 for
    // hash2. Links and nested code are exempt because their content is not hashed here.
    if (!entry.symlink && !entry.nested && entry.sha1.size() != 20 && entry.sha256.size() != 32)
        fault(SignatureProblem::malformed, QStringLiteral("resource seal: entry %1 has no hash").arg(path));
    return entry;
}

// Compares one sealed path with the disk. The kinds are tried in a fixed order: link, nested code,
// then regular file, so an entry marked both symlink and nested is judged by its link target.
void checkSealedEntry(int contents, const QString &path, const SealEntry &entry, const std::stop_token &stop)
{
    const std::optional<QList<QByteArray>> parts = safeParts(path);
    if (!parts)
        fault(SignatureProblem::malformed, QStringLiteral("resource seal: path %1").arg(path));
    const Inside inside = lookInside(contents, *parts, path);
    if (!inside.status) {
        // Optional excuses only absence. If the item exists, it is checked like the others.
        if (entry.optional)
            return;
        fault(SignatureProblem::resourceMissing, path);
    }
    const mode_t mode = inside.status->st_mode;
    if (entry.symlink) {
        if (!S_ISLNK(mode))
            fault(SignatureProblem::resourceChanged, path);
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlinkat(inside.parent.get(), inside.name.constData(), target.data(), size_t(target.size()));
        // readlinkat adds no terminating zero, hence the cut to n bytes. A result that fills the
        // whole buffer may have been truncated, so it counts as changed.
        if (n < 0 || n == target.size() || QFile::decodeName(target.left(n)) != *entry.symlink)
            fault(SignatureProblem::resourceChanged, path);
        return;
    }
    if (entry.nested) {
        // Nested code carries its own signature; only its presence is sealed here.
        if (S_ISLNK(mode))
            fault(SignatureProblem::resourceChanged, path);
        return;
    }
    if (!S_ISREG(mode))
        fault(SignatureProblem::resourceChanged, path);
    const Descriptor fd = openRegular(inside, path);
    // A 32-byte SHA-256 is preferred whenever the entry has one, even if a SHA-1 is present as
    // well. Otherwise SHA-1 decides.
    const bool strong = entry.sha256.size() == 32;
    const QByteArray digest = digestOfFile(fd.get(), strong ? EVP_sha256() : EVP_sha1(), path, stop);
    if (digest != (strong ? entry.sha256 : entry.sha1))
        fault(SignatureProblem::resourceChanged, path);
}

// What findAdded needs to know before it may call a file added. checkSeal fills it completely
// before the walk starts.
struct SealScope
{
    std::set<QString> sealed;
    QStringList nested;
    std::vector<QRegularExpression> omitted;
    QString executable;

    // Tells whether an unsealed path is acceptable. findAdded passes folders with a trailing
    // slash, so a matching rule or prefix skips the whole subtree, while a folder called
    // "Info.plist" does not pass for the file of that name. This affects only the search for
    // extras; sealed entries have been checked by then.
    bool excluded(const QString &path) const
    {
        if (path == QLatin1String("Info.plist") || path == QLatin1String("PkgInfo") || path == QLatin1String("CodeResources")
            || path == QLatin1String("MacOS/") + executable
            || path.startsWith(QLatin1String("_CodeSignature/")))
            return true;
        for (const QString &item : nested) {
            // The added slash stops a nested item "Frameworks/A" from also covering
            // "Frameworks/AB".
            if (path.startsWith(item + u'/'))
                return true;
        }
        return std::any_of(omitted.begin(), omitted.end(), [&](const QRegularExpression &rule) { return rule.match(path).hasMatch(); });
    }
};

// Every file and link below folder (relative to the Contents folder as prefix) that the seal does not list.
std::vector<QByteArray> namesIn(int folder, const QString &prefix, qint64 &examined)
{
    // Not a user path: a second descriptor of the folder already open.
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        throw fileErrorForErrno(errno, prefix);
    // From here closedir closes the copy too. If fdopendir fails there is no stream to do that,
    // which is why the branch below closes the descriptor itself.
    const std::unique_ptr<DIR, int (*)(DIR *)> directory(::fdopendir(copy), &::closedir);
    if (!directory) {
        ::close(copy);
        throw fileErrorForErrno(errno, prefix);
    }
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(directory.get())) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // Counts the names gathered here on top of those already examined, so one huge folder is
        // stopped while it is being listed, before its names fill memory.
        if (qint64(names.size()) + examined >= sealEntryLimit)
            throw PreviewLimitError();
        names.push_back(name);
    }
    // Directory order is arbitrary; sorting makes the walk, and so the first added file reported,
    // the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// Walks the bundle depth first and faults at the first item that is neither sealed nor excluded.
// prefix is empty for the Contents folder and ends with a slash below it. The Contents folder has
// depth 0, so folders down to depth 128 are visited and deeper ones exceed the limit.
void findAdded(int folder, const QString &prefix, const SealScope &scope, qint64 &examined, int depth, const std::stop_token &stop)
{
    if (depth > folderDepthLimit)
        throw PreviewLimitError();
    // The listing is complete and its stream closed before any recursion, so each level keeps just
    // its own folder descriptor open.
    const std::vector<QByteArray> names = namesIn(folder, prefix, examined);
    for (const QByteArray &name : names) {
        throwIfCancelled(stop);
        if (++examined > sealEntryLimit)
            throw PreviewLimitError();
        const QString path = prefix + QFile::decodeName(name);
        struct stat status {};
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            throw fileErrorForErrno(errno, path);
        // Only real folders are entered. A link to a folder fails this test and falls to the
        // branch below, where it has to be sealed or excluded like a file. Empty folders are never
        // reported.
        if (S_ISDIR(status.st_mode)) {
            // By now a sealed path that is a folder can only be nested code, since
            // checkSealedEntry refuses folders for the other kinds. Its contents are therefore not
            // searched.
            if (scope.sealed.count(path) || scope.excluded(path + u'/'))
                continue;
            const platform::OpenedUserFile opened
                = platform::openUserFileAt(folder, name, path, platform::UserFileKind::folder, platform::LastLink::refuse);
            const Descriptor child(opened.fd);
            if (child.get() < 0)
                throw fileErrorForErrno(opened.refusal.isEmpty() ? opened.error : ENOTDIR, path);
            findAdded(child.get(), path + u'/', scope, examined, depth + 1, stop);
        } else if (!scope.sealed.count(path) && !scope.excluded(path)) {
            fault(SignatureProblem::resourceAdded, path);
        }
    }
}

void checkSeal(int contents, const QByteArray &bytes, const QString &executable, const std::stop_token &stop)
{
    std::optional<PropertyListValue> seal;
    // Parsing errors are converted so that a broken seal gives an invalid signature in the report,
    // not an exception from signing.
    try {
        seal = bundlePropertyList(bytes);
    } catch (const PropertyListError &) {
        fault(SignatureProblem::malformed, QStringLiteral("resource seal: no property list"));
    } catch (const InspectionError &) {
        fault(SignatureProblem::malformed, QStringLiteral("resource seal: no dictionary"));
    }
    const std::optional<PropertyListValue> files = seal->item(QStringLiteral("files2"));
    if (!files || files->type() != PropertyListValue::Type::dictionary)
        fault(SignatureProblem::malformed, QStringLiteral("resource seal: no files2"));
    SealScope scope;
    scope.executable = executable;
    if (const std::optional<PropertyListValue> rules = seal->item(QStringLiteral("rules2"))) {
        for (const QString &pattern : rules->keys()) {
            const std::optional<PropertyListValue> rule = rules->item(pattern);
            const std::optional<PropertyListValue> omit = rule ? rule->item(QStringLiteral("omit")) : std::nullopt;
            // Rules beyond the limit and patterns that do not compile are skipped. That errs on
            // the strict side: with fewer omit rules, more unsealed files count as added.
            if (!omit || omit->boolean() != true || int(scope.omitted.size()) >= omitRuleLimit)
                continue;
            QRegularExpression expression(pattern);
            if (expression.isValid())
                scope.omitted.push_back(std::move(expression));
        }
    }
    // All entries must be in the scope before findAdded runs, because it takes a path absent from
    // the set for an added file.
    for (const QString &path : files->keys()) {
        throwIfCancelled(stop);
        const SealEntry entry = sealEntry(*files->item(path), path);
        checkSealedEntry(contents, path, entry, stop);
        scope.sealed.insert(path);
        if (entry.nested)
            scope.nested.append(path);
    }
    qint64 examined = 0;
    findAdded(contents, QString(), scope, examined, 0, stop);
}

struct X509Free
{
    void operator()(X509 *certificate) const { X509_free(certificate); }
};

// The name shown for a certificate: its common name, or its organization if there is no usable
// common name. Empty when neither can be read, and checkCms then leaves the certificate out of the
// list.
QString authorityOf(X509 *certificate)
{
    X509_NAME *subject = X509_get_subject_name(certificate);
    for (const int nid : { NID_commonName, NID_organizationName }) {
        const int index = X509_NAME_get_index_by_NID(subject, nid, -1);
        if (index < 0)
            continue;
        unsigned char *utf8 = nullptr;
        const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
        if (length < 0)
            continue;
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(utf8), length);
        // ASN1_STRING_to_UTF8 allocates this buffer and the caller must free it; QString has made
        // its own copy.
        OPENSSL_free(utf8);
        return text;
    }
    return {};
}

// Verifies a detached CMS signature over the primary code directory and the
// chain of the certificates it carries, leaf first. The names are reported
// also when a check fails.
void checkCms(QByteArrayView der, QByteArrayView directory, QStringList &authorities)
{
    // Releases everything on each way out, including a throw from fault. The two stacks differ:
    // certificates holds its own references, so its elements are freed with it, while the signers
    // belong to cms and only the stack itself is freed. The error queue is cleared so that
    // failures here do not show up in later OpenSSL calls on this thread.
    struct Cleanup
    {
        ~Cleanup()
        {
            CMS_ContentInfo_free(cms);
            BIO_free(data);
            sk_X509_pop_free(certificates, X509_free);
            sk_X509_free(signers);
            ERR_clear_error();
        }
        CMS_ContentInfo *cms = nullptr;
        BIO *data = nullptr;
        STACK_OF(X509) *certificates = nullptr;
        STACK_OF(X509) *signers = nullptr;
    } held;
    const auto *p = reinterpret_cast<const unsigned char *>(der.data());
    held.cms = d2i_CMS_ContentInfo(nullptr, &p, long(der.size()));
    if (!held.cms)
        fault(SignatureProblem::cmsFailure, QStringLiteral("the CMS signature cannot be read"));
    held.certificates = CMS_get1_certs(held.cms);
    held.data = BIO_new_mem_buf(directory.data(), int(directory.size()));
    if (!held.data)
        throw std::bad_alloc();
    // OpenSSL checks here the signature over the directory bytes but not the signer's certificate;
    // the loop at the end checks the links of the chain instead. CMS_BINARY keeps the data from
    // being altered by text canonicalization.
    const bool verified = CMS_verify(held.cms, nullptr, nullptr, held.data, nullptr, CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY | CMS_DETACHED) == 1;
    X509 *leaf = nullptr;
    if (verified) {
        held.signers = CMS_get0_signers(held.cms);
        leaf = held.signers && sk_X509_num(held.signers) > 0 ? sk_X509_value(held.signers, 0) : nullptr;
    } else if (held.certificates && sk_X509_num(held.certificates) > 0) {
        // Without a verified signer, the first carried certificate serves as the start, just so
        // that names can be reported.
        leaf = sk_X509_value(held.certificates, 0);
    }
    std::vector<X509 *> chain;
    // Follows issuer names from the leaf through the carried certificates. It ends at a
    // self-issued certificate, when no carried one matches, or at 16 certificates. Skipping those
    // already in the chain prevents a circle when two certificates name each other as issuer.
    for (X509 *current = leaf; current && int(chain.size()) < chainLimit;) {
        chain.push_back(current);
        if (X509_NAME_cmp(X509_get_subject_name(current), X509_get_issuer_name(current)) == 0)
            break;
        X509 *next = nullptr;
        for (int i = 0; held.certificates && i < sk_X509_num(held.certificates); ++i) {
            X509 *candidate = sk_X509_value(held.certificates, i);
            if (std::find(chain.begin(), chain.end(), candidate) == chain.end()
                && X509_NAME_cmp(X509_get_subject_name(candidate), X509_get_issuer_name(current)) == 0) {
                next = candidate;
                break;
            }
        }
        current = next;
    }
    // Names go into the list before the checks below can throw, which is what keeps them in a
    // failed report.
    for (X509 *certificate : chain) {
        const QString name = authorityOf(certificate);
        if (!name.isEmpty())
            authorities.append(name);
    }
    if (!verified)
        fault(SignatureProblem::cmsFailure, QStringLiteral("the CMS signature does not verify over the code directory"));
    // The chain was built by name alone, so each link is now tested with the next certificate's
    // key. A chain of three needs two tests, and a chain of one needs none.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        EVP_PKEY *issuer = X509_get0_pubkey(chain[i + 1]);
        if (!issuer || X509_verify(chain[i], issuer) != 1)
            fault(SignatureProblem::cmsFailure, QStringLiteral("certificate %1 is not signed by certificate %2").arg(i + 1).arg(i + 2));
    }
}

struct SliceSignature
{
    MachOSlice slice;
    SignatureBlobs blobs;
};

// The special slots of a directory against what the bundle holds; a blob
// that has a slot in the directory but no hash there is not bound.
void checkSlots(const CodeDirectory &directory, int slice, const std::optional<QByteArray> &info, const std::optional<QByteArray> &seal,
    const SignatureBlobs &blobs)
{
    const EVP_MD *md = digestOfType(directory.hashType);
    const struct
    {
        // mustBeBound marks blobs that come from the signature itself: without a hash in the
        // directory nothing ties them to it, so their presence alone is a mismatch. Info.plist and
        // the seal may be unbound.
        quint32 slot;
        const std::optional<QByteArray> &content;
        const char *name;
        bool mustBeBound;
    } slots[] = {
        { 1, info, "Info.plist", false },
        { 2, blobs.requirements, "requirements", true },
        { 3, seal, "_CodeSignature/CodeResources", false },
        { 5, blobs.entitlements, "entitlements", true },
        { 7, blobs.derEntitlements, "DER entitlements", true },
    };
    for (const auto &row : slots) {
        const std::optional<QByteArrayView> stored = directory.specialHash(row.slot);
        const QString detail = QStringLiteral("slice %1, %2").arg(slice).arg(QLatin1String(row.name));
        if (!stored) {
            if (row.content && row.mustBeBound)
                fault(SignatureProblem::slotMismatch, detail);
            continue;
        }
        // A hash whose content is absent is a mismatch as well. verify depends on this: once the
        // slots have passed, a seal bound by some directory is known to exist.
        if (!row.content || digestOf(md, *row.content).left(stored->size()) != *stored)
            fault(SignatureProblem::slotMismatch, detail);
    }
}

// Carries the inputs of one inspection and the report being filled. All members are references to
// locals of signing, so a Check must not outlive that call. read has to run first, as verify works
// on its result.
struct Check
{
    BundleInspector::Signing &report;
    const BoundedFile &executable;
    const QString &executableName;
    const QString &contentsPath;
    const QByteArray &info;
    const std::stop_token &stop;

    // Reads every slice's signature; nothing when no slice has one.
    std::vector<SliceSignature> read()
    {
        const std::optional<std::vector<MachOSlice>> slices = machOSlices(executable.readAt(0, machOHeadLength), executable.size());
        if (!slices)
            return {};
        std::vector<SliceSignature> signatures;
        int unsignedSlice = -1;
        for (size_t i = 0; i < slices->size(); ++i) {
            const MachOSlice &slice = (*slices)[i];
            // Two reads are needed because the length of the load commands is known only from the
            // header. The first asks for 32 bytes, or fewer for a smaller slice.
            const QByteArray header = executable.readAt(slice.offset, std::min<qint64>(32, slice.size));
            const QByteArray commands = executable.readAt(slice.offset, machOCommandsLength(header, slice.size));
            const std::optional<SignatureLocation> location = codeSignatureLocation(commands, slice.size);
            if (!location) {
                unsignedSlice = int(i);
                continue;
            }
            if (location->size > signatureLimit)
                throw PreviewLimitError();
            const QByteArray blob = executable.readAt(slice.offset + location->offset, location->size);
            if (blob.size() != qsizetype(location->size))
                fault(SignatureProblem::malformed, QStringLiteral("slice %1: the signature is cut short").arg(i));
            SliceSignature signature { slice, parseSignatureBlobs(blob) };
            for (const CodeDirectory &directory : signature.blobs.directories) {
                // The signature holds the hashes of the code, so it cannot lie inside the range
                // they cover. A code limit equal to the signature's offset is the largest
                // accepted.
                if (directory.codeLimit > location->offset)
                    fault(SignatureProblem::malformed, QStringLiteral("slice %1: the code limit covers the signature").arg(i));
            }
            signatures.push_back(std::move(signature));
            // Done at once rather than after the loop, so that the facts are in the report even if
            // a later slice faults.
            if (signatures.size() == 1)
                takeFacts(signatures.front());
        }
        // Decided after the loop, since an executable without any signature is merely unsigned,
        // while a mix of signed and unsigned slices is a fault. If several slices lack one, the
        // last is named.
        if (!signatures.empty() && unsignedSlice >= 0)
            fault(SignatureProblem::unsignedCode, QStringLiteral("slice %1").arg(unsignedSlice));
        return signatures;
    }

    // Team, entitlements and capabilities of the first signed slice.
    void takeFacts(const SliceSignature &signature)
    {
        // The first directory counts as the primary one; verify uses the same one for the CMS
        // signature and the ad hoc flag.
        const CodeDirectory &primary = signature.blobs.directories.front();
        report.team = primary.team;
        std::optional<PropertyListValue> entitlements;
        if (signature.blobs.entitlements) {
            try {
                entitlements = PropertyListValue::fromXml(entitlementsXml(*signature.blobs.entitlements));
            } catch (const PropertyListError &) {
                fault(SignatureProblem::malformed, QStringLiteral("the entitlements are no property list"));
            }
            if (entitlements->type() != PropertyListValue::Type::dictionary)
                fault(SignatureProblem::malformed, QStringLiteral("the entitlements are no dictionary"));
            // An empty dictionary leaves report.entitlements unset, though it is still passed on
            // to the capabilities below.
            if (entitlements->count() > 0) {
                entitlements->checkXmlBudget();
                report.entitlements = QString::fromUtf8(entitlements->toXml());
            }
        }
        // Stands in for missing entitlements, so that capabilities still gets a dictionary and can
        // judge by the runtime flag.
        const PropertyListValue none = PropertyListValue::fromXml("<plist version=\"1.0\"><dict/></plist>");
        report.capabilities = BundleInspector::capabilities(entitlements ? *entitlements : none, (primary.flags & flagRuntime) != 0);
    }

    Signature verify(const std::vector<SliceSignature> &signatures)
    {
        // One descriptor serves both the reading of the seal and the check of the resources, so
        // both see the same folder even if the path is replaced meanwhile.
        const Descriptor contents(UserFile(contentsPath, UserFile::Kind::folder).release());
        // The seal is read only when a directory binds it.
        bool sealed = false;
        for (const SliceSignature &signature : signatures) {
            for (const CodeDirectory &directory : signature.blobs.directories)
                sealed = sealed || directory.specialHash(3).has_value();
        }
        const std::optional<QByteArray> seal
            = sealed ? readInside(contents.get(), QStringLiteral("_CodeSignature/CodeResources"), sealLimit) : std::nullopt;
        bool allCms = true;
        for (size_t i = 0; i < signatures.size(); ++i) {
            const SliceSignature &signature = signatures[i];
            for (const CodeDirectory &directory : signature.blobs.directories)
                checkSlots(directory, int(i), info, seal, signature.blobs);
            checkPages(executable, signature.slice, int(i), signature.blobs.directories, stop);
            const CodeDirectory &primary = signature.blobs.directories.front();
            if (!signature.blobs.cms.isEmpty()) {
                QStringList authorities;
                // Each slice's CMS signature is checked in full, but only the names from the first
                // slice reach the report; the others go to a list that is dropped.
                checkCms(signature.blobs.cms, primary.bytes, i == 0 ? report.authorities : authorities);
            } else if (primary.flags & flagAdHoc) {
                allCms = false;
            } else {
                fault(SignatureProblem::unsignedCode, QStringLiteral("slice %1: the code directory has no signature").arg(i));
            }
        }
        // Must stay after the loop: checkSlots has faulted by now if the bound seal was absent or
        // different, which makes the dereference valid and the seal's content the one the
        // directories name.
        if (sealed)
            checkSeal(contents.get(), *seal, executableName, stop);
        // A single ad hoc slice makes the whole result ad hoc, even if the other slices have
        // verified CMS signatures.
        return allCms ? Signature::signed_ : Signature::adHoc;
    }
};

// Strips trailing slashes so that "/Applications/X.app//" becomes "/Applications/X.app", while a
// lone "/" is kept.
QString bundlePath(const QUrl &bundle)
{
    QString path = bundle.toLocalFile();
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

namespace BundleInspector {

Signing signing(const QUrl &bundle, const std::stop_token &stop)
{
    throwIfCancelled(stop);
    const QString contents = bundlePath(bundle) + QStringLiteral("/Contents");
    // Read once and used twice, for the executable's name here and for the hash of slot 1 in
    // checkSlots, so both refer to the same bytes.
    const QByteArray info = readBoundedFile(contents + QStringLiteral("/Info.plist"), plistLimit);
    const ApplicationFacts facts = applicationFacts(info, QString());
    const QString name = facts.executable.value_or(QString());
    const QString executablePath = contents + QStringLiteral("/MacOS/") + name;
    // The name comes from the bundle itself. It must be a single path part, or the path built from
    // it could point outside the MacOS folder.
    if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)) || name == QLatin1String(".") || name == QLatin1String(".."))
        throw FileError(FileErrorCode::fileReadNoSuchFile, executablePath);
    const BoundedFile executable(executablePath);

    Signing report;
    Check check { report, executable, name, contents, info, stop };
    try {
        const std::vector<SliceSignature> signatures = check.read();
        // An executable that is no Mach-O file, or has no signed slice, gives a default report and
        // not an invalid one.
        if (signatures.empty())
            return Signing {};
        report.signature = check.verify(signatures);
    } catch (const SignatureFault &failure) {
        // Only the verdict is set here; team, entitlements, capabilities and authorities gathered
        // before the fault stay in the report.
        report.signature = Signature::invalid;
        report.problem = failure.problem;
        report.issue = localizedMessage(signatureProblemKey(failure.problem), failure.detail);
    }
    return report;
}

} // namespace BundleInspector

} // namespace tolvane
