# Runs the checker on the broken levels: it must exit non-zero and name every broken file.
execute_process(COMMAND ${CHECKER} ${ASSETS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(code EQUAL 0)
  message(FATAL_ERROR "the checker accepted broken levels")
endif()
set(expected
  "FAIL 5x5_ambiguous: ${ASSETS}/Levels/5x5_ambiguous/design.png: several solutions"
  "FAIL 7x5_odd_width: ${ASSETS}/Levels/7x5_odd_width/design.png: 7 columns (5, 10, 15 or 20 are supported)"
  "FAIL 5x5_text_mismatch: ${ASSETS}/Levels/5x5_text_mismatch/design.txt: differs from design.png at (1, 4)"
  "FAIL 5x5_bad_record: ${ASSETS}/Levels/5x5_bad_record/content.json: field \"attackTimer\" should be a number; using its default."
  "FAIL 5x5_no_picture: ${ASSETS}/Levels/5x5_no_picture/content.json: picture \"Levels/5x5_no_picture/design\" not found"
  "FAIL 5x5_unlisted: ${ASSETS}/descriptionRegistry.json: no description for this level"
  "FAIL descriptionRegistry: ${ASSETS}/descriptionRegistry.json: \"5x5_gone\" names no level"
  "FAIL names: ${ASSETS}/Localization/French.json: French has no text for level \"5x5_unlisted\""
  "FAIL map: waypoint \"a\" (${ASSETS}/Map/Village.json): link \"nowhere\" names no waypoint"
  "FAIL map: waypoint \"c\" (${ASSETS}/Map/Village.json): level \"5x5_ambiguous\" is already on waypoint \"b\""
  "FAIL map: waypoint \"island\" (${ASSETS}/Map/Village.json): cannot be reached from the start \"start\""
  "FAIL map: level \"7x5_odd_width\" stands on no waypoint of the map"
  "FAIL map: waypoint \"horse\" (${ASSETS}/Map/Plain.json): level \"5x5_horse\" wins \"WIN_VILLAGE\", an achievement of the Village, but stands in the Plain"
  "FAIL names: ${ASSETS}/Localization/English.json: English has no text for heroine's line \"hero_line_01_girl\""
  # its text source is in the streaming-assets grid form and agrees with the picture
  "ok   5x5_unlisted ")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the checker's output: ${line}")
  endif()
endforeach()
