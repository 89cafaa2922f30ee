# The structured-value benchmark compares with simdjson's DOM parser, run as a
# peer program over the same file.
pkg_check_modules(BENCH_SIMDJSON REQUIRED IMPORTED_TARGET simdjson)
add_executable(simdjsondom_peer ${CMAKE_CURRENT_SOURCE_DIR}/peers/simdjsondom_peer.cpp)
target_link_libraries(simdjsondom_peer PRIVATE PkgConfig::BENCH_SIMDJSON)
add_dependencies(structuredvalue_bench simdjsondom_peer)
target_compile_definitions(structuredvalue_bench PRIVATE SIMDJSON_DOM_PEER="$<TARGET_FILE:simdjsondom_peer>")
