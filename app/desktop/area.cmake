# app/desktop: the desktop entry that names Brevix to the desktop, with every
# MIME type of the groups it can take over as the default application.
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/io.brevix.Brevix.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    RENAME ${TOLVANE_IDENTIFIER_PREFIX}.Brevix.desktop)
