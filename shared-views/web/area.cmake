# shared-views/web: the web engine's side of the web views' URL schemes.
find_package(Qt6 REQUIRED COMPONENTS WebEngineCore)
target_link_libraries(TolvaneSharedViews PUBLIC Qt6::WebEngineCore)
