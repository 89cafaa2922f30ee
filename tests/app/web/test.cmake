tolvane_add_translations(app_web_htmlviewportmode_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_web_htmldocument_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_web_htmlpreviewview_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_web_htmlexport_test ${PROJECT_SOURCE_DIR}/app/i18n)
