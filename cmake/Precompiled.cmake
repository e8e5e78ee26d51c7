# lunko_precompile_headers()
#
# Compiles the sources of every library with cmake/precompiled/code.h, and those of every test program with tests.h,
# parsed once beforehand. Each is included as lunko_precompiled.h through the include path, where GCC finds its
# precompiled form beside it; Clang and clang-tidy, which do not look for one there, read the header itself.
function(lunko_precompile_headers)
    set(code)
    set(tests)
    lunko_all_targets(targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(options ${target} COMPILE_OPTIONS)
        if(type STREQUAL "EXECUTABLE" AND "-O0" IN_LIST options)
            list(APPEND tests ${target})
        elseif(type MATCHES "^(STATIC|MODULE)_LIBRARY$")
            list(APPEND code ${target})
        endif()
    endforeach()
    lunko_precompiled_header(code USERS ${code})
    lunko_precompiled_header(tests USERS ${tests} OPTIONS -O0 -fPIE LIBRARIES GTest::gmock)
endfunction()

# lunko_precompiled_header(<name> USERS <target>... [OPTIONS <option>...] [LIBRARIES <target>...])
#
# A precompiled header holds only for the options and macros that it was made with, so it is made by a target with the
# options of its users and their libraries' macros, and -Winvalid-pch makes one that does not hold an error.
function(lunko_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 header "" "" "USERS;OPTIONS;LIBRARIES")
    set(folder ${CMAKE_BINARY_DIR}/precompiled/${name})
    set(header ${folder}/lunko_precompiled.h)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/precompiled/${name}.h ${header} COPYONLY)
    foreach(target ${header_USERS})
        target_include_directories(${target} PRIVATE ${folder})
        target_compile_options(${target} PRIVATE -Winvalid-pch "SHELL:-include lunko_precompiled.h")
    endforeach()
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()

    set(maker lunko_precompiled_${name})
    add_library(${maker} OBJECT ${header})
    set_source_files_properties(${header} PROPERTIES LANGUAGE CXX COMPILE_OPTIONS "-xc++-header")
    target_compile_options(${maker} PRIVATE ${header_OPTIONS})
    target_link_libraries(${maker} PRIVATE fmt::fmt ${header_LIBRARIES})
    add_custom_command(OUTPUT ${header}.gch
        COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_OBJECTS:${maker}> ${header}.gch
        DEPENDS $<TARGET_OBJECTS:${maker}>
        VERBATIM)
    add_custom_target(${maker}_ready DEPENDS ${header}.gch)
    foreach(target ${header_USERS})
        add_dependencies(${target} ${maker}_ready)
        # GCC leaves what came from a precompiled header out of a source's dependencies.
        get_target_property(sources ${target} SOURCES)
        set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${header}.gch)
    endforeach()
endfunction()
