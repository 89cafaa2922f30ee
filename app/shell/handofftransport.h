#pragma once

#include <QString>

namespace tolvane {

// How a hand-off command reached the dispatcher.
enum class HandoffTransport {
    ipc,
    url,
};

inline QString toRaw(HandoffTransport transport)
{
    return transport == HandoffTransport::ipc ? QStringLiteral("ipc") : QStringLiteral("url");
}

} // namespace tolvane
