# shared-views/web: the web engine's side of the web views' URL schemes, and the
# Markdown editor view over its isolated page and script bridge.
find_package(Qt6 REQUIRED COMPONENTS WebEngineCore WebEngineWidgets WebChannel)
target_link_libraries(TolvaneSharedViews PUBLIC TolvanePlatformWeb Qt6::WebEngineCore Qt6::WebEngineWidgets Qt6::WebChannel)
