#pragma once

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTransform>

// Machine-readable codes drawn by peer tools (qrencode, ZXingWriter), and a
// canvas that mixes them.
namespace tolvane::test {

inline QImage toolImage(const QString &program, QStringList arguments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    arguments.replaceInStrings(QStringLiteral("@OUT@"), path);
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

inline QImage qrCode(const QString &text, int moduleSize = 6)
{
    return toolImage(QStringLiteral("qrencode"), { QStringLiteral("-o"), QStringLiteral("@OUT@"), QStringLiteral("-s"), QString::number(moduleSize), text });
}

// format as ZXingWriter names it ("EAN-13", "Code128").
inline QImage writtenCode(const QString &format, const QString &text, int width, int height)
{
    return toolImage(QStringLiteral("ZXingWriter"),
                     { QStringLiteral("-size"), QStringLiteral("%1x%2").arg(width).arg(height), format, text, QStringLiteral("@OUT@") });
}

struct PlacedCode
{
    QString format;
    QString payload;
    QRect rect;
};

// Two QR codes, three EAN-13 (one turned a quarter) and a Code 128 on a white
// 1200 x 800 canvas, with where each was drawn.
inline QImage mixedCodeCanvas(QList<PlacedCode> *placed = nullptr)
{
    QImage canvas(1200, 800, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QList<PlacedCode> codes;
    const auto draw = [&](const QString &format, const QString &payload, const QImage &image, QPoint at) {
        painter.drawImage(at, image);
        codes.append({ format, payload, QRect(at, image.size()) });
    };
    draw(QStringLiteral("QRCode"), QStringLiteral("https://example.com/one"), qrCode(QStringLiteral("https://example.com/one")), QPoint(40, 40));
    draw(QStringLiteral("QRCode"), QStringLiteral("second code"), qrCode(QStringLiteral("second code")), QPoint(900, 40));
    draw(QStringLiteral("EAN-13"), QStringLiteral("5901234123457"), writtenCode(QStringLiteral("EAN-13"), QStringLiteral("5901234123457"), 300, 120),
         QPoint(40, 380));
    draw(QStringLiteral("EAN-13"), QStringLiteral("4006381333931"), writtenCode(QStringLiteral("EAN-13"), QStringLiteral("4006381333931"), 300, 120),
         QPoint(420, 380));
    const QImage turned = writtenCode(QStringLiteral("EAN-13"), QStringLiteral("9780201379624"), 300, 120).transformed(QTransform().rotate(90));
    draw(QStringLiteral("EAN-13"), QStringLiteral("9780201379624"), turned, QPoint(1000, 300));
    draw(QStringLiteral("Code128"), QStringLiteral("BREVIX-128"), writtenCode(QStringLiteral("Code128"), QStringLiteral("BREVIX-128"), 360, 110),
         QPoint(300, 640));
    painter.end();
    if (placed)
        *placed = codes;
    return canvas;
}

} // namespace tolvane::test
