#include "platform/pasteboard/pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace tolvane::platform {

namespace {

class ClipboardPasteboard final : public Pasteboard
{
public:
    void clearContents() override
    {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->clear();
    }

    bool writeObjects(QMimeData *data) override
    {
        std::unique_ptr<QMimeData> owned(data);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return false;
        clipboard->setMimeData(owned.release());
        return true;
    }
};

} // namespace

Pasteboard &Pasteboard::general()
{
    static ClipboardPasteboard pasteboard;
    return pasteboard;
}

bool copyString(const QString &string, Pasteboard &pasteboard, bool concealed)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(string);
    if (concealed)
        data->setData(QString::fromLatin1(passwordManagerHintType), QByteArrayLiteral("secret"));
    return pasteboard.writeObjects(data.release());
}

} // namespace tolvane::platform
