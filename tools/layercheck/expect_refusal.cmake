# Runs the layer checker on a tree that breaks the order and expects a failure naming EXPECTED.
execute_process(COMMAND ${CHECKER} ${TREE} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the checker accepted ${TREE}:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${EXPECTED}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the refusal does not name ${EXPECTED}:\n${out}${err}")
endif()
