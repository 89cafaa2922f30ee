#pragma once

#include <clocale>
#include <locale.h>

namespace tolvane {

// Switches the calling thread to the C locale while it lives, for libraries
// that format and read numbers through the C library (libplist does).
class CNumericLocale
{
public:
    CNumericLocale() : m_previous(uselocale(cLocale())) { }
    ~CNumericLocale() { uselocale(m_previous); }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

    static locale_t cLocale()
    {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return locale;
    }

private:
    locale_t m_previous;
};

} // namespace tolvane
