# A library sees the headers of its own folder and of the libraries it links,
# never the whole source tree. Sources include "folder/name.h", so each
# folder gets an include folder in the build tree that holds only a link of
# that name to the source folder.
#   sorami_folder_headers(<target> <PUBLIC|PRIVATE> [folder])
# The folder defaults to the one of the calling CMakeLists.txt.
function(sorami_folder_headers target scope)
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    else()
        get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    endif()
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
        message(FATAL_ERROR "sorami_folder_headers: no folder ${folder}")
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# sorami_version.h, made from project(VERSION), for the few sources that show it.
function(sorami_version_header target)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
