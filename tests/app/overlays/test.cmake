# The failure messages come from the English tables.
tolvane_add_translations(app_overlays_overlaybatchtranslator_test ${PROJECT_SOURCE_DIR}/app/i18n)
# The sheet's grabs show the application's texts.
tolvane_add_translations(app_overlays_imageexportsheet_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_overlays_overlaytranslationbar_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_overlays_imageocrtranslationdrawer_test ${PROJECT_SOURCE_DIR}/app/i18n)
