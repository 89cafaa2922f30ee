# app/textviews: the text state reads files on the worker pool.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(BrevixApp PRIVATE Qt6::Concurrent)
