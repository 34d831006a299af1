# Files embedded under numbers, which shell/stores/resource_module.h reads back.

# tessaly_embed_resources(<target> <id> <file> [<id> <file>]...)
#
# Once for a target. A file that another folder's rule makes also needs add_dependencies() on that rule's target.
function(tessaly_embed_resources target)
    while(ARGN)
        list(POP_FRONT ARGN id file)
        cmake_path(ABSOLUTE_PATH file)
        list(APPEND files ${file})
        string(APPEND blobs "EMBED(${id}, \"${file}\");\n")
        string(APPEND entries "    {${id}, resource_${id}, resource_${id}_end},\n")
    endwhile()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/resources.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${files}")
    target_sources(${target} PRIVATE ${source})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# tessaly_resource_library(<name> <id> <file> [<id> <file>]...) builds <name>.so, which holds nothing else.
function(tessaly_resource_library name)
    add_library(${name} MODULE)
    set_target_properties(${name} PROPERTIES PREFIX "")
    tessaly_embed_resources(${name} ${ARGN})
endfunction()
