# Shared compile settings for every target of the project.
add_library(starhold_options INTERFACE)
target_compile_options(starhold_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Woverloaded-virtual -Wimplicit-fallthrough)
if(STARHOLD_WERROR)
    target_compile_options(starhold_options INTERFACE -Werror)
endif()
if(STARHOLD_SANITIZE)
    target_compile_options(starhold_options INTERFACE -fsanitize=address,undefined
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(starhold_options INTERFACE -fsanitize=address,undefined)
endif()

# A library made of every source below its folder, concern folders included,
# except the folders that make libraries of their own (a CMakeLists.txt of
# their own): new units need no list edits. Every library includes from the
# one root common/, naming the library and the folder ("rules/formula/...").
function(starhold_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE own_libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list_file IN LISTS own_libraries)
        get_filename_component(folder ${list_file} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/common)
    target_link_libraries(${name} PUBLIC starhold_options ${ARG_DEPENDS})
endfunction()
