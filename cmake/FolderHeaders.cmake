# A library sees the headers of its own folder and of the libraries it links,
# never the whole source tree. Sources include "folder/name.h", so each
# folder gets an include folder in the build tree that holds only a link of
# that name to the source folder.
#   sorami_folder_headers(<target> <PUBLIC|PRIVATE> [folder])
# The folder defaults to the one of the calling CMakeLists.txt, as a path
# from the source root: a library of app/window/ includes "app/window/name.h".
function(sorami_folder_headers target scope)
    if(ARGC GREATER 2)
        set(folder ${ARGV2})
    else()
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
        message(FATAL_ERROR "sorami_folder_headers: no folder ${folder}")
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# sorami_version.h, made from project(VERSION), for the few sources that show it.
function(sorami_version_header target)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
