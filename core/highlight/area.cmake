# core/highlight: syntax highlighting with highlight.js inside JavaScriptCore.
pkg_check_modules(JAVASCRIPTCORE REQUIRED IMPORTED_TARGET javascriptcoregtk-4.1)
target_link_libraries(TolvaneCore PRIVATE PkgConfig::JAVASCRIPTCORE)
