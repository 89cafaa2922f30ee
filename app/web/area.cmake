# app/web: the HTML preview's web view.
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
target_link_libraries(BrevixApp PUBLIC TolvanePlatformWeb Qt6::WebEngineWidgets)
