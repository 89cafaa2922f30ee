#pragma once

namespace tolvane::platform {

// As root the web engine refuses to start its sandbox and ends the process:
// there it is started with the sandbox off (the pages' request rules and
// isolation still apply), said once in the log. Call before the
// application object exists, before anything starts Qt WebEngine.
void configureWebEngineSandbox();

} // namespace tolvane::platform
