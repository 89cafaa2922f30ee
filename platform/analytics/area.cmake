# platform/analytics: our usage-analytics client, which uploads over HTTPS when an endpoint is set.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(TolvanePlatform PRIVATE Qt6::Network)
