#include "app/pdfedit/pdfreaderror.h"

namespace tolvane {

const char *pdfReadErrorKey(PDFReadErrorCase value)
{
    switch (value) {
    case PDFReadErrorCase::syntax:
        return "pdfedit.syntax";
    case PDFReadErrorCase::unsupportedStream:
        return "pdfedit.unsupported_stream";
    case PDFReadErrorCase::invalidFont:
        return "pdfedit.invalid_font";
    case PDFReadErrorCase::invalidGraphicsState:
        return "pdfedit.invalid_graphics_state";
    case PDFReadErrorCase::invalidReference:
        return "pdfedit.invalid_reference";
    case PDFReadErrorCase::compression:
        return "pdfedit.compression";
    }
    return "pdfedit.syntax";
}

} // namespace tolvane
