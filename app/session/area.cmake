# app/session: the build tree (never a place to register launch at login from) and the feedback address.
set(BREVIX_FEEDBACK_ADDRESS "feedback@brevix.io" CACHE STRING "Recipient of the feedback mail")
target_compile_definitions(BrevixApp PRIVATE
    TOLVANE_BUILD_TREE="${CMAKE_BINARY_DIR}"
    BREVIX_FEEDBACK_ADDRESS="${BREVIX_FEEDBACK_ADDRESS}")
