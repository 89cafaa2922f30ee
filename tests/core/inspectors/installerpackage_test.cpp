/*
 * Builds installer packages on the fly, both flat xar archives and folder bundles, and checks the
 * packages, signature state, payload names and errors that BundleInspector::installer reports.
 * bsdtar makes the ordinary archives, while writeXar assembles by hand those that need a
 * signature, odd sizes or damage at a known byte. The readers underneath, for XML, cpio, pbzx, xz,
 * zlib and the xar table, are also called directly with broken or finely split input. errorKey
 * turns a thrown error into a string, so success and failure can be compared alike. The tests need
 * bsdtar, openssl and xz in /usr/bin.
 */
#include "core/inspectors/installerpackage.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/xararchive.h"
#include "tests/support/testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <zlib.h>

#include <sys/stat.h>

using namespace tolvane;
using BundleInspector::Package;
using BundleInspector::Signature;

namespace {

// Only a TolvaneError becomes a key; any other exception passes through and fails the test. A body
// that doesn't throw gives "(none)", which then shows up as a mismatch against the expected key.
QString errorKey(const std::function<void()> &body)
{
    try {
        body();
    } catch (const TolvaneError &error) {
        return error.key();
    }
    return QStringLiteral("(none)");
}

// Returns the tool's standard output. Failures are recorded with EXPECT, so the caller goes on
// with whatever was printed and the test fails all the same.
QByteArray run(const QString &program, const QStringList &arguments, const QString &folder = {}, const QByteArray &input = {})
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    // A filter such as xz reads until end of file, so without this it would wait until the 30 s
    // run out. Input still buffered is written first.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// A gzip-compressed odc cpio archive of the tree at folder, as payloads are.
QByteArray payloadOf(const QString &folder, const QString &format = QStringLiteral("odc"))
{
    // Archiving "." from inside the folder makes the names start with "./", and "-" sends the
    // archive to standard output, where run collects it.
    return run(QStringLiteral("/usr/bin/bsdtar"), { QStringLiteral("-czf"), QStringLiteral("-"), QStringLiteral("--format"), format, QStringLiteral(".") }, folder);
}

QUrl bsdtarXar(const QString &tree)
{
    // The package goes into a folder of its own, since inside the tree it would be archived into
    // itself.
    const QString out = test::makeTempDir() + QStringLiteral("/package.pkg");
    run(QStringLiteral("/usr/bin/bsdtar"), { QStringLiteral("-cf"), out, QStringLiteral("--format"), QStringLiteral("xar"), QStringLiteral(".") }, tree);
    return QUrl::fromLocalFile(out);
}

// The size stands on the nested payload element and counts KiB, so 10 becomes 10240 bytes in the
// expected package.
const char *packageInfo = R"(<?xml version="1.0" encoding="utf-8"?>
<pkg-info identifier="com.example.tool" version="1.2" install-location="/usr/local">
  <payload installKBytes="10" numberOfFiles="3"/>
</pkg-info>
)";

// Three pkg-ref elements name two ids. The two for com.example.a merge into one package with
// version and size, which is why tests that read this text expect two packages.
const char *distribution = R"(<?xml version="1.0" encoding="utf-8"?>
<installer-gui-script minSpecVersion="1">
  <pkg-ref id="com.example.a"/>
  <pkg-ref id="com.example.a" version="2.0" installKBytes="1024">#a.pkg</pkg-ref>
  <pkg-ref id="com.example.b" version="1"/>
</installer-gui-script>
)";

// Writes a flat package by hand: the members given (stored plainly), a SHA-1
// checksum of the table and, when key is given, an RSA signature with certificates.
struct XarMember
{
    QString name;
    QByteArray data;
    // Any type other than "file" gets a table entry without a data element, and its data is left
    // out of the archive.
    QString type = QStringLiteral("file");
    // Only a label in the table: the data is written as given, so naming another encoding doesn't
    // compress it.
    QString encoding = QStringLiteral("application/octet-stream");
};

// Lays out a 28-byte header, the compressed table and the heap. Heap offsets count from the end of
// the table: the checksum takes bytes 0 to 19, the signature starts at 20 and the members follow.
// With a 2048-bit key the signature is 256 bytes long, so the first member lies at 276. The
// offsets written into the table must match the order in which the parts are joined at the end.
QByteArray writeXar(const std::vector<XarMember> &members, EVP_PKEY *key = nullptr, const std::vector<QByteArray> &certificates = {}, bool corruptSignature = false)
{
    // The signature covers a checksum of the table, yet the table has to state the signature's
    // size. The size is therefore taken from the key before anything is signed.
    const int signatureSize = key ? EVP_PKEY_get_size(key) : 0;
    QByteArray toc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xar>\n<toc>\n<checksum style=\"sha1\"><offset>0</offset><size>20</size></checksum>\n";
    if (key) {
        toc += "<signature style=\"RSA\"><offset>20</offset><size>" + QByteArray::number(signatureSize)
            + "</size><KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><X509Data>";
        // The order given is the order written. Callers put the certificate meant to match the
        // signing key first and its issuers after it.
        for (const QByteArray &der : certificates)
            toc += "<X509Certificate>" + der.toBase64() + "</X509Certificate>";
        toc += "</X509Data></KeyInfo></signature>\n";
    }
    QByteArray heapData;
    quint64 offset = 20 + quint64(signatureSize);
    int id = 1;
    for (const XarMember &m : members) {
        // Names go into the XML unescaped, so a member name must not contain characters such as &
        // or <.
        toc += "<file id=\"" + QByteArray::number(id++) + "\"><name>" + m.name.toUtf8() + "</name><type>" + m.type.toUtf8() + "</type>";
        if (m.type == QLatin1String("file")) {
            toc += "<data><offset>" + QByteArray::number(offset) + "</offset><length>" + QByteArray::number(m.data.size()) + "</length><size>"
                + QByteArray::number(m.data.size()) + "</size><encoding style=\"" + m.encoding.toUtf8() + "\"/></data>";
            // The data and the offset grow together, so the next member's offset is the place
            // where its bytes will land.
            heapData += m.data;
            offset += quint64(m.data.size());
        }
        toc += "</file>\n";
    }
    toc += "</toc>\n</xar>\n";
    // compressBound gives the largest size the result can have. compress2 then stores the real
    // size in length, and the buffer is cut to it.
    uLongf length = compressBound(uLong(toc.size()));
    QByteArray compressed(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef *>(compressed.data()), &length, reinterpret_cast<const Bytef *>(toc.constData()), uLong(toc.size()), 9);
    compressed.truncate(qsizetype(length));
    // Taken over the compressed bytes, not over the XML, so it has to wait until compression is
    // done.
    const QByteArray checksum = QCryptographicHash::hash(compressed, QCryptographicHash::Sha1);
    QByteArray signature;
    if (key) {
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new(key, nullptr);
        EVP_PKEY_sign_init(context);
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
        // EVP_PKEY_sign doesn't hash its input. The 20-byte checksum goes in as a finished digest,
        // and naming SHA-1 here adds the matching prefix to the padded block.
        EVP_PKEY_CTX_set_signature_md(context, EVP_sha1());
        size_t size = size_t(signatureSize);
        signature.resize(signatureSize);
        EVP_PKEY_sign(context, reinterpret_cast<unsigned char *>(signature.data()), &size, reinterpret_cast<const unsigned char *>(checksum.constData()),
            size_t(checksum.size()));
        EVP_PKEY_CTX_free(context);
        // Flipping one bit after signing leaves every size and offset right, so the verification
        // itself has to notice the change.
        if (corruptSignature)
            signature[5] = char(signature[5] ^ 1);
    }
    // The numbers in the header are big-endian. The compressed length of the table is at byte 8
    // and its inflated length at byte 16; the tests below read and patch these two places
    // directly.
    QByteArray header(28, '\0');
    header.replace(0, 4, "xar!");
    qToBigEndian<quint16>(28, header.data() + 4);
    qToBigEndian<quint16>(1, header.data() + 6);
    qToBigEndian<quint64>(quint64(compressed.size()), header.data() + 8);
    qToBigEndian<quint64>(quint64(toc.size()), header.data() + 16);
    qToBigEndian<quint32>(1, header.data() + 24);
    return header + compressed + checksum + signature + heapData;
}

// The paths are kept beside the certificate bytes because openssl needs the issuer's files again
// when it signs another certificate.
struct TestKey
{
    QString keyPath;
    QString certPath;
    QByteArray der;
};

// A key with a certificate: self-signed, or issued by issuer.
TestKey makeKey(const QString &folder, const QString &name, const TestKey *issuer = nullptr)
{
    // The name becomes the certificate's common name, which the signature test later looks for in
    // the trust report.
    TestKey key { folder + u'/' + name + QStringLiteral(".key"), folder + u'/' + name + QStringLiteral(".pem"), {} };
    run(QStringLiteral("/usr/bin/openssl"), { QStringLiteral("genrsa"), QStringLiteral("-out"), key.keyPath, QStringLiteral("2048") });
    if (!issuer) {
        run(QStringLiteral("/usr/bin/openssl"), { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-new"), QStringLiteral("-key"), key.keyPath,
                                                    QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-days"), QStringLiteral("2"),
                                                    QStringLiteral("-out"), key.certPath });
    } else {
        // An issued certificate takes two steps: a request made with the new key, then a
        // certificate signed with the issuer's key. The issuer's files must already exist, so a
        // root is made before its leaf.
        const QString request = folder + u'/' + name + QStringLiteral(".csr");
        run(QStringLiteral("/usr/bin/openssl"), { QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-key"), key.keyPath, QStringLiteral("-subj"),
                                                    QStringLiteral("/CN=") + name, QStringLiteral("-out"), request });
        run(QStringLiteral("/usr/bin/openssl"), { QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request, QStringLiteral("-CA"),
                                                    issuer->certPath, QStringLiteral("-CAkey"), issuer->keyPath, QStringLiteral("-CAcreateserial"),
                                                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-out"), key.certPath });
    }
    // openssl writes PEM by default, but writeXar embeds the binary DER form as Base64, so the
    // certificate is converted here.
    key.der = run(QStringLiteral("/usr/bin/openssl"), { QStringLiteral("x509"), QStringLiteral("-in"), key.certPath, QStringLiteral("-outform"), QStringLiteral("DER") });
    return key;
}

// The caller owns the key and releases it with EVP_PKEY_free. A file that holds no readable
// private key gives null.
EVP_PKEY *loadKey(const QString &path)
{
    FILE *file = fopen(QFile::encodeName(path).constData(), "r");
    EVP_PKEY *key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    fclose(file);
    return key;
}

} // namespace

TEST(InstallerXml, PackagesFromElements)
{
    // Sizes belong to the package read before them. In "payload clears" a payload without a size
    // removes the 4 KiB given on pkg-info, and in "payload first" there is no package yet, so
    // nothing is reported. Two references without an id count as the same package and merge.
    const struct {
        const char *name;
        const char *xml;
        std::vector<Package> packages;
    } cases[] = {
        { "merge by id", distribution,
            { { QStringLiteral("com.example.a"), QStringLiteral("2.0"), std::nullopt, 1048576 }, { QStringLiteral("com.example.b"), QStringLiteral("1"), std::nullopt, std::nullopt } } },
        { "payload size", packageInfo, { { QStringLiteral("com.example.tool"), QStringLiteral("1.2"), QStringLiteral("/usr/local"), 10240 } } },
        { "payload clears", "<pkg-info identifier=\"x\" installKBytes=\"4\"><payload/></pkg-info>", { { QStringLiteral("x"), std::nullopt, std::nullopt, std::nullopt } } },
        { "payload first", "<r><payload installKBytes=\"4\"/></r>", {} },
        { "no ids merge", "<r><pkg-ref version=\"1\"/><pkg-ref install-location=\"/A\"/></r>", { { std::nullopt, QStringLiteral("1"), QStringLiteral("/A"), std::nullopt } } },
        { "namespace ignored", "<r><a:pkg-ref xmlns:a=\"u\" id=\"q\"/></r>", { { QStringLiteral("q"), std::nullopt, std::nullopt, std::nullopt } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(packagesFromXml(QByteArray(c.xml)), c.packages);
    }
    // An unclosed element, an undefined entity, an entity that points at a file and empty input
    // all give the same key. The third must fail and not put the file's contents into the id.
    for (const char *bad : { "<r>", "<r><pkg-ref id=\"&foo;\"/></r>", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r><pkg-ref id=\"&e;\"/></r>", "" }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorKey([bad] { packagesFromXml(QByteArray(bad)); }), QStringLiteral("bundle.invalid_xml"));
    }
}

TEST(InstallerXml, InstallKBytes)
{
    // The whole text must be digits with at most a plus sign in front. The upper edge comes from
    // the multiplication by 1024: 9007199254740991 is 2^53 - 1 and gives 2^63 - 1024, which is the
    // largest qint64 minus 1023. One more would give 2^63, which no longer fits.
    const struct {
        const char *text;
        std::optional<qint64> bytes;
    } cases[] = {
        { "10", 10240 },
        { "+3", 3072 },
        { "0", 0 },
        { "-1", std::nullopt },
        { "1.5", std::nullopt },
        { "12a", std::nullopt },
        { " 1", std::nullopt },
        { "", std::nullopt },
        { "9007199254740992", std::nullopt },
        { "9007199254740991", std::numeric_limits<qint64>::max() - 1023 },
        { "99999999999999999999999", std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(installBytesOf(QString::fromLatin1(c.text)), c.bytes);
    }
}

TEST(InstallerCpio, NamesOfOdcAndNewcInAnyPieces)
{
    const QString tree = test::makeTempDir();
    test::writeFile(tree + QStringLiteral("/Applications/Tool.app/Contents/Info.plist"), QByteArray(3000, 'p'));
    // Five bytes is not a multiple of four, so newc pads this body with three more, while odc
    // doesn't pad. A reader that skipped the wrong amount would lose its place at the next header.
    test::writeFile(tree + QStringLiteral("/usr/local/bin/tool"), QByteArray(5, 't'));
    for (const QString &format : { QStringLiteral("odc"), QStringLiteral("newc") }) {
        const QByteArray cpio = run(QStringLiteral("/usr/bin/bsdtar"), { QStringLiteral("-cf"), QStringLiteral("-"), QStringLiteral("--format"), format, QStringLiteral(".") }, tree);
        // Pieces of one byte split every header, name and body, and the full size gives all of it
        // in one call. The reader has to carry its state from call to call and find the same names
        // each time.
        for (qsizetype piece : { qsizetype(1), qsizetype(7), qsizetype(4096), cpio.size() }) {
            SCOPED_TRACE(format.toStdString() + " " + std::to_string(piece));
            QStringList names;
            CpioNameReader reader([&names](const QByteArray &name) { names.append(QString::fromUtf8(name)); });
            for (qsizetype at = 0; at < cpio.size(); at += piece)
                reader.feed(QByteArrayView(cpio).sliced(at, std::min(piece, cpio.size() - at)));
            // Finding the names isn't enough; the reader must also have recognised the end of the
            // archive.
            EXPECT_TRUE(reader.finished());
            EXPECT_TRUE(names.contains(QStringLiteral("./usr/local/bin/tool")));
            EXPECT_TRUE(names.contains(QStringLiteral("./Applications/Tool.app/Contents/Info.plist")));
        }
    }
    CpioNameReader broken([](const QByteArray &) { });
    EXPECT_EQ(errorKey([&broken] { broken.feed(QByteArray(200, 'x')); }), QStringLiteral("archive.unreadable"));
    // An odc header is 76 bytes long: the magic and 70 octal digits. The length of the name takes
    // six digits from byte 59, and z is not an octal digit.
    QByteArray badSize = QByteArray("070707") + QByteArray(70, '0');
    badSize.replace(59, 6, "zzzzzz");
    CpioNameReader bad([](const QByteArray &) { });
    EXPECT_EQ(errorKey([&] { bad.feed(badSize); }), QStringLiteral("archive.unreadable"));
}

TEST(InstallerCpio, PbzxChunks)
{
    const QString tree = test::makeTempDir();
    test::writeFile(tree + QStringLiteral("/a/b"), QByteArray(10, 'b'));
    const QByteArray cpio = run(QStringLiteral("/usr/bin/bsdtar"), { QStringLiteral("-cf"), QStringLiteral("-"), QStringLiteral("--format"), QStringLiteral("odc"), QStringLiteral(".") }, tree);
    // The first half is compressed and the second stored as it is, so the decoder has to handle
    // both kinds of chunk in one stream and join them in order.
    const qsizetype half = cpio.size() / 2;
    const QByteArray xz = run(QStringLiteral("/usr/bin/xz"), { QStringLiteral("-c") }, {}, cpio.left(half));
    // A chunk has a 16-byte head whose second half holds the length of the data that follows,
    // big-endian.
    auto chunk = [](const QByteArray &data) {
        QByteArray head(16, '\0');
        qToBigEndian<quint64>(16777216, head.data());
        qToBigEndian<quint64>(quint64(data.size()), head.data() + 8);
        return head + data;
    };
    QByteArray pbzx("pbzx");
    pbzx += QByteArray(8, '\0');
    pbzx += chunk(xz) + chunk(cpio.mid(half));
    QByteArray out;
    PbzxDecoder decoder([&out](QByteArrayView bytes) { out.append(bytes); });
    // Steps of five bytes don't line up with the opening magic or the chunk heads, so these arrive
    // in parts and have to be collected first.
    for (qsizetype at = 0; at < pbzx.size(); at += 5)
        decoder.feed(QByteArrayView(pbzx).sliced(at, std::min<qsizetype>(5, pbzx.size() - at)));
    EXPECT_EQ(out, cpio);
    PbzxDecoder hostile([](QByteArrayView) { });
    // The chunk announces 2^64 - 1 bytes and ends there. The length alone must be refused, before
    // memory is reserved or more input awaited.
    QByteArray huge = QByteArray("pbzx") + QByteArray(8, '\0') + QByteArray(8, '\0') + QByteArray::fromHex("ffffffffffffffff");
    EXPECT_EQ(errorKey([&] { hostile.feed(huge); }), QStringLiteral("archive.unreadable"));
    // The literal is split because a hex escape takes every hex digit after it, and the 7 would
    // otherwise become part of it.
    EXPECT_EQ(errorKey([] { decodeXz(QByteArray("\xfd" "7zXZ garbage"), 100); }), QStringLiteral("archive.unreadable"));
}

TEST(InstallerFlat, BsdtarProductArchive)
{
    // The archive holds a Distribution naming com.example.a and b as well as two PackageInfo
    // files. The expected result lists only the PackageInfo entries, so these take precedence
    // where both exist.
    const QString tree = test::makeTempDir();
    test::writeFile(tree + QStringLiteral("/Distribution"), distribution);
    test::writeFile(tree + QStringLiteral("/tool.pkg/PackageInfo"), packageInfo);
    test::writeFile(tree + QStringLiteral("/other.pkg/PackageInfo"), packageInfo);
    const QString payloadTree = test::makeTempDir();
    test::writeFile(payloadTree + QStringLiteral("/usr/local/bin/tool"), "binary");
    test::writeFile(tree + QStringLiteral("/tool.pkg/Payload"), payloadOf(payloadTree));
    const BundleInspector::Installer result = BundleInspector::installer(bsdtarXar(tree), QUrl::fromLocalFile(QDir::tempPath()));
    const Package tool { QStringLiteral("com.example.tool"), QStringLiteral("1.2"), QStringLiteral("/usr/local"), 10240 };
    // Both PackageInfo files have the same id and still give two entries: merging by id happens
    // within one XML text, not across files.
    EXPECT_EQ(result.packages, (std::vector<Package> { tool, tool }));
    EXPECT_EQ(result.signature, Signature::unsigned_);
    EXPECT_TRUE(result.trustReport.contains(QStringLiteral("no signature"), Qt::CaseInsensitive));
    EXPECT_TRUE(result.trustReport.contains(QStringLiteral("not checked on Linux")));
    // The "./" in front of the archived names is gone and the entry for the top folder itself is
    // left out.
    EXPECT_EQ(result.payload, (QStringList { QStringLiteral("usr"), QStringLiteral("usr/local"), QStringLiteral("usr/local/bin"), QStringLiteral("usr/local/bin/tool") }));
    EXPECT_FALSE(result.payloadError);
}

TEST(InstallerFlat, DistributionOnlyAndNoMetadata)
{
    const QString tree = test::makeTempDir();
    test::writeFile(tree + QStringLiteral("/Distribution"), distribution);
    // Without any PackageInfo the packages come from the Distribution, and a package without a
    // payload gives an empty list, not an error.
    const BundleInspector::Installer result = BundleInspector::installer(bsdtarXar(tree), {});
    EXPECT_EQ(result.packages.size(), 2u);
    EXPECT_TRUE(result.payload.isEmpty());

    const QString empty = test::makeTempDir();
    // A readable archive that has neither kind of metadata is an error of its own, not an empty
    // result.
    test::writeFile(empty + QStringLiteral("/Resources/readme.txt"), "x");
    EXPECT_EQ(errorKey([&] { BundleInspector::installer(bsdtarXar(empty), {}); }), QStringLiteral("bundle.no_metadata"));
}

TEST(InstallerFlat, SignatureStates)
{
    // The root issues the leaf, while the stranger is self-signed and related to neither. Each
    // signed archive below uses the leaf's key; what varies is the list of certificates.
    const QString folder = test::makeTempDir();
    const TestKey root = makeKey(folder, QStringLiteral("Test Root"));
    const TestKey leaf = makeKey(folder, QStringLiteral("Test Leaf"), &root);
    const TestKey stranger = makeKey(folder, QStringLiteral("Stranger"));
    EVP_PKEY *leafKey = loadKey(leaf.keyPath);
    ASSERT_TRUE(leafKey);
    const std::vector<XarMember> members { { QStringLiteral("Distribution"), distribution } };
    QByteArray tamperedToc = writeXar(members, leafKey, { leaf.der, root.der });
    // Byte 20 after the 28-byte header lies inside the compressed table, so the change is made
    // after checksum and signature were computed.
    tamperedToc[28 + 20] = char(tamperedToc[28 + 20] ^ 0x55);
    const QByteArray unsignedOne = writeXar(members);
    QByteArray badChecksum = unsignedOne;
    // Byte 8 of the header holds the length of the compressed table. The checksum starts right
    // behind the table, at 28 plus that length, and one bit of it is flipped.
    const quint64 tocSize = qFromBigEndian<quint64>(badChecksum.constData() + 8);
    badChecksum[qsizetype(28 + tocSize)] = char(badChecksum[qsizetype(28 + tocSize)] ^ 1);
    // Sizes that name the whole archive are refused before anything is read.
    auto withToc = [&members, leafKey, &leaf](const QByteArray &from, const QByteArray &to) {
        // Takes a signed archive apart, edits the inflated table, compresses it again and sets
        // both lengths in the header to match. The text to replace must be exactly what writeXar
        // produced, or the table goes through unchanged.
        QByteArray bytes = writeXar(members, leafKey, { leaf.der });
        const quint64 tocSize = qFromBigEndian<quint64>(bytes.constData() + 8);
        QByteArray toc = inflateZlib(QByteArrayView(bytes).sliced(28, qsizetype(tocSize)), 1 << 20);
        toc.replace(from, to);
        uLongf length = compressBound(uLong(toc.size()));
        QByteArray compressed(qsizetype(length), '\0');
        compress2(reinterpret_cast<Bytef *>(compressed.data()), &length, reinterpret_cast<const Bytef *>(toc.constData()), uLong(toc.size()), 9);
        compressed.truncate(qsizetype(length));
        QByteArray header = bytes.left(28);
        qToBigEndian<quint64>(quint64(compressed.size()), header.data() + 8);
        qToBigEndian<quint64>(quint64(toc.size()), header.data() + 16);
        // The 70000 bytes of filler keep a claimed size of 69000 within the file, so running past
        // its end can't be the reason for the refusal.
        return header + compressed + bytes.mid(qsizetype(28 + tocSize)) + QByteArray(70000, 'z');
    };
    const QByteArray hugeSignature = withToc("<size>256</size>", "<size>69000</size>");
    const QByteArray hugeChecksum = withToc("<size>20</size>", "<size>69000</size>");
    // The first certificate must match the signing key, and each one after it must have issued the
    // one before. The leaf alone is enough for signed_, but the leaf followed by the stranger is
    // not. The root was made a moment ago by this test, so signed_ says nothing about who the
    // issuer is.
    const struct {
        const char *name;
        QByteArray bytes;
        Signature signature;
    } cases[] = {
        { "chain", writeXar(members, leafKey, { leaf.der, root.der }), Signature::signed_ },
        { "leaf only", writeXar(members, leafKey, { leaf.der }), Signature::signed_ },
        { "broken chain", writeXar(members, leafKey, { leaf.der, stranger.der }), Signature::invalid },
        { "wrong leaf", writeXar(members, leafKey, { root.der }), Signature::invalid },
        { "bad signature", writeXar(members, leafKey, { leaf.der, root.der }, true), Signature::invalid },
        { "no certificates", writeXar(members, leafKey, {}), Signature::invalid },
        { "unsigned", unsignedOne, Signature::unsigned_ },
        { "bad checksum", badChecksum, Signature::invalid },
        { "huge signature", hugeSignature, Signature::invalid },
        { "huge checksum", hugeChecksum, Signature::invalid },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = test::writeFile(test::makeTempDir() + QStringLiteral("/p.pkg"), c.bytes);
        const BundleInspector::Installer result = BundleInspector::installer(url, {});
        EXPECT_EQ(result.signature, c.signature) << result.trustReport.toStdString();
        // The packages are listed whatever the state of the signature, even when it is invalid.
        EXPECT_EQ(result.packages.size(), 2u);
    }
    const QUrl signedUrl = test::writeFile(test::makeTempDir() + QStringLiteral("/s.pkg"), writeXar(members, leafKey, { leaf.der, root.der }));
    const QString report = BundleInspector::installer(signedUrl, {}).trustReport;
    EXPECT_TRUE(report.contains(QStringLiteral("Test Leaf")));
    EXPECT_TRUE(report.contains(QStringLiteral("Test Root")));
    // The report shows SHA-256 fingerprints as upper-case hex pairs joined by colons, in the form
    // AB:CD.
    EXPECT_TRUE(report.contains(QString::fromLatin1(QCryptographicHash::hash(root.der, QCryptographicHash::Sha256).toHex(':').toUpper())));
    // A table changed after signing no longer inflates or matches: never signed.
    const QUrl tampered = test::writeFile(test::makeTempDir() + QStringLiteral("/t.pkg"), tamperedToc);
    // Depending on where the changed byte falls, the table may no longer inflate, which throws, or
    // it may inflate and fail the comparison. Both outcomes are accepted; only signed_ is not.
    try {
        EXPECT_NE(BundleInspector::installer(tampered, {}).signature, Signature::signed_);
    } catch (const InspectionError &) {
    }
    EVP_PKEY_free(leafKey);
}

TEST(InstallerFlat, HostileArchives)
{
    // Bytes 16 and 8 of the header are the inflated and the compressed length of the table. A
    // claim of 1 TiB in the first is refused as too large, and in the second as reaching past the
    // end of the file.
    QByteArray hugeToc = writeXar({ { QStringLiteral("Distribution"), distribution } });
    qToBigEndian<quint64>(1ULL << 40, hugeToc.data() + 16);
    QByteArray pastEnd = writeXar({ { QStringLiteral("Distribution"), distribution } });
    qToBigEndian<quint64>(1ULL << 40, pastEnd.data() + 8);
    QByteArray truncated = writeXar({ { QStringLiteral("Distribution"), distribution } });
    // The member's data is the last part of the archive, so cutting 50 bytes leaves header, table
    // and checksum whole and breaks only the Distribution.
    truncated.chop(50);
    // Each archive has one defect and each defect its own expected key. "huge xml" is one byte
    // over 8 MiB. "bzip2 member" holds plain XML and is refused for the encoding it declares, and
    // the link is refused for its type although its name is a valid one.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *key;
    } cases[] = {
        { "not xar", QByteArray("hello"), "archive.unreadable" },
        { "huge toc", hugeToc, "inspection.too_large" },
        { "toc past end", pastEnd, "archive.unreadable" },
        { "truncated member", truncated, "archive.unreadable" },
        { "escaping name", writeXar({ { QStringLiteral("../Distribution"), distribution } }), "archive.invalid_path" },
        { "link member", writeXar({ { QStringLiteral("PackageInfo"), {}, QStringLiteral("symlink") } }), "archive.invalid_path" },
        { "bad xml", writeXar({ { QStringLiteral("PackageInfo"), "<pkg-info" } }), "bundle.invalid_xml" },
        { "huge xml", writeXar({ { QStringLiteral("PackageInfo"), QByteArray(8388609, ' ') } }), "inspection.too_large" },
        { "bzip2 member", writeXar({ { QStringLiteral("PackageInfo"), packageInfo, QStringLiteral("file"), QStringLiteral("application/x-bzip2") } }),
            "archive.unsupported_method" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = test::writeFile(test::makeTempDir() + QStringLiteral("/h.pkg"), c.bytes);
        EXPECT_EQ(errorKey([&url] { BundleInspector::installer(url, {}); }), QString::fromLatin1(c.key));
    }
    // Deeply nested folders are refused instead of recursing.
    QByteArray deep = "<xar><toc>";
    for (int i = 0; i < 300; ++i)
        deep += "<file><name>d</name><type>directory</type>";
    for (int i = 0; i < 300; ++i)
        deep += "</file>";
    deep += "</toc></xar>";
    EXPECT_EQ(errorKey([&deep] { parseXarToc(deep); }), QStringLiteral("archive.unreadable"));
    // The entity is declared but never used, so the declaration is reason enough to refuse the
    // table.
    EXPECT_EQ(errorKey([] { parseXarToc("<!DOCTYPE x [<!ENTITY a \"b\">]><xar/>"); }), QStringLiteral("archive.unreadable"));
    // The input is no zlib stream, so it has to be reported as unreadable although it is also
    // longer than the limit of 10.
    EXPECT_EQ(errorKey([] { inflateZlib(QByteArray(1000, 'x'), 10); }), QStringLiteral("archive.unreadable"));
}

TEST(InstallerFlat, DamagedPayloadIsReportedNotThrown)
{
    // The payload starts with the gzip magic and goes on with garbage, so it is recognised as
    // compressed and fails only while being decoded.
    const QByteArray bytes = writeXar({ { QStringLiteral("PackageInfo"), packageInfo }, { QStringLiteral("Payload"), QByteArray("\x1f\x8b garbage garbage") } });
    const QUrl url = test::writeFile(test::makeTempDir() + QStringLiteral("/d.pkg"), bytes);
    const BundleInspector::Installer result = BundleInspector::installer(url, {});
    EXPECT_EQ(result.packages.size(), 1u);
    EXPECT_TRUE(result.payload.isEmpty());
    // The failure is kept in payloadError beside the packages, which stay usable.
    ASSERT_TRUE(result.payloadError);
    // The same damaged file is used again with a stop already requested. Cancellation has to reach
    // the caller as an exception and not be recorded as one more payload error.
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(BundleInspector::installer(url, {}, source.get_token()), CancellationError);
}

TEST(InstallerBundle, InfoPlistDistributionAndPayload)
{
    // An older package is a folder with its metadata under Contents. Identifier, version and
    // install location come from Info.plist, which gives no size here, and the payload is the same
    // gzip-compressed cpio as in flat packages.
    const QString package = test::makeTempDir() + QStringLiteral("/Old.pkg");
    test::writeFile(package + QStringLiteral("/Contents/Info.plist"),
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>com.example.old</string>"
        "<key>CFBundleShortVersionString</key><string>3.1</string><key>IFPkgFlagDefaultLocation</key><string>/</string></dict></plist>");
    const QString payloadTree = test::makeTempDir();
    test::writeFile(payloadTree + QStringLiteral("/Library/x"), "x");
    test::writeFile(package + QStringLiteral("/Contents/Archive.pax.gz"), payloadOf(payloadTree));
    BundleInspector::Installer result = BundleInspector::installer(QUrl::fromLocalFile(package), {});
    EXPECT_EQ(result.packages, (std::vector<Package> { { QStringLiteral("com.example.old"), QStringLiteral("3.1"), QStringLiteral("/"), std::nullopt } }));
    EXPECT_EQ(result.payload, (QStringList { QStringLiteral("Library"), QStringLiteral("Library/x") }));
    EXPECT_EQ(result.signature, Signature::unsigned_);

    // Once a distribution file exists, it replaces Info.plist as the source of packages. Two
    // entries show this, since adding com.example.old to them would make three.
    test::writeFile(package + QStringLiteral("/Contents/distribution.dist"), distribution);
    result = BundleInspector::installer(QUrl::fromLocalFile(package), {});
    EXPECT_EQ(result.packages.size(), 2u);

    const QString arrayRoot = test::makeTempDir() + QStringLiteral("/Array.pkg");
    // Well-formed XML whose root is an array and not a dictionary is still not a valid Info.plist.
    test::writeFile(arrayRoot + QStringLiteral("/Contents/Info.plist"), "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>");
    EXPECT_EQ(errorKey([&] { BundleInspector::installer(QUrl::fromLocalFile(arrayRoot), {}); }), QStringLiteral("bundle.invalid_plist"));

    const QString fifo = test::makeTempDir() + QStringLiteral("/Fifo.pkg");
    QDir().mkpath(fifo + QStringLiteral("/Contents"));
    // Opening a named pipe for reading blocks until someone writes to it. Nobody does here, so the
    // file's type has to be noticed or the inspection would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo + QStringLiteral("/Contents/Info.plist")).constData(), 0600), 0);
    EXPECT_THROW(BundleInspector::installer(QUrl::fromLocalFile(fifo), {}), FileError);
}

// Payload names that differ only in bytes that are not UTF-8 stay apart, each
// byte marked, beside the valid name that holds U+FFFD.
TEST(InstallerBundle, PayloadNamesThatAreNotUtf8StayApart)
{
    const QString package = test::makeTempDir() + QStringLiteral("/Names.pkg");
    test::writeFile(package + QStringLiteral("/Contents/Info.plist"),
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>com.example.names</string></dict></plist>");
    const QString payloadTree = test::makeTempDir();
    QDir().mkpath(payloadTree + QStringLiteral("/docs"));
    // The names are kept as bytes throughout, because a QString can't hold 0xFF or 0xFE as they
    // are. The bytes EF BF BD are the proper UTF-8 form of U+FFFD.
    const QByteArray docs = QFile::encodeName(payloadTree) + "/docs/";
    for (const QByteArray &name : { QByteArray("report\xff.txt"), QByteArray("report\xfe.txt"), QByteArray("report\xef\xbf\xbd.txt") })
        test::writeNativeFile(docs + name, name);
    test::writeFile(package + QStringLiteral("/Contents/Archive.pax.gz"), payloadOf(payloadTree));
    QStringList payload = BundleInspector::installer(QUrl::fromLocalFile(package), {}).payload;
    // bsdtar stores entries in the order the folder gives them, which isn't fixed, so the list is
    // sorted first. The backslash of a marked byte sorts before U+FFFD.
    payload.sort();
    EXPECT_EQ(payload, (QStringList { QStringLiteral("docs"), QStringLiteral("docs/report\\xFE.txt"), QStringLiteral("docs/report\\xFF.txt"),
                           QStringLiteral("docs/report\ufffd.txt") }));
}

TEST(InstallerBundle, HighlyCompressedPayloadIsReadToItsEnd)
{
    const QString package = test::makeTempDir() + QStringLiteral("/Zeros.pkg");
    test::writeFile(package + QStringLiteral("/Contents/Info.plist"), "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>");
    const QString payloadTree = test::makeTempDir();
    // Deflate shrinks 8 MiB of zeros to roughly 8 KiB, so a small piece of input yields far more
    // output than one buffer is likely to hold. The decoder has to keep emptying it before it
    // takes more input or decides that the stream has ended.
    test::writeFile(payloadTree + QStringLiteral("/zeros"), QByteArray(8 * 1048576, '\0'));
    test::writeFile(payloadTree + QStringLiteral("/zz-last"), "x");
    test::writeFile(package + QStringLiteral("/Contents/Archive.pax.gz"), payloadOf(payloadTree));
    const BundleInspector::Installer result = BundleInspector::installer(QUrl::fromLocalFile(package), {});
    EXPECT_FALSE(result.payloadError) << result.payloadError.value_or(QString()).toStdString();
    // Both names have to be there: stopping inside the zeros would lose the rest of the archive or
    // leave a payload error.
    EXPECT_EQ(result.payload.size(), 2);
}
