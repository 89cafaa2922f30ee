# shared-views/textviews: the table editor filters on the worker pool.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(TolvaneSharedViews PRIVATE Qt6::Concurrent)
