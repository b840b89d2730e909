# Runs the built map compiler from the build tree on the demo galaxy, twice,
# without a display (the second time with DISPLAY and WAYLAND_DISPLAY naming
# servers that do not exist, which must count as no display, not abort): both
# runs must succeed with a clean standard error, log exactly the save line
# and write the same bytes.
# Without an argument and a display the program must refuse; a map with a
# fault must fail and show the fault on standard error. The program itself
# loads no window library: with a display named it hands over to the window
# program beside it (the second run goes that way where one was built).
#   cmake -DPROGRAM=... -DMAP=... -P Run_Demo_Galaxy.cmake

get_filename_component(program_dir ${PROGRAM} DIRECTORY)
set(output ${program_dir}/Demo_Galaxy.map)
set(log ${program_dir}/MapCompiler.log)
set(env_first --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
set(env_second --unset=QT_QPA_PLATFORM DISPLAY=:12345 WAYLAND_DISPLAY=starhold-no-such-display)

execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE rc)
if(rc EQUAL 0 AND libraries MATCHES "libQt[0-9]")
    message(FATAL_ERROR "the command-line program loads window libraries:\n${libraries}")
endif()

foreach(run first second)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_${run}} ${PROGRAM}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: starhold-map-compiler MAPFILE")
        message(FATAL_ERROR "${run} run without an argument: status ${rc}, standard error '${err}'")
    endif()
endforeach()

foreach(run first second)
    file(REMOVE ${output} ${log})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_${run}} ${PROGRAM} ${MAP}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${run} run failed with status ${rc}: ${err}")
    endif()
    # The start-up lists the sound devices; on a machine without sound
    # hardware that must stay as quiet as the rest of a good run.
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "${run} run wrote to standard error: '${err}'")
    endif()
    file(READ ${log} log_text)
    if(NOT log_text STREQUAL "Compiled map saved: ${output}\n")
        message(FATAL_ERROR "${run} run logged '${log_text}'")
    endif()
    file(SHA256 ${output} hash_${run})
endforeach()
if(NOT hash_first STREQUAL hash_second)
    message(FATAL_ERROR "two fresh runs wrote different compiled maps")
endif()

get_filename_component(maps ${MAP} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_first} ${PROGRAM} ${maps}/Bad_Warp_Destination.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "System \"Farpoint\", object 3: the warp destination names no system")
    message(FATAL_ERROR "a map with a bad warp destination: status ${rc}, standard error '${err}'")
endif()
