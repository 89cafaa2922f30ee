find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
target_link_libraries(shared-views_web_webenginelocalimagehandler_test PRIVATE Qt6::WebEngineWidgets)
target_compile_definitions(shared-views_web_markdownreference_test PRIVATE COMMONMARK_EXAMPLES="${PROJECT_SOURCE_DIR}/core/resources/npm/node_modules/commonmark-spec/spec.txt")
