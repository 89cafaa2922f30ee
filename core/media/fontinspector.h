#pragma once

#include "core/base/previewscope.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

// Code points in ascending order, each once.
using FontCharacterSet = QList<char32_t>;

// Text drawn from a face's bitmap strikes or colour glyphs.
struct FontImage
{
    // Premultiplied ARGB at the pixel size asked for; null when nothing has ink.
    QImage image;
    // The image's top left from the start of the text on its baseline, y down.
    QPointF origin;
    // Glyphs with colours of their own; otherwise the image is a black mask to be drawn in the ink.
    bool isColour = false;

    bool isNull() const { return image.isNull(); }
    // In the image's device-independent pixels.
    QRectF bounds() const { return isNull() ? QRectF() : QRectF(origin, QSizeF(image.size()) / image.devicePixelRatio()); }
};

// One face of a font file or collection. It keeps the file's bytes and its
// index, so that a collection's later faces stay reachable.
struct FontFace
{
    QByteArray data;
    int index = 0;
    QString postScriptName;
    QString family;
    QString style; // the subfamily name, else the full name
    std::optional<QString> version;
    qint64 glyphCount = 0;
    std::optional<QString> designer;
    std::optional<QString> manufacturer;
    std::optional<QString> copyright;
    // The full name from the name table, when it has one.
    std::optional<QString> displayName;
    // Pixel sizes of the face's bitmap strikes, ascending.
    QList<int> strikes;
    // The face's glyphs are bitmaps or colour layers: image() draws them, outline() cannot.
    bool drawsImages = false;

    // The characters the face's Unicode map covers, read afresh on each call.
    FontCharacterSet coverage() const;
    // The face's glyph for the scalar; 0 when it has none.
    quint16 glyphID(char32_t scalar) const;
    // The text shaped with this face (not with an installed font of the same
    // name) as outlines at the pixel size, the baseline at y = 0 and y down.
    QPainterPath outline(const QString &text, qreal pixelSize) const;
    // The text shaped with this face as an image at the pixel size: colour
    // glyphs in their colours, bitmap glyphs from the nearest strike scaled
    // to the size. Null for a face that does not draw images.
    FontImage image(const QString &text, qreal pixelSize) const;
};

// One face opened once, for many outlines and glyph numbers in a row.
// Blocking, and not to be shared between threads: make one where it is used.
class FaceOutliner
{
public:
    explicit FaceOutliner(const FontFace &face);
    ~FaceOutliner();
    FaceOutliner(const FaceOutliner &) = delete;
    FaceOutliner &operator=(const FaceOutliner &) = delete;

    // As FontFace::outline(), FontFace::image() and FontFace::glyphID().
    QPainterPath outline(const QString &text, qreal pixelSize);
    FontImage image(const QString &text, qreal pixelSize);
    quint16 glyphID(char32_t scalar) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Reads font files with FreeType and groups characters with ICU. Blocking:
// run it off the GUI thread.
class FontInspector
{
public:
    enum class Group {
        latin,
        extended,
        numbers,
        symbols,
        cjk,
    };
    static constexpr Group allGroups[] = { Group::latin, Group::extended, Group::numbers, Group::symbols, Group::cjk };

    static constexpr qint64 quickLookSizeLimit = 50331648;
    static constexpr int quickLookFaceLimit = 128;

    // The faces of the file in its own order. Throws InspectionError
    // ("font.unreadable") for anything that is not a font, PreviewLimitError
    // past the Quick Look limits and CancellationError when stopped.
    static QList<FontFace> faces(const QUrl &url, PreviewScope scope, std::stop_token stop = {});
    static QList<FontFace> faces(const QByteArray &data, PreviewScope scope, std::stop_token stop = {});

    // The set's scalars by group, each list ascending; groups without any are left out.
    static std::map<Group, QList<char32_t>> characters(const FontCharacterSet &set, std::stop_token stop = {});
    static Group group(char32_t scalar);
    // White space, controls and surrogates belong to no group.
    static bool isGrouped(char32_t scalar);
};

} // namespace tolvane
