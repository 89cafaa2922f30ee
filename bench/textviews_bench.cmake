# The view benchmark drives key presses through Qt Test.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(textviews_bench PRIVATE Qt6::Test)
