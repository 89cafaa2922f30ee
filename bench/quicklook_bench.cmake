# The preview host and the extension it starts, on a desktop of their own.
target_compile_definitions(quicklook_bench PRIVATE BREVIX_QUICKLOOK_HOST="$<TARGET_FILE:BrevixQuickLookHost>")
add_dependencies(quicklook_bench BrevixQuickLookHost BrevixQuickLook)
# The first-paint poll reads the window from the screen without grabbing the server.
find_package(X11 REQUIRED)
target_sources(quicklook_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/screencapture.cpp)
target_link_libraries(quicklook_bench PRIVATE X11::X11)
