// Opening a generated workbook of 1,000,000 cells (50,000 rows by 20 columns
// of integers, reals and unique 110-character shared strings), reading its
// sheet and listing every row, against LibreOffice converting the same file
// to CSV in the same run. Counters: seconds and peak resident memory of both,
// time_ratio and memory_ratio (ours over LibreOffice's; lower is better).
#include "bench/benchsupport.h"
#include "core/office/xlsxparser.h"
#include "tests/core/inspectors/archivefixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <zlib.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

constexpr int rowCount = 50000;
constexpr int columnCount = 20;
constexpr int integerColumns = 5;
constexpr int realColumns = 5;
constexpr int stringColumns = columnCount - integerColumns - realColumns;
constexpr int stringLength = 110;
constexpr double mib = 1024.0 * 1024.0;

QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

ZipMember deflated(const QByteArray &name, const QByteArray &data)
{
    ZipMember member = zipFile(name, data);
    member.method = 8;
    member.compressed = rawDeflate(data);
    return member;
}

QByteArray sharedStringsPart()
{
    QByteArray part = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    part.reserve(qsizetype(rowCount) * stringColumns * (stringLength + 16) + 64);
    quint32 seed = 12345;
    QByteArray text(stringLength, 'x');
    for (int i = 0; i < rowCount * stringColumns; ++i) {
        const QByteArray number = QByteArray::number(i);
        text.replace(0, number.size(), number);
        for (qsizetype k = number.size(); k < stringLength; ++k) {
            seed = seed * 1664525u + 1013904223u;
            text[k] = char('a' + (seed >> 24) % 26);
        }
        part += "<si><t>" + text + "</t></si>";
    }
    return part + "</sst>";
}

QByteArray sheetPart()
{
    QByteArray part = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    part.reserve(qsizetype(rowCount) * columnCount * 40);
    for (int row = 1; row <= rowCount; ++row) {
        const QByteArray r = QByteArray::number(row);
        part += "<row r=\"" + r + "\">";
        for (int column = 0; column < columnCount; ++column) {
            const QByteArray reference = XLSXParser::columnName(column).toLatin1() + r;
            if (column < integerColumns) {
                part += "<c r=\"" + reference + "\"><v>" + QByteArray::number(row * 31 + column) + "</v></c>";
            } else if (column < integerColumns + realColumns) {
                part += "<c r=\"" + reference + "\"><v>" + QByteArray::number(row / 7.0 + column, 'g', 17) + "</v></c>";
            } else {
                const int index = (row - 1) * stringColumns + column - integerColumns - realColumns;
                part += "<c r=\"" + reference + "\" t=\"s\"><v>" + QByteArray::number(index) + "</v></c>";
            }
        }
        part += "</row>";
    }
    return part + "</sheetData></worksheet>";
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray workbookFile()
{
    std::vector<ZipMember> members;
    members.push_back(deflated("[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                                                      "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                                                      "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                                                      "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
                                                      "</Types>"));
    members.push_back(deflated("_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                                              "</Relationships>"));
    members.push_back(deflated("xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                                  "<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"));
    members.push_back(deflated("xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "</Relationships>"));
    members.push_back(deflated("xl/sharedStrings.xml", sharedStringsPart()));
    members.push_back(deflated("xl/worksheets/sheet1.xml", sheetPart()));
    return buildZip(members).bytes;
}

struct Peer
{
    double seconds = 0;
    double peakBytes = 0;
};

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    qint64 fileBytes = 0;
    Peer libreOffice;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("million.xlsx"));
        {
            const QByteArray bytes = workbookFile();
            fileBytes = bytes.size();
            writeBytes(path, bytes);
        }
        libreOffice = timeLibreOffice();
    }

    // LibreOffice converting the workbook to CSV, after a warm-up run that
    // creates its private profile. Its peak is the largest of its processes.
    Peer timeLibreOffice() const
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            return {};
        const QStringList common { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("--outdir"), dir.filePath(QStringLiteral("csv")) };
        const QString tiny = dir.filePath(QStringLiteral("tiny.csv"));
        writeBytes(tiny, "a,b\n1,2\n");
        QProcess::execute(soffice, common + QStringList { tiny });
        QElapsedTimer timer;
        timer.start();
        const int status = QProcess::execute(soffice, common + QStringList { path });
        Peer peer;
        peer.seconds = status == 0 ? double(timer.nsecsElapsed()) / 1e9 : 0;
        rusage usage {};
        getrusage(RUSAGE_CHILDREN, &usage);
        peer.peakBytes = double(usage.ru_maxrss) * 1024;
        return peer;
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

void BM_OpenSheetListRows1MCells(benchmark::State &state)
{
    const Fixture &f = fixture();
    double seconds = 0;
    bench::resetPeakResident();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const XLSXParser book = XLSXParser::open(QUrl::fromLocalFile(f.path), PreviewScope::application);
        const XLSXParser::Sheet sheet = book.sheet(book.tabs().front());
        const std::vector<int> rows = sheet.matchingRows(QString(), false);
        seconds += double(timer.nsecsElapsed()) / 1e9;
        if (rows.size() != std::size_t(rowCount) || sheet.columnCount() != columnCount || sheet(rowCount - 1, columnCount - 1).size() != stringLength)
            state.SkipWithError("wrong sheet");
        benchmark::DoNotOptimize(rows.data());
    }
    const double mean = seconds / double(state.iterations());
    const double peak = double(bench::residentBytes(true));
    state.counters["file_MiB"] = double(f.fileBytes) / mib;
    state.counters["seconds"] = mean;
    state.counters["peak_MiB"] = peak / mib;
    if (f.libreOffice.seconds > 0) {
        state.counters["soffice_seconds"] = f.libreOffice.seconds;
        state.counters["soffice_peak_MiB"] = f.libreOffice.peakBytes / mib;
        state.counters["time_ratio"] = mean / f.libreOffice.seconds;
        state.counters["memory_ratio"] = peak / f.libreOffice.peakBytes;
    }
}
BENCHMARK(BM_OpenSheetListRows1MCells)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The Quick Look scope refuses the same file at once: its parts are far over 12 MiB.
void BM_QuickLookRefuses1MCells(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        try {
            const XLSXParser book = XLSXParser::open(QUrl::fromLocalFile(f.path), PreviewScope::quickLook);
            (void)book.sheet(book.tabs().front());
            state.SkipWithError("the Quick Look scope read the file");
        } catch (const PreviewLimitError &) {
        }
    }
}
BENCHMARK(BM_QuickLookRefuses1MCells)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
