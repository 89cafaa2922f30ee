# shared-views/office: the tests build their workbooks and decks with zlib.
find_package(ZLIB REQUIRED)
foreach(_test shared-views_office_spreadsheettable_test shared-views_office_worksheettabs_test shared-views_office_presentationstate_test
        shared-views_office_slideartwork_test shared-views_office_slidecanvas_test shared-views_office_keyedtask_test)
    if(TARGET ${_test})
        target_link_libraries(${_test} PRIVATE ZLIB::ZLIB)
    endif()
endforeach()
