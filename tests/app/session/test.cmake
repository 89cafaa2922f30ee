target_compile_definitions(app_session_documentsession_test PRIVATE APP_SESSION_QM="${CMAKE_BINARY_DIR}/app/session.qm")
add_dependencies(app_session_documentsession_test brevix)

# The preferences meet the extension peer of the cross-process tests on a private bus.
target_link_libraries(app_session_appreferences_test PRIVATE TolvaneIpcTestSupport)
target_compile_definitions(app_session_appreferences_test PRIVATE IPC_PEER_QUICKLOOK="$<TARGET_FILE:ipc_peer_quicklook>")
add_dependencies(app_session_appreferences_test ipc_peer_quicklook)

# The dialog grabs and the feedback texts use the English tables.
tolvane_add_translations(app_session_dialogprovider_test ${PROJECT_SOURCE_DIR}/app/i18n)

# Reveal and the privacy folder go to a fake file manager on a private bus.
target_link_libraries(app_session_systemhelpers_test PRIVATE TolvaneFakeFileManager)
tolvane_add_translations(app_session_systemhelpers_test ${PROJECT_SOURCE_DIR}/app/i18n)
target_link_libraries(app_session_sessioncommands_test PRIVATE TolvaneFakeFileManager)

# The notices carry the file names through the English tables.
tolvane_add_translations(app_session_settingssavenotice_test ${PROJECT_SOURCE_DIR}/app/i18n)
