# A probe that lists open-with applications in XDG folders the test prepares.
add_executable(openwith_probe ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
set_target_properties(openwith_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(openwith_probe PRIVATE BrevixApp)
target_compile_definitions(app_toolbars_openwithapps_test PRIVATE OPENWITH_PROBE="$<TARGET_FILE:openwith_probe>")
add_dependencies(app_toolbars_openwithapps_test openwith_probe)
