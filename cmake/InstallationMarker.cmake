# Runs last in `cmake --install`: writes the marker that makes the installation
# folder Brevix's own, listing every file installed into it (the marker too),
# relative to the folder. The updater replaces only a folder that holds this
# marker and nothing the marker and the update do not list.
set(_marker "share/brevix/installed-files")
set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
cmake_path(NORMAL_PATH _root)
string(REGEX REPLACE "/+$" "" _root "${_root}")
set(_listed "${_marker}")
foreach(_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(NORMAL_PATH _file)
    foreach(_base IN ITEMS "${_root}" "${CMAKE_INSTALL_PREFIX}")
        string(LENGTH "${_base}/" _length)
        string(SUBSTRING "${_file}" 0 ${_length} _head)
        if(_head STREQUAL "${_base}/")
            string(SUBSTRING "${_file}" ${_length} -1 _relative)
            list(APPEND _listed "${_relative}")
            break()
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES _listed)
list(SORT _listed)
list(JOIN _listed "\n" _lines)
# Installations into other folders may run at once: each stages its own marker.
string(MD5 _stage "${_root}")
set(_stage "${BREVIX_MARKER_STAGE}/${_stage}")
file(WRITE "${_stage}/installed-files" "Brevix installation\n${_lines}\n")
file(INSTALL "${_stage}/installed-files" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/brevix")
