#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;

namespace tolvane::platform {

// Where copies go: the desktop's clipboard, or a stand-in that a test can make fail.
class Pasteboard
{
public:
    virtual ~Pasteboard() = default;

    // The application's clipboard (QClipboard); GUI thread only.
    static Pasteboard &general();

    virtual void clearContents() = 0;
    // Takes ownership of data. False when the clipboard refused it.
    virtual bool writeObjects(QMimeData *data) = 0;
};

// The type of a PNG image and the marker that keeps clipboard managers from showing or keeping a copy.
inline constexpr const char *pngMimeType = "image/png";
inline constexpr const char *passwordManagerHintType = "x-kde-passwordManagerHint";

// Writes text/plain, and with concealed also the "secret" hint. False when the pasteboard refused.
bool copyString(const QString &string, Pasteboard &pasteboard, bool concealed);

} // namespace tolvane::platform
