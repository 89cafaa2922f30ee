# The preview root grabs its views with the application's texts.
tolvane_add_translations(app_preview_previewrootview_test ${PROJECT_SOURCE_DIR}/app/i18n)
