# app/chrome: the kit follows the desktop's reduce-motion setting over D-Bus; the
# web-site link's address is a build setting.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(BrevixApp PUBLIC Qt6::DBus)
set(BREVIX_WEBSITE_URL "https://brevix.app" CACHE STRING "Address of the product web site shown by the web-site link")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/websitelink.cpp TARGET_DIRECTORY BrevixApp
    PROPERTIES COMPILE_DEFINITIONS "BREVIX_WEBSITE_URL=\"${BREVIX_WEBSITE_URL}\"")
# Without a settings portal, reduce motion is read from GSettings.
target_link_libraries(BrevixApp PRIVATE PkgConfig::GIO)
