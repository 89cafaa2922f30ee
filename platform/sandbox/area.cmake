# platform/sandbox: the preview's system call filter is compiled with libseccomp;
# its untrusted X authorization is asked for over libxcb.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOLVANE_SECCOMP REQUIRED IMPORTED_TARGET libseccomp)
pkg_check_modules(TOLVANE_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::TOLVANE_SECCOMP PkgConfig::TOLVANE_XCB)
