#pragma once

#include <QtGlobal>

#include <optional>

namespace tolvane {

// The one-byte text encodings of simple fonts without widths.
enum class PDFTextEncoding { windows1252, macRoman };

// The UTF-16 unit of one byte; none for the bytes Windows-1252 leaves undefined.
std::optional<char16_t> pdfDecodeByte(PDFTextEncoding encoding, unsigned char byte);

} // namespace tolvane
