# cmake -DABC2MIDI=... -DSCORE=in.abc -DMIDI=out.mid -P abc_to_midi.cmake
# Runs abc2midi quietly and fails the build, with abc2midi's own words, when no MIDI file comes out.
get_filename_component(dir ${MIDI} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(REMOVE ${MIDI})
execute_process(COMMAND ${ABC2MIDI} ${SCORE} 1 -o ${MIDI} -quiet
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
if(NOT EXISTS ${MIDI})
  message(FATAL_ERROR "abc2midi wrote no MIDI for ${SCORE}:\n${out}")
endif()
string(FIND "${out}" "Error" error_at)
if(NOT error_at EQUAL -1)
  file(REMOVE ${MIDI})
  message(FATAL_ERROR "abc2midi reported errors in ${SCORE}:\n${out}")
endif()
