# platform/pasteboard: the clipboard.
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui)
