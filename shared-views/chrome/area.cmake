# shared-views/chrome: symbols are SVG files drawn with Qt SVG.
find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(TolvaneSharedViews PUBLIC Qt6::Svg)
