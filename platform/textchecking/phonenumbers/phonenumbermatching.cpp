/*
 * Runs libphonenumber's matcher over a UTF-8 buffer and passes each match's byte range to a
 * callback, behind an unmangled C symbol that can be looked up by name.
 */
#include "platform/textchecking/phonenumbers/phonenumbermatching.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <exception>
#include <limits>
#include <string>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool tolvane_phone_numbers(
    const char *utf8, std::size_t size, const char *region, tolvane::platform::phonenumbers::Found found, void *context)
{
    // dlsym checks no types, so a signature that differs from Entry has to stop the build here.
    static_assert(std::is_same_v<decltype(tolvane_phone_numbers), tolvane::platform::phonenumbers::Entry>);
    // Nothing may leave the module's C entry as an exception.
    try {
        const i18n::phonenumbers::PhoneNumberUtil &util = *i18n::phonenumbers::PhoneNumberUtil::GetInstance();
        i18n::phonenumbers::PhoneNumberMatcher matcher(
            util, std::string(utf8, size), std::string(region), i18n::phonenumbers::PhoneNumberMatcher::POSSIBLE, std::numeric_limits<int>::max());
        i18n::phonenumbers::PhoneNumberMatch match;
        while (matcher.HasNext() && matcher.Next(&match))
            found(context, match.start(), match.end());
        return true;
    } catch (const std::exception &) {
        // Ranges found before the exception have already reached the callback.
        return false;
    }
}
