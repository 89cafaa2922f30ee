# core/data: delimited tables and structured values (JSON, JSON Lines, property lists).
find_package(nlohmann_json 3.10 REQUIRED)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
target_link_libraries(TolvaneCore PRIVATE nlohmann_json::nlohmann_json PkgConfig::PLIST)
