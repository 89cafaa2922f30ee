#pragma once

#include "core/base/tolvaneerror.h"

#include <array>
#include <optional>

namespace tolvane {

// The cases of the PDF engine's one error type, raw values 0 to 5 in this order.
enum class PDFReadErrorCase {
    syntax,
    unsupportedStream,
    invalidFont,
    invalidGraphicsState,
    invalidReference,
    compression,
};

inline constexpr std::array allPDFReadErrorCases { PDFReadErrorCase::syntax, PDFReadErrorCase::unsupportedStream, PDFReadErrorCase::invalidFont,
    PDFReadErrorCase::invalidGraphicsState, PDFReadErrorCase::invalidReference, PDFReadErrorCase::compression };

inline int toRaw(PDFReadErrorCase value)
{
    return static_cast<int>(value);
}

inline std::optional<PDFReadErrorCase> pdfReadErrorCaseFromRaw(int raw)
{
    if (raw < 0 || raw >= int(allPDFReadErrorCases.size()))
        return std::nullopt;
    return static_cast<PDFReadErrorCase>(raw);
}

// Localisation key naming the case ("pdfedit.syntax", ...).
const char *pdfReadErrorKey(PDFReadErrorCase value);

// Every failure of the PDF engine; the detail, when any, names the offset.
class PDFReadError : public TolvaneError
{
public:
    explicit PDFReadError(PDFReadErrorCase value, QString detail = {})
        : TolvaneError(QString::fromLatin1(pdfReadErrorKey(value)), std::move(detail)), m_case(value)
    { }

    PDFReadErrorCase errorCase() const noexcept { return m_case; }

private:
    PDFReadErrorCase m_case;
};

} // namespace tolvane
