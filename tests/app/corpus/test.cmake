# The reader sweep runs each file of the real-file corpus (gathered into the
# build folder by scripts/gather-corpus.sh) through its readers, each file in
# a child process of its own.
add_executable(app_corpus_readersweep_child ${CMAKE_CURRENT_LIST_DIR}/readersweepchild.cpp)
set_target_properties(app_corpus_readersweep_child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_include_directories(app_corpus_readersweep_child PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(app_corpus_readersweep_child PRIVATE BrevixApp TolvaneSharedViews TolvaneCore TolvanePlatform Qt6::Widgets)

add_executable(app_corpus_readersweep ${CMAKE_CURRENT_LIST_DIR}/readersweep.cpp)
set_target_properties(app_corpus_readersweep PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_corpus_readersweep PRIVATE TolvaneTestSupport)
target_compile_definitions(app_corpus_readersweep PRIVATE
    READER_SWEEP_CHILD="$<TARGET_FILE:app_corpus_readersweep_child>" BREVIX_CORPUS_DIR="${CMAKE_BINARY_DIR}/corpus")
add_dependencies(app_corpus_readersweep app_corpus_readersweep_child)
gtest_discover_tests(app_corpus_readersweep
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS corpus ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 900)
