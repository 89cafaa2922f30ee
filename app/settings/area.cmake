# app/settings: the default-application model runs the desktop's blocking calls on a worker thread.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(BrevixApp PRIVATE Qt6::Concurrent)
