# core/office: Office Open XML packages (relationships, workbooks) over libxml2's SAX parser.
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
target_link_libraries(TolvaneCore PRIVATE PkgConfig::LIBXML2)
