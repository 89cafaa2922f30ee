# A fake org.freedesktop.FileManager1 for the tests that reveal files, on each test's own bus.
add_library(TolvaneFakeFileManager STATIC ${CMAKE_CURRENT_LIST_DIR}/fakefilemanager.h ${CMAKE_CURRENT_LIST_DIR}/fakefilemanager.cpp)
set_target_properties(TolvaneFakeFileManager PROPERTIES AUTOMOC ON)
target_link_libraries(TolvaneFakeFileManager PUBLIC TolvaneIpcTestSupport Qt6::DBus)
target_link_libraries(platform_filemanager_filemanager_test PRIVATE TolvaneFakeFileManager)
