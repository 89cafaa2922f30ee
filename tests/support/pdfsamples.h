#pragma once

// PDF files built in memory for the viewer's tests and benchmarks.
#include <QByteArray>
#include <QList>

namespace tolvane::pdfsample {

// Objects 1..n with the given bodies, a classic table and a trailer.
inline QByteArray assemble(const QList<QByteArray> &bodies, const QByteArray &trailerEntries = "/Root 1 0 R")
{
    QByteArray out("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(bodies.size() + 1) + ' ' + trailerEntries + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

inline QByteArray stream(const QByteArray &data)
{
    return "<< /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

struct Options
{
    int pages = 3;
    // Page 1 is filled magenta before its text.
    bool magentaFirstPage = false;
    // Page 1 carries links: internal to the last page, http, mailto,
    // file:, javascript:, a Launch and a remote GoTo; the catalog runs a script.
    bool hostileLinks = false;
    // Text on every page: "Page <n> needle" and, on page 2, "NEEDLE Needle".
    bool text = true;
    double width = 200;
    double height = 100;
    int rotate = 0;
};

// Objects: 1 catalog, 2 pages, 3 font, then per page its page and contents,
// then the link annotations.
inline QByteArray document(const Options &options)
{
    QList<QByteArray> bodies;
    const int first = 4;
    QByteArray kids;
    for (int i = 0; i < options.pages; ++i)
        kids += QByteArray::number(first + 2 * i) + " 0 R ";
    const int annotFirst = first + 2 * options.pages;
    const int annots = options.hostileLinks ? 7 : 0;
    QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R";
    if (options.hostileLinks)
        catalog += " /OpenAction << /S /JavaScript /JS (app.launchURL\\(\"http://example.invalid/\"\\);) >>"
                   " /Names << /JavaScript << /Names [(run) << /S /JavaScript /JS (this.exportDataObject\\({cName: \"a\"}\\);) >>] >> >>";
    bodies << catalog + " >>";
    bodies << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(options.pages) + " >>";
    bodies << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    const QByteArray box = "[0 0 " + QByteArray::number(options.width) + ' ' + QByteArray::number(options.height) + ']';
    for (int i = 0; i < options.pages; ++i) {
        QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox " + box + " /Resources << /Font << /F1 3 0 R >> >> /Contents "
            + QByteArray::number(first + 2 * i + 1) + " 0 R";
        if (options.rotate)
            page += " /Rotate " + QByteArray::number(options.rotate);
        if (i == 0 && annots) {
            page += " /Annots [";
            for (int a = 0; a < annots; ++a)
                page += QByteArray::number(annotFirst + a) + " 0 R ";
            page += ']';
        }
        bodies << page + " >>";
        QByteArray content;
        if (i == 0 && options.magentaFirstPage)
            content += "1 0 1 rg 0 0 " + QByteArray::number(options.width) + ' ' + QByteArray::number(options.height) + " re f 0 g\n";
        if (options.text) {
            content += "BT /F1 12 Tf 10 70 Td (Page " + QByteArray::number(i + 1) + " needle) Tj ET\n";
            if (i == 1)
                content += "BT /F1 12 Tf 10 40 Td (NEEDLE Needle) Tj ET\n";
        }
        bodies << stream(content);
    }
    if (annots) {
        const QByteArray last = QByteArray::number(first + 2 * (options.pages - 1));
        auto link = [](int slot, const QByteArray &action) {
            const int x = 10 + 25 * slot;
            return "<< /Type /Annot /Subtype /Link /Rect [" + QByteArray::number(x) + " 5 " + QByteArray::number(x + 20) + " 25] /Border [0 0 0] "
                + action + " >>";
        };
        bodies << link(0, "/Dest [" + last + " 0 R /XYZ 0 100 0]");
        bodies << link(1, "/A << /S /URI /URI (https://example.org/a) >>");
        bodies << link(2, "/A << /S /URI /URI (mailto:someone@example.org) >>");
        bodies << link(3, "/A << /S /URI /URI (file:///etc/passwd) >>");
        bodies << link(4, "/A << /S /URI /URI (javascript:alert\\(1\\)) >>");
        bodies << link(5, "/A << /S /Launch /F (/usr/bin/xterm) >>");
        bodies << link(6, "/A << /S /GoToR /F (other.pdf) /D [0 /Fit] >>");
    }
    return assemble(bodies);
}

// A page tree of shared branches: the root lists one branch wide times,
// that branch the next wide times, and so on depth deep down to one page:
// wide^depth listings of one page object in a file of a few objects. The
// page carries notes notes.
inline QByteArray sharedBranches(int wide, int depth, int notes = 0)
{
    QList<QByteArray> bodies { "<< /Type /Catalog /Pages 2 0 R >>" };
    for (int level = 0; level < depth; ++level) {
        QByteArray kids;
        for (int i = 0; i < wide; ++i)
            kids += QByteArray::number(level + 3) + " 0 R ";
        const QByteArray parent = level ? " /Parent " + QByteArray::number(level + 1) + " 0 R" : QByteArray();
        bodies << "<< /Type /Pages" + parent + " /Kids [" + kids + "] /Count 2000000000 >>";
    }
    const int page = depth + 2;
    QByteArray annots;
    for (int i = 0; i < notes; ++i)
        annots += QByteArray::number(page + 3 + i) + " 0 R ";
    bodies << "<< /Type /Page /Parent " + QByteArray::number(page - 1) + " 0 R /Resources << /Font << /F1 " + QByteArray::number(page + 2)
            + " 0 R >> >> /Contents " + QByteArray::number(page + 1) + " 0 R /Annots [" + annots + "] >>";
    bodies << stream("BT /F1 12 Tf 10 50 Td (Shared page) Tj ET");
    bodies << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int i = 0; i < notes; ++i)
        bodies << "<< /Type /Annot /Subtype /FreeText /Rect [0 0 10 10] /Contents (Note) /DA (/Helv 12 Tf 0 g) >>";
    // The media box only the root gives.
    bodies[1].replace("<< /Type /Pages", "<< /Type /Pages /MediaBox [0 0 200 100]");
    return assemble(bodies);
}

} // namespace tolvane::pdfsample
