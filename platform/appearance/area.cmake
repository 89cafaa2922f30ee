# platform/appearance: the application's light and dark palettes and the desktop's colour scheme.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets DBus)
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui PRIVATE Qt6::Widgets)
