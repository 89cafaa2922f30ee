# app/analytics: the analytics client's configuration file, a resource of the application.
qt_add_resources(BrevixApp "brevix_analytics_configuration" PREFIX /tolvane BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/AnalyticsService-Info.json)
