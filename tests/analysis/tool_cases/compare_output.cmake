# Runs TOOL with SUBCOMMAND on INPUT and fails unless its output is EXPECTED,
# line for line, and its exit code EXPECTED_RC.
execute_process(COMMAND ${TOOL} ${SUBCOMMAND} INPUT_FILE ${INPUT} OUTPUT_VARIABLE got RESULT_VARIABLE rc)
file(READ ${EXPECTED} want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "${SUBCOMMAND} printed:\n${got}\nexpected:\n${want}")
endif()
if(NOT rc STREQUAL EXPECTED_RC)
  message(FATAL_ERROR "${SUBCOMMAND} exited with ${rc}, expected ${EXPECTED_RC}")
endif()
