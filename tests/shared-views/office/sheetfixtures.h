/*
 * Turns tables of strings into real xlsx files, so that tests go through the same parser as a
 * user's workbook. worksheetXml makes the part for one sheet, writeWorkbook adds the workbook and
 * its relationships and zips them all, and makeSheet reads the result back.
 */
#pragma once

// Workbooks for the grid and viewer tests: sheets of inline-string cells,
// written as a package in a fresh temporary folder.

#include "core/office/xlsxparser.h"
#include "tests/core/office/officefixtures.h"

#include <QStringList>

#include <vector>

namespace tolvane::fixtures {

struct SheetTable
{
    // UTF-8 text, which writeWorkbook decodes and escapes for the XML attribute.
    QByteArray name;
    // Rows of cells; an empty text leaves the cell out.
    std::vector<QStringList> rows;
};

inline QByteArray worksheetXml(const std::vector<QStringList> &rows)
{
    QByteArray xml = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row numbers in the file start at 1, so rows[0] is written as row 1.
        xml += "<row r=\"" + QByteArray::number(qulonglong(r + 1)) + "\">";
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            // A skipped cell does not shift the ones after it, because every cell names its own
            // column and row. A row of empty texts is still written, without cells.
            if (rows[r][c].isEmpty())
                continue;
            // Inline strings need no shared string table in the package, and preserving space
            // keeps blanks at the ends of a text.
            xml += "<c r=\"" + XLSXParser::columnName(int(c)).toUtf8() + QByteArray::number(qulonglong(r + 1)) + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                + rows[r][c].toHtmlEscaped().toUtf8() + "</t></is></c>";
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

// A workbook file named fileName holding sheets in order; returns its path.
inline QString writeWorkbook(const std::vector<SheetTable> &sheets, const QString &fileName = QStringLiteral("book.xlsx"))
{
    QByteArray book = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QByteArray links = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<ZipMember> members;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // One number ties the parts together: the first sheet has the id rId1, whose relationship
        // leads to worksheets/sheet1.xml. The three uses below must stay in step, or the parser
        // cannot find the sheet.
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        book += "<sheet name=\"" + QString::fromUtf8(sheets[i].name).toHtmlEscaped().toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        links += "<Relationship Id=\"rId" + n
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        members.push_back(deflatedFile("xl/worksheets/sheet" + n + ".xml", worksheetXml(sheets[i].rows)));
    }
    members.push_back(deflatedFile("xl/workbook.xml", book + "</sheets></workbook>"));
    members.push_back(deflatedFile("xl/_rels/workbook.xml.rels", links + "</Relationships>"));
    const QString path = test::makeTempDir() + u'/' + fileName;
    test::writeFile(path, buildZip(members).bytes);
    return path;
}

// The first sheet of a one-sheet workbook of rows.
inline XLSXParser::Sheet makeSheet(const std::vector<QStringList> &rows)
{
    const XLSXParser book = XLSXParser::open(QUrl::fromLocalFile(writeWorkbook({ { "S", rows } })), PreviewScope::application);
    return book.sheet(book.tabs().front());
}

// rows × columns cells reading "r<row>c<column>".
inline std::vector<QStringList> numberedRows(int rows, int columns)
{
    // The labels count from zero, unlike the rows of the file: r0c0 stands in row 1.
    std::vector<QStringList> table;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row.append(QStringLiteral("r%1c%2").arg(r).arg(c));
        table.push_back(row);
    }
    return table;
}

} // namespace tolvane::fixtures
