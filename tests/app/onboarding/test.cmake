# The gallery writes its pictures under the build tree and reads the English texts.
tolvane_add_translations(app_onboarding_onboarding_gallery_test ${PROJECT_SOURCE_DIR}/app/i18n)
target_compile_definitions(app_onboarding_onboarding_gallery_test PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")
# The view's tests read the English texts too, so that pictures of the pages show them.
tolvane_add_translations(app_onboarding_onboardingview_test ${PROJECT_SOURCE_DIR}/app/i18n)
