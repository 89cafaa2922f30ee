# The update tests make their own Ed25519 key pairs and sign archives with them; the updater's
# tests serve feeds and archives from a loopback https server with a certificate of their own.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(Qt6 REQUIRED COMPONENTS Network)
add_library(TolvaneUpdateTestKeys STATIC ${CMAKE_CURRENT_LIST_DIR}/ed25519keys.cpp ${CMAKE_CURRENT_LIST_DIR}/loopbackhttps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loopbackhttps.h)
set_target_properties(TolvaneUpdateTestKeys PROPERTIES AUTOMOC ON)
target_include_directories(TolvaneUpdateTestKeys PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(TolvaneUpdateTestKeys PUBLIC OpenSSL::Crypto Qt6::Core Qt6::Network)
foreach(_t platform_update_updatesignature_test platform_update_appcast_test platform_update_updateconfiguration_test
        platform_update_networkupdater_test)
    target_link_libraries(${_t} PRIVATE TolvaneUpdateTestKeys)
endforeach()
target_compile_definitions(platform_update_updateconfiguration_test PRIVATE
    TOLVANE_APP_MANIFEST="${PROJECT_SOURCE_DIR}/app/manifest/Info.json")
