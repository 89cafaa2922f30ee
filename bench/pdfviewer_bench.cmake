# The corpus book is made from the PDFs that scripts/gather-corpus.sh gathers into the build folder.
target_compile_definitions(pdfviewer_bench PRIVATE BREVIX_CORPUS_DIR="${CMAKE_BINARY_DIR}/corpus")
