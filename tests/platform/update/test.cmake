# The update tests make their own Ed25519 key pairs and sign archives with them.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
add_library(TolvaneUpdateTestKeys STATIC ${CMAKE_CURRENT_LIST_DIR}/ed25519keys.cpp)
target_include_directories(TolvaneUpdateTestKeys PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(TolvaneUpdateTestKeys PUBLIC OpenSSL::Crypto Qt6::Core)
foreach(_t platform_update_updatesignature_test platform_update_appcast_test platform_update_updateconfiguration_test)
    target_link_libraries(${_t} PRIVATE TolvaneUpdateTestKeys)
endforeach()
target_compile_definitions(platform_update_updateconfiguration_test PRIVATE
    TOLVANE_APP_MANIFEST="${PROJECT_SOURCE_DIR}/app/manifest/Info.json")
