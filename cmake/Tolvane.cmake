# Compiler settings and helper functions shared by every target.

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# The compiler's passes talk through pipes, not files in /tmp.
add_compile_options(-pipe)
if(BREVIX_WERROR)
    add_compile_options(-Werror)
endif()

if(BREVIX_SANITIZE)
    # The vptr check is off: JavaScriptCore is built without RTTI, so shared_ptr
    # code inlined into our objects and called back from it looks like a bad vptr.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # Line tables keep the sanitizers' reports readable at a fraction of the
    # size and time of full debug information.
    add_compile_options(-g1)
    # GCC's flow analysis on sanitized code reports members of variants and
    # optionals as maybe uninitialized where every path sets them; the plain
    # build keeps the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

if(BREVIX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "BREVIX_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    # Undefined behaviour stops the target, so that a replayed input that shows it fails.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Qt's own asserts stay on in every build of ours.
add_compile_definitions(QT_FORCE_ASSERTS QT_NO_KEYWORDS)

# Collects the source files of a folder tree, headers included so that AUTOMOC
# sees them. The glob is checked at every build, so a file added or removed
# makes the build configure again. The listing of what was found is a header
# of the target too: it changes when a file comes or goes, and a changed
# header makes AUTOMOC scan again, so a new Q_OBJECT header is mocced at once.
function(tolvane_collect_sources out_var dir)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        ${dir}/*.cpp ${dir}/*.h)
    file(RELATIVE_PATH _name ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${_name}" _name)
    set(_listing ${CMAKE_CURRENT_BINARY_DIR}/tolvane_sources_${_name}.h)
    list(JOIN _sources "\n// " _lines)
    # Written only when the text changes, so an unchanged tree rebuilds nothing.
    file(CONFIGURE OUTPUT ${_listing} CONTENT "#pragma once\n// Sources of ${_name}:\n// ${_lines}\n")
    set(${out_var} ${_sources} ${_listing} PARENT_SCOPE)
endfunction()

# Includes every area.cmake below dir: an area adds its own packages and links there.
macro(tolvane_include_areas dir)
    file(GLOB _areas CONFIGURE_DEPENDS ${dir}/*/area.cmake)
    foreach(_area IN LISTS _areas)
        include(${_area})
    endforeach()
endmacro()

# Compiles every .ts file of a folder and embeds the .qm files under :/i18n of
# target, or under :/i18n/<folder> when a folder is named (a library's tables,
# kept apart from an executable's own tables of the same area). The target's
# properties TOLVANE_TRANSLATIONS and TOLVANE_TRANSLATION_SOURCES list the .qm
# and .ts files (for the tests).
function(tolvane_add_translations target dir)
    file(GLOB _ts CONFIGURE_DEPENDS ${dir}/*.ts)
    if(NOT _ts)
        return()
    endif()
    set(_prefix /i18n)
    if(ARGC GREATER 2)
        string(APPEND _prefix /${ARGV2})
    endif()
    qt_add_lrelease(${target} TS_FILES ${_ts} OPTIONS -idbased -silent QM_FILES_OUTPUT_VARIABLE _qm)
    qt_add_resources(${target} "${target}_i18n" PREFIX ${_prefix} BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${_qm})
    set_property(TARGET ${target} PROPERTY TOLVANE_TRANSLATIONS ${_qm})
    set_property(TARGET ${target} PROPERTY TOLVANE_TRANSLATION_SOURCES ${_ts})
endfunction()

# Installs an executable into the binary folder, finding the framework's
# libraries in the library folder of the same installation.
include(GNUInstallDirs)
function(tolvane_install_executable target)
    file(RELATIVE_PATH _libdir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${_libdir}")
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# Installs a shared library of ours into the library folder, beside the libraries it links.
function(tolvane_install_library target)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
