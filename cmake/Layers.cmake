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
