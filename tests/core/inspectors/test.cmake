# Archive tests build fixtures with zlib and run the standard archive tools.
find_package(ZLIB REQUIRED)
foreach(_test core_inspectors_archivestream_test core_inspectors_tarreader_test core_inspectors_ziparchive_test core_inspectors_archiveinspector_test)
    if(TARGET ${_test})
        target_link_libraries(${_test} PRIVATE ZLIB::ZLIB)
    endif()
endforeach()
