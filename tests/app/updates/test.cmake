# The system updater's test serves its feed from the update tests' loopback https server.
target_link_libraries(app_updates_systemupdater_test PRIVATE TolvaneUpdateTestKeys)
