# lunko_sources(<variable> <folder>): every .cpp file below the folder.
function(lunko_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# lunko_layer(<target> <folder> [USES <target>...] [PRIVATE <target>...])
#
# A library of the sources in a folder, other than a main.cpp. Its headers are included as "<folder>/Name.h" through an
# include root that holds that folder alone, so an include of a layer that is not among USES fails to build.
function(lunko_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;PRIVATE")
    get_filename_component(source ${folder} ABSOLUTE)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    string(REGEX REPLACE "^(src|tests)/" "" name ${name})

    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)

    lunko_sources(sources ${source})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${layer_USES})
    endif()
endfunction()

# Adds each folder below this one that has a CMakeLists.txt.
function(lunko_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list ${lists})
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# lunko_all_targets(<variable>): every target that has been added so far, in every folder.
function(lunko_all_targets variable)
    set(all)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_directory_property(below DIRECTORY ${folder} SUBDIRECTORIES)
        list(APPEND folders ${below})
        get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
        list(APPEND all ${targets})
    endwhile()
    set(${variable} ${all} PARENT_SCOPE)
endfunction()

# lunko_group(<target>): a target that stands for all that has been added to the default build so far.
function(lunko_group group)
    add_custom_target(${group})
    lunko_all_targets(targets)
    foreach(target ${targets})
        get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
        if(NOT excluded)
            add_dependencies(${group} ${target})
        endif()
    endforeach()
endfunction()
