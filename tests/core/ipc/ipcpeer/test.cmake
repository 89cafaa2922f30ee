# Peers for the cross-process tests of the bridge and the shared appearance:
# the same program as the application, as the extension, and as an impostor
# whose executable Brevix does not trust.
set(_ipc_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(_role app quicklook forged)
    add_executable(ipc_peer_${_role} ${_ipc_dir}/main.cpp)
    set_target_properties(ipc_peer_${_role} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(ipc_peer_${_role} PRIVATE TolvaneCore TolvanePlatform Qt6::DBus)
endforeach()
# Posts, keeps its bus connection across exec and becomes a trusted peer.
add_executable(ipc_exec_forger ${_ipc_dir}/execforger.cpp)
set_target_properties(ipc_exec_forger PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(ipc_exec_forger PRIVATE TolvanePlatform Qt6::DBus)
qt_add_resources(ipc_peer_quicklook "ipc_peer_manifest" PREFIX /tolvane BASE ${PROJECT_SOURCE_DIR}/quicklook/manifest
    FILES ${PROJECT_SOURCE_DIR}/quicklook/manifest/Info.json)

add_library(TolvaneIpcTestSupport STATIC ${_ipc_dir}/privatebus.cpp ${_ipc_dir}/peerprocess.cpp)
target_link_libraries(TolvaneIpcTestSupport PUBLIC TolvaneTestSupport)

foreach(_test core_ipc_sharedappearancestore_test core_ipc_quicklookbridge_test)
    target_link_libraries(${_test} PRIVATE TolvaneIpcTestSupport)
    target_compile_definitions(${_test} PRIVATE
        IPC_PEER_APP="$<TARGET_FILE:ipc_peer_app>"
        IPC_PEER_QUICKLOOK="$<TARGET_FILE:ipc_peer_quicklook>"
        IPC_PEER_FORGED="$<TARGET_FILE:ipc_peer_forged>"
        IPC_EXEC_FORGER="$<TARGET_FILE:ipc_exec_forger>")
    add_dependencies(${_test} ipc_peer_app ipc_peer_quicklook ipc_peer_forged ipc_exec_forger)
endforeach()
