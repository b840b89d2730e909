# Compiles a galaxy written by make_galaxy_map (60 systems of 12 objects:
# warp links both ways, planets, asteroid fields, storms, abilities of every
# scope) in a fresh run of the program and compares the compiled map with the
# bytes it had when this test was written. Any change in reading, building or
# writing a galaxy shows here, down to one value.
#   cmake -DGENERATOR=... -DPROGRAM=... -DWORK=... -DEXPECTED=<sha256> -P Run_Generated_Galaxy.cmake

get_filename_component(program_dir ${PROGRAM} DIRECTORY)
set(map ${WORK}/Pinned_Generated_Galaxy.txt)
set(output ${program_dir}/Pinned_Generated_Galaxy.map)
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${output})

execute_process(COMMAND ${GENERATOR} ${map} 60 12 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make_galaxy_map failed with status ${rc}: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${PROGRAM} ${map}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${output})
    message(FATAL_ERROR "the compile failed with status ${rc}: ${err}")
endif()
file(SHA256 ${output} digest)
file(REMOVE ${output} ${map})
if(NOT digest STREQUAL EXPECTED)
    message(FATAL_ERROR "the compiled map changed: sha256 ${digest}, pinned ${EXPECTED}")
endif()
