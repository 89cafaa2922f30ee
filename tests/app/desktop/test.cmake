# The desktop smoke test drives the real application under its own X server
# and window manager (label "desktop").
add_executable(app_desktop_smoke ${CMAKE_CURRENT_LIST_DIR}/desktopsmoke.cpp)
set_target_properties(app_desktop_smoke PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_smoke PRIVATE TolvaneTestSupport TolvaneTestScreen)
target_compile_definitions(app_desktop_smoke PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_smoke brevix)
gtest_discover_tests(app_desktop_smoke
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# The image editor driven by xdotool on the same kind of desktop.
add_executable(app_desktop_imageeditor ${CMAKE_CURRENT_LIST_DIR}/imageeditordesktop.cpp)
set_target_properties(app_desktop_imageeditor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_imageeditor PRIVATE TolvaneTestSupport TolvaneTestScreen)
target_compile_definitions(app_desktop_imageeditor PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_imageeditor brevix)
gtest_discover_tests(app_desktop_imageeditor
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# The Markdown view's spare page in the real application on the same kind of desktop.
add_executable(app_desktop_markdownlaunch ${CMAKE_CURRENT_LIST_DIR}/markdownlaunchdesktop.cpp)
set_target_properties(app_desktop_markdownlaunch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_markdownlaunch PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_markdownlaunch PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_desktop_markdownlaunch brevix)
gtest_discover_tests(app_desktop_markdownlaunch
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES})

# The image viewer's copy, save, export, mosaics, cut-out and drawer on the same kind
# of desktop; tesseract finds the controls and reads what the outputs show.
add_executable(app_desktop_imageoutput ${CMAKE_CURRENT_LIST_DIR}/imageoutputdesktop.cpp)
set_target_properties(app_desktop_imageoutput PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_imageoutput PRIVATE TolvaneTestSupport TolvaneTestScreen)
target_compile_definitions(app_desktop_imageoutput PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_imageoutput brevix)
gtest_discover_tests(app_desktop_imageoutput
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# Every file of the real-file corpus in a window of the real application.
add_executable(app_desktop_windowsweep ${CMAKE_CURRENT_LIST_DIR}/windowsweepdesktop.cpp)
set_target_properties(app_desktop_windowsweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_windowsweep PRIVATE TolvaneTestSupport TolvaneTestScreen)
target_compile_definitions(app_desktop_windowsweep PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>"
    DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots" BREVIX_CORPUS_DIR="${CMAKE_BINARY_DIR}/corpus")
add_dependencies(app_desktop_windowsweep brevix)
# One label only: the discovered tests' properties are a flat list of names
# and values, in which a second label would be read as a property's name.
gtest_discover_tests(app_desktop_windowsweep
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 1200 COST 1000 ${TOLVANE_DESKTOP_TEST_PROPERTIES})

# A sample of every kind of the corpus in the real application's space-bar
# panel over a real Thunar (tests/support/desktop-session.sh).
add_executable(app_desktop_panelsweep ${CMAKE_CURRENT_LIST_DIR}/panelsweepdesktop.cpp)
set_target_properties(app_desktop_panelsweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_panelsweep PRIVATE TolvaneTestSupport TolvanePlatform)
target_compile_definitions(app_desktop_panelsweep PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" BREVIX_CORPUS_DIR="${CMAKE_BINARY_DIR}/corpus")
add_dependencies(app_desktop_panelsweep brevix)
add_test(NAME app_desktop_panelsweep COMMAND ${PROJECT_SOURCE_DIR}/tests/support/desktop-session.sh $<TARGET_FILE:app_desktop_panelsweep>)
set_tests_properties(app_desktop_panelsweep PROPERTIES LABELS "desktop;corpus" TIMEOUT 900 COST 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES})

# The application run as root opens its first web views and stays up.
add_executable(app_desktop_rootweb ${CMAKE_CURRENT_LIST_DIR}/rootwebdesktop.cpp)
set_target_properties(app_desktop_rootweb PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_rootweb PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_rootweb PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_desktop_rootweb brevix)
gtest_discover_tests(app_desktop_rootweb
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES})

# The application after its last window closes, in a desktop with Thunar
# (tests/support/desktop-session.sh).
add_executable(app_desktop_lastwindow ${CMAKE_CURRENT_LIST_DIR}/lastwindowdesktop.cpp)
set_target_properties(app_desktop_lastwindow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_lastwindow PRIVATE TolvaneTestSupport TolvanePlatform)
target_compile_definitions(app_desktop_lastwindow PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_desktop_lastwindow brevix)
add_test(NAME app_desktop_lastwindow COMMAND ${PROJECT_SOURCE_DIR}/tests/support/desktop-session.sh $<TARGET_FILE:app_desktop_lastwindow>)
set_tests_properties(app_desktop_lastwindow PROPERTIES LABELS desktop TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# The first keys of a window (find bar, Escape, copy) on the same kind of desktop.
add_executable(app_desktop_windowkeys ${CMAKE_CURRENT_LIST_DIR}/windowkeysdesktop.cpp)
set_target_properties(app_desktop_windowkeys PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_windowkeys PRIVATE TolvaneTestSupport)
target_compile_definitions(app_desktop_windowkeys PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_desktop_windowkeys brevix)
gtest_discover_tests(app_desktop_windowkeys
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# The first start's onboarding, the home window after it and the second start.
add_executable(app_desktop_onboarding ${CMAKE_CURRENT_LIST_DIR}/onboardingdesktop.cpp)
set_target_properties(app_desktop_onboarding PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_onboarding PRIVATE TolvaneTestSupport TolvaneTestScreen)
target_compile_definitions(app_desktop_onboarding PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_onboarding brevix)
gtest_discover_tests(app_desktop_onboarding
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# The screen reads of the desktop tests, on a window of known colours.
add_executable(app_desktop_screencapture ${CMAKE_CURRENT_LIST_DIR}/screencapturedesktop.cpp)
set_target_properties(app_desktop_screencapture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_screencapture PRIVATE TolvaneTestSupport TolvaneTestScreen X11::X11)
gtest_discover_tests(app_desktop_screencapture
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS desktop ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 120 ${TOLVANE_DESKTOP_TEST_PROPERTIES})

# A file dragged from Thunar onto the home window, in a desktop with Thunar
# (tests/support/desktop-session.sh); the test finds the row on the accessibility bus.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BREVIX_DESKTOP_ATSPI REQUIRED IMPORTED_TARGET atspi-2 gobject-2.0)
add_executable(app_desktop_homedrop ${CMAKE_CURRENT_LIST_DIR}/homedropdesktop.cpp)
set_target_properties(app_desktop_homedrop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_homedrop PRIVATE TolvaneTestSupport TolvaneTestScreen PkgConfig::BREVIX_DESKTOP_ATSPI)
target_compile_definitions(app_desktop_homedrop PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_homedrop brevix)
add_test(NAME app_desktop_homedrop COMMAND ${PROJECT_SOURCE_DIR}/tests/support/desktop-session.sh $<TARGET_FILE:app_desktop_homedrop>)
set_tests_properties(app_desktop_homedrop PROPERTIES LABELS desktop TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# The windows' controls as a screen reader meets them, in a desktop with the
# accessibility bus (tests/support/desktop-session.sh).
add_executable(app_desktop_accessibility ${CMAKE_CURRENT_LIST_DIR}/accessibilitydesktop.cpp)
set_target_properties(app_desktop_accessibility PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_accessibility PRIVATE TolvaneTestSupport PkgConfig::BREVIX_DESKTOP_ATSPI)
target_compile_definitions(app_desktop_accessibility PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_desktop_accessibility brevix)
add_test(NAME app_desktop_accessibility COMMAND ${PROJECT_SOURCE_DIR}/tests/support/desktop-session.sh $<TARGET_FILE:app_desktop_accessibility>)
set_tests_properties(app_desktop_accessibility PROPERTIES LABELS desktop TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# The home window, settings, a text window and the space-bar panel in English,
# German and Arabic with no text cut, and every interface language's names
# read back over the accessibility bus, Arabic laid out from the right, in a
# desktop with Thunar (tests/support/desktop-session.sh).
add_executable(app_desktop_languages ${CMAKE_CURRENT_LIST_DIR}/languagesdesktop.cpp)
set_target_properties(app_desktop_languages PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_desktop_languages PRIVATE TolvaneTestSupport TolvaneTestScreen TolvaneCore TolvanePlatform PkgConfig::BREVIX_DESKTOP_ATSPI)
target_compile_definitions(app_desktop_languages PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>" BREVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    DESKTOP_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
add_dependencies(app_desktop_languages brevix)
add_test(NAME app_desktop_languages COMMAND ${PROJECT_SOURCE_DIR}/tests/support/desktop-session.sh $<TARGET_FILE:app_desktop_languages>)
set_tests_properties(app_desktop_languages PROPERTIES LABELS desktop TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})
