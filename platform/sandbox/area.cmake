# platform/sandbox: the preview's system call filter is compiled with libseccomp.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOLVANE_SECCOMP REQUIRED IMPORTED_TARGET libseccomp)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::TOLVANE_SECCOMP)
