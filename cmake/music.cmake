# The music is written as ABC scores (assets/Music/*.abc); abc2midi turns each into a standard
# MIDI file in ${GRIDBOUND_MUSIC_DIR} when the game is built. Without abc2midi the game still
# builds and plays without music (it says so at start).
find_program(ABC2MIDI abc2midi)
file(GLOB GRIDBOUND_SCORES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/Music/*.abc)
if(NOT ABC2MIDI)
  message(STATUS "abc2midi not found (Debian package abcmidi): the game is built without music")
  add_custom_target(gridbound_music)
else()
  set(GRIDBOUND_MIDI_FILES)
  foreach(score ${GRIDBOUND_SCORES})
    get_filename_component(track ${score} NAME_WE)
    set(midi ${GRIDBOUND_MUSIC_DIR}/${track}.mid)
    add_custom_command(OUTPUT ${midi}
      COMMAND ${CMAKE_COMMAND} -DABC2MIDI=${ABC2MIDI} -DSCORE=${score} -DMIDI=${midi}
              -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/abc_to_midi.cmake
      DEPENDS ${score} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/abc_to_midi.cmake
      COMMENT "Music ${track}"
      VERBATIM)
    list(APPEND GRIDBOUND_MIDI_FILES ${midi})
  endforeach()
  add_custom_target(gridbound_music ALL DEPENDS ${GRIDBOUND_MIDI_FILES})
endif()
