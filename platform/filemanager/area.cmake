# platform/filemanager: showing files and folders in the desktop's file manager.
find_package(Qt6 REQUIRED COMPONENTS Gui DBus)
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui Qt6::DBus)
