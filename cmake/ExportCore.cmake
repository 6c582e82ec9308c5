# A program that loads the sheet module hands it its core: the module leaves
# the core's symbols undefined and binds them to the program's at load, so
# the process has one core, one copy of its state. The program exports its
# symbols and takes in every object of the core, whether it calls it or not
# (each once: the archives, which also link one another, would repeat them).
#   sorami_export_core(<executable>)
function(sorami_export_core target)
    target_link_libraries(${target} PRIVATE sorami_core)
    foreach(library IN LISTS SORAMI_CORE_LIBRARIES)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${library}>)
    endforeach()
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
