find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
target_link_libraries(platform_web_isolatedwebpage_test PRIVATE Qt6::WebEngineWidgets)

foreach(_test platform_web_isolatedwebpage_test platform_web_localcontentrules_test)
    target_link_libraries(${_test} PRIVATE TolvanePlatformWeb)
endforeach()
