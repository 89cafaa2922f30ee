# app/image: decoding runs on Qt Concurrent's pool.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(BrevixApp PRIVATE Qt6::Concurrent)
