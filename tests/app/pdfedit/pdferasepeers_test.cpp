// Erased pages read back through the peers: mutool trace shows exactly the
// erased glyphs gone and every other glyph where it was, pdftotext no longer
// shows the words, and qpdf --check accepts the update.
#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfcontentstreameraser.h"
#include "tests/app/pdfedit/pdftestfiles.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvane;

namespace {

QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput() + process.readAllStandardError();
}

struct Glyph
{
    QString unicode;
    double x = 0;
    double y = 0;
};

std::vector<Glyph> tracedGlyphs(const QString &path)
{
    static const QRegularExpression pattern(QStringLiteral("<g unicode=\"([^\"]*)\"[^>]* x=\"([^\"]*)\" y=\"([^\"]*)\""));
    std::vector<Glyph> glyphs;
    const QString trace = QString::fromUtf8(run(QStringLiteral("mutool"), { QStringLiteral("trace"), path }));
    for (const QRegularExpressionMatch &match : pattern.globalMatch(trace))
        glyphs.push_back({ match.captured(1), match.captured(2).toDouble(), match.captured(3).toDouble() });
    return glyphs;
}

QByteArray streamBody(const QByteArray &entries, const QByteArray &data)
{
    return pdftest::streamBody(entries, data);
}

// Helvetica without Widths on the page; a form drawn twice.
QByteArray handMadeFile()
{
    return pdftest::buildFile({ "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> /XObject << /Fm1 6 0 R >> >> >>",
        streamBody("", "BT /F1 24 Tf 72 700 Td (Hello World) Tj ET q 1 0 0 1 72 500 cm /Fm1 Do Q q 1 0 0 1 72 400 cm /Fm1 Do Q"),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        streamBody("/Type /XObject /Subtype /Form /BBox [0 0 300 50] /Resources << /Font << /F1 5 0 R >> >>", "BT /F1 18 Tf 0 0 Td (Secret word) Tj ET") });
}

// The page of the file erased under target, written as an incremental update.
QByteArray erasePage(const QByteArray &input, const QRectF &target, PDFContentStreamEraser::Edit &edit)
{
    PDFByteDocument document(input);
    const PDFToken catalog = *document.resolve(document.trailer().entry("Root"));
    const PDFToken pages = *document.resolve(catalog.entry("Pages"));
    const PDFToken pageRef = pages.entry("Kids")->elements->front();
    const PDFToken page = *document.resolve(pageRef);
    const QByteArray content = document.streamBytes(*document.resolve(page.entry("Contents")));
    edit.target = target;
    edit.pdf = &document;
    const auto [rewritten, resources] = PDFContentStreamEraser::rewrite(content, document.resolve(page.entry("Resources")), {}, edit);
    const PDFRef added = document.addStream(rewritten);
    QByteArray entries = "/Contents " + pdfReferenceText(added);
    QSet<QByteArray> dropping { "Contents" };
    if (resources) {
        entries += " /Resources " + *resources;
        dropping.insert("Resources");
    }
    document.updates()[pageRef.ref] = document.rewriteDictionary(page, dropping, entries);
    return document.incrementalUpdate();
}

TEST(PDFErasePeers, ErasedGlyphsAreGoneAndTheOthersStay)
{
    for (const char *tool : { "qpdf", "pdftotext", "mutool" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " missing";
    }
    const QString dir = test::makeTempDir();
    const QString before = dir + QStringLiteral("/before.pdf");
    const QString after = dir + QStringLiteral("/after.pdf");
    test::writeFile(before, handMadeFile());
    // " World" on the page and " word" of the form's first drawing.
    PDFContentStreamEraser::Edit edit;
    test::writeFile(after, erasePage(handMadeFile(), QRectF(125, 495, 100, 220), edit));
    EXPECT_EQ(edit.glyphCenters.size(), 11u);
    EXPECT_EQ(edit.count, 2);
    ASSERT_TRUE(edit.style);
    EXPECT_EQ(edit.style->font, QStringLiteral("Helvetica"));

    int exitCode = -1;
    const QByteArray check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), after }, &exitCode);
    EXPECT_EQ(exitCode, 0) << check.toStdString();
    EXPECT_FALSE(check.contains("WARNING")) << check.toStdString();

    const QByteArray text = run(QStringLiteral("pdftotext"), { after, QStringLiteral("-") }).simplified();
    EXPECT_EQ(text, "Hello Secret Secret word");

    const std::vector<Glyph> old = tracedGlyphs(before);
    const std::vector<Glyph> now = tracedGlyphs(after);
    ASSERT_EQ(old.size(), 33u);
    ASSERT_EQ(now.size(), old.size() - 11);
    QString kept;
    std::size_t j = 0;
    for (const Glyph &glyph : old) {
        if (j < now.size() && glyph.unicode == now[j].unicode && std::abs(glyph.x - now[j].x) < 0.001 && std::abs(glyph.y - now[j].y) < 0.001) {
            kept += glyph.unicode;
            ++j;
        }
    }
    EXPECT_EQ(j, now.size());
    EXPECT_EQ(kept, QStringLiteral("HelloSecretSecret word"));
}

} // namespace
