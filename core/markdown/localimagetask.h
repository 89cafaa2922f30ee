#pragma once

#include "core/files/fileerror.h"

#include <QByteArray>
#include <QUrl>

namespace tolvane {

// One request for a local image, as LocalImageSchemeHandler sees it: the web
// engine's request job in the web views, a plain object in tests. Used on
// the GUI thread only; answered at most once.
class LocalImageTask
{
public:
    virtual ~LocalImageTask() = default;

    virtual QUrl requestUrl() const = 0;
    virtual void reply(const QByteArray &mimeType, const QByteArray &bytes) = 0;
    virtual void fail(FileErrorCode code) = 0;
};

} // namespace tolvane
