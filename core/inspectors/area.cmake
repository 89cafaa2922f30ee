# core/inspectors: archive listing and reading over zlib, liblzma and libzstd.
find_package(ZLIB REQUIRED)
pkg_check_modules(LIBLZMA REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(LIBZSTD REQUIRED IMPORTED_TARGET libzstd)
target_link_libraries(TolvaneCore PRIVATE ZLIB::ZLIB PkgConfig::LIBLZMA PkgConfig::LIBZSTD)

# Disk-image digests use OpenSSL's SHA-256.
find_package(OpenSSL 3 REQUIRED)
target_link_libraries(TolvaneCore PRIVATE OpenSSL::Crypto)

# The version-control status helper: a small C program over libgit2 that the
# folder scanner runs through the command runner, from the binary folder that
# lies beside the framework's library folder.
pkg_check_modules(LIBGIT2 REQUIRED IMPORTED_TARGET libgit2)
add_executable(tolvane-git-status ${CMAKE_CURRENT_LIST_DIR}/gitstatus/tolvane-git-status.c)
set_target_properties(tolvane-git-status PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
target_link_libraries(tolvane-git-status PRIVATE PkgConfig::LIBGIT2)
# Never sanitized: its address-space limit would stop the sanitizers' shadow
# memory, and their leak report would turn every run into a failure.
target_compile_options(tolvane-git-status PRIVATE -fno-sanitize=all)
target_link_options(tolvane-git-status PRIVATE -fno-sanitize=all)
tolvane_install_executable(tolvane-git-status)
add_dependencies(TolvaneCore tolvane-git-status)
file(RELATIVE_PATH _tolvane_lib_to_bin ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_BINDIR})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/folderscanner.cpp PROPERTIES
    COMPILE_DEFINITIONS "TOLVANE_LIB_TO_BIN=\"${_tolvane_lib_to_bin}\";TOLVANE_GIT_STATUS_HELPER=\"tolvane-git-status\"")
