# The desktop smoke test drives the real application under its own X server
# and window manager (label "desktop").
add_executable(app_desktop_smoke ${CMAKE_CURRENT_LIST_DIR}/desktopsmoke.cpp)
set_target_properties(app_desktop_smoke PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_smoke PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_smoke PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_smoke brevix)
gtest_discover_tests(app_desktop_smoke
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 300 RUN_SERIAL TRUE)

# The image editor driven by xdotool on the same kind of desktop.
add_executable(app_desktop_imageeditor ${CMAKE_CURRENT_LIST_DIR}/imageeditordesktop.cpp)
set_target_properties(app_desktop_imageeditor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_imageeditor PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_imageeditor PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_imageeditor brevix)
gtest_discover_tests(app_desktop_imageeditor
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 300 RUN_SERIAL TRUE)

# The Markdown view's spare page in the real application on the same kind of desktop.
add_executable(app_desktop_markdownlaunch ${CMAKE_CURRENT_LIST_DIR}/markdownlaunchdesktop.cpp)
set_target_properties(app_desktop_markdownlaunch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_markdownlaunch PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_markdownlaunch PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_desktop_markdownlaunch brevix)
gtest_discover_tests(app_desktop_markdownlaunch
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 300 RUN_SERIAL TRUE)

# The image viewer's copy, save, export, mosaics, cut-out and drawer on the same kind
# of desktop; tesseract finds the controls and reads what the outputs show.
add_executable(app_desktop_imageoutput ${CMAKE_CURRENT_LIST_DIR}/imageoutputdesktop.cpp)
set_target_properties(app_desktop_imageoutput PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_imageoutput PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_imageoutput PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_imageoutput brevix)
gtest_discover_tests(app_desktop_imageoutput
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 300 RUN_SERIAL TRUE)

# The first keys of a window (find bar, Escape, copy) on the same kind of desktop.
add_executable(app_desktop_windowkeys ${CMAKE_CURRENT_LIST_DIR}/windowkeysdesktop.cpp)
set_target_properties(app_desktop_windowkeys PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_windowkeys PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_windowkeys PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_desktop_windowkeys brevix)
gtest_discover_tests(app_desktop_windowkeys
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 300 RUN_SERIAL TRUE)
