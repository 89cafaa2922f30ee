#pragma once

// The entry of the module TolvanePhoneNumbers, which holds libphonenumber's
// matcher (and protobuf and abseil under it) apart from the platform library,
// so that a start does not load them; PhoneNumberDetector opens it beside the
// platform library on its first search.

#include <cstddef>

namespace tolvane::platform::phonenumbers {

inline constexpr const char *moduleName = "libTolvanePhoneNumbers.so";
inline constexpr const char *entryName = "tolvane_phone_numbers";

// Called with the byte range of each number found, in order.
using Found = void (*)(void *context, int start, int end);

// Finds the numbers in size bytes of UTF-8 read for region (two letters, "DE")
// at the "possible number" leniency; false when the search failed.
using Entry = bool(const char *utf8, std::size_t size, const char *region, Found found, void *context);

} // namespace tolvane::platform::phonenumbers
