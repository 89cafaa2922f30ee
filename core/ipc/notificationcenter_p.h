#pragma once

#include "platform/dbus/distributednotificationcenter.h"

namespace tolvane {

// The process's distributed notification center, trusting Brevix's executables
// (see trustedsenders.h). Created on first use; delivery stops when the
// application object is destroyed.
platform::DistributedNotificationCenter &notificationCenter();

} // namespace tolvane
