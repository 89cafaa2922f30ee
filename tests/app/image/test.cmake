# The viewer's grabs show the application's texts.
tolvane_add_translations(app_image_imagepreviewview_test ${PROJECT_SOURCE_DIR}/app/i18n)
