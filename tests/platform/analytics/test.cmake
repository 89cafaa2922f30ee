# The client test listens on a local TCP port to see what the client posts.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(platform_analytics_analyticsserviceclient_test PRIVATE Qt6::Network)
