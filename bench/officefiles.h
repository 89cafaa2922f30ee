#pragma once

// The generated office files the benchmarks share: a workbook of 1,000,000
// cells (50,000 rows by 20 columns of integers, reals and unique
// 110-character shared strings) and a deck of 300 slides (a title, five
// bullets, a filled shape, one shared 640 x 400 PNG and notes on each).

#include "core/office/xlsxparser.h"
#include "tests/core/office/deckfixtures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <zlib.h>

namespace tolvane::bench::office {

using namespace tolvane::fixtures;

inline constexpr int rowCount = 50000;
inline constexpr int columnCount = 20;
inline constexpr int integerColumns = 5;
inline constexpr int realColumns = 5;
inline constexpr int stringColumns = columnCount - integerColumns - realColumns;
inline constexpr int stringLength = 110;

inline QByteArray workbookDeflate(const QByteArray &data)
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

inline ZipMember deflated(const QByteArray &name, const QByteArray &data)
{
    ZipMember member = zipFile(name, data);
    member.method = 8;
    member.compressed = workbookDeflate(data);
    return member;
}

inline QByteArray sharedStringsPart()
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

inline QByteArray sheetPart()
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

inline QByteArray workbookFile()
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

inline constexpr int slideCount = 300;

inline QByteArray sharedPicture()
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x99, 0xCC));
    QPainter painter(&image);
    for (int i = 0; i < 20; ++i)
        painter.fillRect(i * 32, i * 20, 32, 20, QColor(255, 255 - i * 10, i * 12));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray deckFile()
{
    DeckDescription deck;
    deck.layoutTree
        = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Title\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"title\"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"838200\" "
          "y=\"365125\"/><a:ext cx=\"10515600\" cy=\"1325563\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr anchor=\"ctr\"/><a:p/></p:txBody></p:sp>"
          "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"Body\"/><p:cNvSpPr/><p:nvPr><p:ph idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"838200\" "
          "y=\"1825625\"/><a:ext cx=\"5181600\" cy=\"4351338\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:p/></p:txBody></p:sp>";
    deck.textStyles = "<p:txStyles><p:titleStyle><a:lvl1pPr><a:defRPr sz=\"4400\"/></a:lvl1pPr></p:titleStyle><p:bodyStyle><a:lvl1pPr><a:spcAft><a:spcPts "
                      "val=\"600\"/></a:spcAft><a:buChar char=\"•\"/><a:defRPr sz=\"2400\"/></a:lvl1pPr></p:bodyStyle><p:otherStyle/></p:txStyles>";
    for (int i = 0; i < slideCount; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        QByteArray bullets;
        for (int b = 0; b < 5; ++b)
            bullets += "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Point " + QByteArray::number(b + 1) + " of slide " + n
                + ": results improved across the regions</a:t></a:r></a:p>";
        const QByteArray tree = "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"T\"/><p:cNvSpPr/><p:nvPr><p:ph "
                                "type=\"title\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Slide "
            + n
            + " title</a:t></a:r></a:p></p:txBody></p:sp>"
              "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"B\"/><p:cNvSpPr/><p:nvPr><p:ph idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/>"
            + bullets + "</p:txBody></p:sp>"
            + shapeXml(
                6400000, 1825625, 2400000, 1200000, paragraphXml("Shape " + n), "<a:prstGeom prst=\"roundRect\"><a:avLst/></a:prstGeom>" + solidFill("4472C4"))
            + pictureXml(6400000, 3300000, 4800000, 3000000, "rId5");
        const QByteArray notes = shapeXml(0, 0, 0, 0, paragraphXml("Notes for slide " + n), {}, "<p:ph type=\"body\" idx=\"1\"/>");
        deck.slides.push_back({ tree, {}, notes, { { "rId5", "image", "../media/image1.png" } }, true });
    }
    deck.extra.push_back({ "ppt/media/image1.png", sharedPicture() });
    std::vector<ZipMember> members;
    for (const auto &[name, data] : deckParts(deck))
        members.push_back(name.endsWith(".png") ? zipFile(name, data) : deflatedFile(name, data));
    return buildZip(members).bytes;
}

} // namespace tolvane::bench::office
