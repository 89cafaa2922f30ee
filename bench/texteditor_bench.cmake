# The editor benchmark times the parse on a pool thread too.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(texteditor_bench PRIVATE Qt6::Concurrent)
