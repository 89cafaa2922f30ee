target_link_libraries(quicklook_host_previewframegate_test PRIVATE BrevixQuickLookHostLib)

# The host under test in a folder of its own, beside a stand-in extension and
# the application peer named as the executables it trusts and starts.
set(_qlhost_bin ${CMAKE_BINARY_DIR}/tests/qlhost/bin)
add_executable(ql_host_under_test ${PROJECT_SOURCE_DIR}/quicklook/host/main.cpp)
target_link_libraries(ql_host_under_test PRIVATE BrevixQuickLookHostLib)
add_executable(ql_fake_preview ${CMAKE_CURRENT_LIST_DIR}/fakepreview/main.cpp)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QL_TEST_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(ql_fake_preview PRIVATE TolvaneCore TolvanePlatform Qt6::DBus PkgConfig::QL_TEST_XCB)
qt_add_resources(ql_fake_preview "ql_fake_preview_manifest" PREFIX /tolvane BASE ${PROJECT_SOURCE_DIR}/quicklook/manifest
    FILES ${PROJECT_SOURCE_DIR}/quicklook/manifest/Info.json)
add_executable(ql_host_app ${PROJECT_SOURCE_DIR}/tests/core/ipc/ipcpeer/main.cpp)
target_link_libraries(ql_host_app PRIVATE TolvaneCore TolvanePlatform Qt6::DBus)
set_target_properties(ql_host_under_test PROPERTIES OUTPUT_NAME BrevixQuickLookHost RUNTIME_OUTPUT_DIRECTORY ${_qlhost_bin})
set_target_properties(ql_fake_preview PROPERTIES OUTPUT_NAME BrevixQuickLook RUNTIME_OUTPUT_DIRECTORY ${_qlhost_bin})
set_target_properties(ql_host_app PROPERTIES OUTPUT_NAME brevix RUNTIME_OUTPUT_DIRECTORY ${_qlhost_bin})

target_link_libraries(quicklook_host_quicklookhost_test PRIVATE TolvaneIpcTestSupport BrevixQuickLookHostLib)
target_compile_definitions(quicklook_host_quicklookhost_test PRIVATE
    QL_HOST="$<TARGET_FILE:ql_host_under_test>"
    QL_HOST_APP="$<TARGET_FILE:ql_host_app>"
    IPC_PEER_QUICKLOOK="$<TARGET_FILE:ipc_peer_quicklook>")
add_dependencies(quicklook_host_quicklookhost_test ql_host_under_test ql_fake_preview ql_host_app ipc_peer_quicklook)

# Under an X server: --show maps the sandboxed window and Esc closes it.
add_test(NAME quicklook_host_showwindow COMMAND ${CMAKE_CURRENT_LIST_DIR}/showwindow.sh $<TARGET_FILE:BrevixQuickLookHost>)
set_tests_properties(quicklook_host_showwindow PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
add_dependencies(quicklook_host_quicklookhost_test BrevixQuickLookHost BrevixQuickLook)

# The host's --show on an X server and an accessibility bus of the test's own.
target_link_libraries(quicklook_host_previewdesktopaccess_test PRIVATE BrevixQuickLookHostLib Qt6::DBus PkgConfig::QL_TEST_XCB)
target_compile_definitions(quicklook_host_previewdesktopaccess_test PRIVATE QL_HOST="$<TARGET_FILE:ql_host_under_test>")
add_dependencies(quicklook_host_previewdesktopaccess_test ql_host_under_test ql_fake_preview)
