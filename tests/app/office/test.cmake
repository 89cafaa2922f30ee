# app/office: the viewer tests build their workbooks and decks with zlib.
find_package(ZLIB REQUIRED)
foreach(_test app_office_spreadsheetpreviewview_test app_office_presentationpreviewview_test app_office_officechrome_test)
    if(TARGET ${_test})
        target_link_libraries(${_test} PRIVATE ZLIB::ZLIB)
    endif()
endforeach()
