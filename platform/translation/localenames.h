#pragma once

#include <QString>

namespace tolvane::platform {

// The name of a language in that language itself ("Français" for "fr"),
// from ICU's locale data, with every word capitalised by the rules of that
// locale. The tag itself when ICU has no name for it. Tags are BCP 47 ("zh-Hans").
QString languageNameInItself(const QString &tag);

} // namespace tolvane::platform
