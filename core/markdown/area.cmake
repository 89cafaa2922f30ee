# core/markdown: rendering, the MarkdownAssets folder, export formats, long-PNG export and the local-image URL scheme.
find_package(ZLIB REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(TolvaneCore PUBLIC Qt6::Gui PRIVATE ZLIB::ZLIB Qt6::Concurrent)

# The "MarkdownAssets" folder beside the library (build/lib/MarkdownAssets in the
# build tree): highlight.js and its GitHub styles from the pinned npm package,
# plus any page of our own under core/resources/MarkdownAssets. The npm folder
# belongs to scripts/install-deps.sh: the build only copies from it, so that
# cleaning the build never needs the registry again.
set(TOLVANE_NPM_DIR ${PROJECT_SOURCE_DIR}/core/resources/npm)
set(TOLVANE_HLJS_DIR ${TOLVANE_NPM_DIR}/node_modules/@highlightjs/cdn-assets)
set(TOLVANE_ASSETS_DIR ${CMAKE_BINARY_DIR}/lib/MarkdownAssets)
if(NOT EXISTS ${TOLVANE_HLJS_DIR}/highlight.min.js)
    message(FATAL_ERROR "The framework's npm packages are missing in ${TOLVANE_NPM_DIR}: run scripts/install-deps.sh")
endif()

set(_tolvane_asset_copies
    "${TOLVANE_HLJS_DIR}/highlight.min.js|highlight.min.js"
    "${TOLVANE_HLJS_DIR}/styles/github.min.css|hljs-github-light.min.css"
    "${TOLVANE_HLJS_DIR}/styles/github-dark.min.css|hljs-github-dark.min.css")
file(GLOB _tolvane_own_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/core/resources/MarkdownAssets/*)
foreach(_asset IN LISTS _tolvane_own_assets)
    get_filename_component(_asset_name ${_asset} NAME)
    list(APPEND _tolvane_asset_copies "${_asset}|${_asset_name}")
endforeach()

set(_tolvane_asset_outputs)
foreach(_copy IN LISTS _tolvane_asset_copies)
    string(REPLACE "|" ";" _pair ${_copy})
    list(GET _pair 0 _from)
    list(GET _pair 1 _to)
    add_custom_command(OUTPUT ${TOLVANE_ASSETS_DIR}/${_to}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLVANE_ASSETS_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy ${_from} ${TOLVANE_ASSETS_DIR}/${_to}
        DEPENDS ${_from}
        VERBATIM)
    list(APPEND _tolvane_asset_outputs ${TOLVANE_ASSETS_DIR}/${_to})
endforeach()
# The editor page's script: markdown-it, DOMPurify and CodeMirror bundled by
# esbuild into one classic script, since file pages load no module scripts.
set(_tolvane_editor_source ${PROJECT_SOURCE_DIR}/core/resources/editor/markdown_editor.js)
add_custom_command(OUTPUT ${TOLVANE_ASSETS_DIR}/markdown_editor.bundle.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TOLVANE_ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${TOLVANE_NPM_DIR}/node_modules ${TOLVANE_NPM_DIR}/node_modules/.bin/esbuild ${_tolvane_editor_source} --bundle --format=iife --minify --target=chrome102
        --log-level=warning --outfile=${TOLVANE_ASSETS_DIR}/markdown_editor.bundle.js
    WORKING_DIRECTORY ${TOLVANE_NPM_DIR}
    DEPENDS ${_tolvane_editor_source} ${TOLVANE_NPM_DIR}/package-lock.json
    VERBATIM)
list(APPEND _tolvane_asset_outputs ${TOLVANE_ASSETS_DIR}/markdown_editor.bundle.js)
add_custom_target(TolvaneMarkdownAssets ALL DEPENDS ${_tolvane_asset_outputs})
add_dependencies(TolvaneCore TolvaneMarkdownAssets)

include(GNUInstallDirs)
install(DIRECTORY ${TOLVANE_ASSETS_DIR} DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The rendered page's style sheets.
qt_add_resources(TolvaneCore "tolvane_markdown_styles" PREFIX /tolvane/markdown BASE ${PROJECT_SOURCE_DIR}/core/resources/markdown
    FILES ${PROJECT_SOURCE_DIR}/core/resources/markdown/page.css ${PROJECT_SOURCE_DIR}/core/resources/markdown/compact.css)
