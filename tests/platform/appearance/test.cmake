# The appearance tests run their own bus, with a fake desktop portal on it.
target_link_libraries(platform_appearance_appearance_test PRIVATE TolvaneIpcTestSupport Qt6::DBus)
