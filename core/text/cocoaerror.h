#pragma once

#include "core/files/tolvaneerror.h"

namespace tolvane {

// The two Foundation-style failures of text writing and property-list checking,
// with the numeric code callers may switch on.
class CocoaError : public TolvaneError
{
public:
    enum class Code {
        // The edited text holds a character the file's encoding cannot represent.
        fileWriteInapplicableStringEncoding = 517,
        // A property list is not in the format the destination needs.
        propertyListReadCorrupt = 3840,
    };

    explicit CocoaError(Code code) : TolvaneError(keyFor(code)), m_code(code) { }

    Code code() const noexcept { return m_code; }

private:
    static QString keyFor(Code code)
    {
        return code == Code::fileWriteInapplicableStringEncoding ? QStringLiteral("text.inapplicable_encoding") : QStringLiteral("text.plist_corrupt");
    }

    Code m_code;
};

} // namespace tolvane
