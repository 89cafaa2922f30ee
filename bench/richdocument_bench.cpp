// Reading a generated 1 MiB RTF and a 10 MiB DOCX in-process, and converting
// a small Word 97 file through the sandboxed converter. Counter: mib, the
// file's size.
#include "core/office/richdocument.h"
#include "tests/core/inspectors/archivefixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;

namespace {

constexpr double mib = 1024.0 * 1024.0;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "richdocument_bench";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: ended among the statics, it crashes in Qt's OpenGL clean-up.
    [[maybe_unused]] static QGuiApplication &app = *new QGuiApplication(argc, argv);
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString write(const QString &name, const QByteArray &bytes)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray rtfOf(qint64 size)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Helvetica;}{\\f1 Courier;}}{\\colortbl;\\red200\\green0\\blue0;}\n";
    for (int i = 0; rtf.size() < size; ++i)
        rtf += "\\pard\\qj Paragraph " + QByteArray::number(i) + " with {\\b bold}, {\\i italic}, {\\f1 mono} and {\\cf1 red} caf\\'e9 text.\\par\n";
    return rtf + "}";
}

QByteArray docxOf(qint64 size)
{
    QByteArray body = R"(<?xml version="1.0"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
    for (int i = 0; body.size() < size; ++i)
        body += "<w:p><w:pPr><w:jc w:val=\"both\"/></w:pPr><w:r><w:t xml:space=\"preserve\">Paragraph " + QByteArray::number(i)
            + " with </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>bold</w:t></w:r><w:r><w:rPr><w:color w:val=\"C80000\"/><w:sz w:val=\"28\"/></w:rPr>"
              "<w:t xml:space=\"preserve\"> and red text.</w:t></w:r></w:p>";
    body += "</w:body></w:document>";
    const QByteArray rels
        = R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
          R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
    return fixtures::buildZip({ fixtures::zipFile("_rels/.rels", rels), fixtures::zipFile("word/document.xml", body) }).bytes;
}

void readLoop(benchmark::State &state, const QString &path)
{
    ensureApplication();
    for (auto _ : state) {
        const RichDocument document = RichDocument::read(QUrl::fromLocalFile(path), PreviewScope::application);
        benchmark::DoNotOptimize(document.text()->characterCount());
    }
    state.counters["mib"] = double(QFileInfo(path).size()) / mib;
}

void BM_ReadRtf(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("one.rtf"), rtfOf(1 << 20));
    readLoop(state, path);
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_ReadDocx(benchmark::State &state)
{
    static const QString path = write(QStringLiteral("ten.docx"), docxOf(10 << 20));
    readLoop(state, path);
}
BENCHMARK(BM_ReadDocx)->Unit(benchmark::kMillisecond);

void BM_ConvertDoc(benchmark::State &state)
{
    ensureApplication();
    static const QString path = [] {
        const QString source = write(QStringLiteral("small.rtf"), rtfOf(4096));
        QProcess office;
        office.start(QStringLiteral("/usr/bin/soffice"),
            { QStringLiteral("--headless"), QStringLiteral("--norestore"),
                QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder().filePath(QStringLiteral("profile"))).toString(),
                QStringLiteral("--convert-to"), QStringLiteral("doc:MS Word 97"), QStringLiteral("--outdir"), folder().path(), source });
        office.waitForFinished(120000);
        return folder().filePath(QStringLiteral("small.doc"));
    }();
    readLoop(state, path);
}
BENCHMARK(BM_ConvertDoc)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
