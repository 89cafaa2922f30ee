# A probe that runs the default-application manager in XDG folders the test prepares.
add_executable(defaultapp_probe ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
set_target_properties(defaultapp_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(defaultapp_probe PRIVATE TolvaneCore)
foreach(_test core_defaultapps_defaultappmanager_test core_defaultapps_managedfiletypegroup_test)
    target_compile_definitions(${_test} PRIVATE
        DEFAULTAPP_PROBE="$<TARGET_FILE:defaultapp_probe>"
        BREVIX_DESKTOP_FILE="${PROJECT_SOURCE_DIR}/app/desktop/io.brevix.Brevix.desktop"
        BREVIX_BIN_DIR="$<TARGET_FILE_DIR:brevix>")
    add_dependencies(${_test} defaultapp_probe brevix)
endforeach()
