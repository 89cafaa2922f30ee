# platform/web: isolated web views of local content, over Qt WebEngine, in their
# own library TolvanePlatformWeb (linked by the shared views and the application).
find_package(Qt6 REQUIRED COMPONENTS WebEngineCore WebChannel Quick)
tolvane_collect_sources(TOLVANE_PLATFORM_WEB_SOURCES ${CMAKE_CURRENT_LIST_DIR})
add_library(TolvanePlatformWeb SHARED ${TOLVANE_PLATFORM_WEB_SOURCES})
set_target_properties(TolvanePlatformWeb PROPERTIES AUTOMOC ON LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
target_include_directories(TolvanePlatformWeb PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(TolvanePlatformWeb PUBLIC TolvanePlatform Qt6::WebEngineCore Qt6::WebChannel)
target_link_libraries(TolvanePlatformWeb PRIVATE Qt6::Quick)
target_compile_definitions(TolvanePlatformWeb PRIVATE TOLVANE_IDENTIFIER_PREFIX="${TOLVANE_IDENTIFIER_PREFIX}")
include(GNUInstallDirs)
install(TARGETS TolvanePlatformWeb LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
