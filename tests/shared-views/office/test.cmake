# shared-views/office: the tests build their workbooks and decks with zlib, and
# check their keys in both executables' tables.
find_package(ZLIB REQUIRED)
foreach(_test shared-views_office_spreadsheettable_test shared-views_office_worksheettabs_test shared-views_office_presentationstate_test
        shared-views_office_slideartwork_test shared-views_office_slidecanvas_test shared-views_office_keyedtask_test)
    if(TARGET ${_test})
        target_link_libraries(${_test} PRIVATE ZLIB::ZLIB)
    endif()
endforeach()
if(TARGET shared-views_office_presentationstate_test)
    target_compile_definitions(shared-views_office_presentationstate_test PRIVATE
        APP_OFFICEVIEWS_QM="${CMAKE_BINARY_DIR}/app/officeviews.qm"
        QUICKLOOK_OFFICEVIEWS_QM="${CMAKE_BINARY_DIR}/quicklook/officeviews.qm")
    add_dependencies(shared-views_office_presentationstate_test brevix BrevixQuickLook)
endif()
