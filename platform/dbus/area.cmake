# platform/dbus: distributed notifications over the session bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(TolvanePlatform PUBLIC Qt6::DBus)
