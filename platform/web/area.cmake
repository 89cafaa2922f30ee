# platform/web: isolated web views of local content, over Qt WebEngine.
find_package(Qt6 REQUIRED COMPONENTS WebEngineCore WebChannel)
target_link_libraries(TolvanePlatform PUBLIC Qt6::WebEngineCore Qt6::WebChannel)
