# app/web: the HTML preview's web view.
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets QuickWidgets)
target_link_libraries(BrevixApp PUBLIC TolvanePlatformWeb Qt6::WebEngineWidgets Qt6::QuickWidgets)
