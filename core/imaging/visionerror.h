#pragma once

#include "core/base/tolvaneerror.h"

namespace tolvane {

// A failed image analysis (text recognition, detection), with the analysis's
// own numeric code; code 1 is a cancelled request.
class VisionError : public TolvaneError
{
public:
    explicit VisionError(int code, QString detail = {}) : TolvaneError(QStringLiteral("imaging.vision_failed"), std::move(detail)), m_code(code) { }

    int code() const noexcept { return m_code; }

private:
    int m_code;
};

} // namespace tolvane
