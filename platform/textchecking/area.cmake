# platform/textchecking: ICU regular expressions and libphonenumber's phone-number matcher.
# The matcher lives in the module TolvanePhoneNumbers (phonenumbers/), opened beside
# the platform library on the first search, so a start does not load libphonenumber,
# protobuf and abseil.
pkg_check_modules(TEXTCHECKING_ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
find_library(TEXTCHECKING_PHONENUMBER phonenumber REQUIRED)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::TEXTCHECKING_ICU ${CMAKE_DL_LIBS})

add_library(TolvanePhoneNumbers MODULE ${CMAKE_CURRENT_LIST_DIR}/phonenumbers/phonenumbermatching.cpp
    ${CMAKE_CURRENT_LIST_DIR}/phonenumbers/phonenumbermatching.h)
set_target_properties(TolvanePhoneNumbers PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(TolvanePhoneNumbers PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(TolvanePhoneNumbers PRIVATE ${TEXTCHECKING_PHONENUMBER})
# Whatever links the platform can open the module.
add_dependencies(TolvanePlatform TolvanePhoneNumbers)
tolvane_install_library(TolvanePhoneNumbers)
