# core/data: delimited tables and structured values (JSON, JSON Lines, property lists).
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
target_link_libraries(TolvaneCore PRIVATE PkgConfig::RAPIDJSON PkgConfig::PLIST)
