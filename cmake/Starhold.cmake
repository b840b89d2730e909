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

# A library made of every source in its folder: new units need no list edits.
function(starhold_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        # A subsystem whose units have not landed yet still gives a library.
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC starhold_options ${ARG_DEPENDS})
endfunction()
