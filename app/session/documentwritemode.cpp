/*
 * Gives each write mode its raw text from a table listed in the enumerators' order.
 */
#include "app/session/documentwritemode.h"

#include <string_view>

namespace tolvane {

namespace {

constexpr std::array<std::string_view, 5> writeModeRaw = { "save", "save_as", "export", "copy", "extract" };

} // namespace

QString toRaw(DocumentWriteMode mode)
{
    return rawvalue::text(writeModeRaw, mode);
}

} // namespace tolvane
