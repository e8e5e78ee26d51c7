# lunko_assets(<name> COMMAND <program> <argument>... SOURCES <glob>...)
#
# The target <name>, part of the default build and of the target "assets": it runs one of our programs whenever the
# program or a file that matches a glob (below the project, at any depth) has changed, come or gone.
# It does nothing in a build that takes its assets from another.
add_custom_target(assets)

function(lunko_assets name)
    cmake_parse_arguments(PARSE_ARGV 1 assets "" "" "COMMAND;SOURCES")
    if(LUNKO_ASSETS_FROM)
        add_custom_target(${name})
        return()
    endif()

    list(TRANSFORM assets_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${assets_SOURCES})
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.sources)
    file(GENERATE OUTPUT ${listing} CONTENT "${sources}")
    list(GET assets_COMMAND 0 program)

    add_custom_command(OUTPUT ${name}.stamp
        COMMAND ${assets_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${program} ${listing} ${sources}
        COMMENT "Building the ${name}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${name}.stamp)
    add_dependencies(assets ${name})
endfunction()
