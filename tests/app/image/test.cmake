# The viewer's grabs show the application's texts.
tolvane_add_translations(app_image_imagepreviewview_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_image_imageedittoolbar_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_image_inlinetextentry_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_image_annotationlayer_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_image_imagemosaictool_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_image_mosaicoptionsrow_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_image_imagecutout_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_image_imageoutput_test ${PROJECT_SOURCE_DIR}/app/i18n)
