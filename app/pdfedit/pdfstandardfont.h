#pragma once

#include "app/pdfedit/pdfcodepage.h"

#include <QByteArrayView>

#include <array>
#include <memory>
#include <optional>

namespace tolvane {

// An installed font found by PostScript name: the advance at size 1000 of
// every byte code under each one-byte encoding, read once when opened.
class PDFStandardFont
{
public:
    // The fourteen standard names map to the URW base fonts, which keep their
    // metrics; any other name must be installed under exactly that PostScript
    // name. None when no such font is installed. Opened fonts are shared.
    static std::shared_ptr<const PDFStandardFont> open(QByteArrayView name);

    // The advance of the glyph of a byte's character, rounded; none without a
    // character or a glyph.
    std::optional<double> advance(PDFTextEncoding encoding, unsigned char code) const
    {
        const double value = (encoding == PDFTextEncoding::macRoman ? m_macRoman : m_windows1252)[code];
        if (value < 0)
            return std::nullopt;
        return value;
    }

private:
    // Negative where there is no glyph.
    std::array<double, 256> m_windows1252 {};
    std::array<double, 256> m_macRoman {};
};

// The PostScript name the fixed table gives a standard font name; the name itself otherwise.
QByteArray pdfStandardFontFace(QByteArrayView name);

} // namespace tolvane
