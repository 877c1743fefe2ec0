# Whole matches through kokuhyo-tool play, with the invariants checked after
# every frame. MODE "check" plays MATCHES matches without drawing and fails on
# any violation; MODE "drawing" plays one match with and one without drawing
# and fails unless both give the same digest (no picture, nor any counter
# kept only for the picture, may steer the game).
function(play out)
  execute_process(COMMAND ${TOOL} play --seed ${SEED} ${ARGN}
                  OUTPUT_VARIABLE got ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT got MATCHES "0 violations")
    message(FATAL_ERROR "play --seed ${SEED} ${ARGN} failed (${rc}):\n${got}${err}")
  endif()
  string(REGEX MATCH "digest [0-9a-f]+" digest "${got}")
  set(${out} "${digest}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "check")
  play(digest --matches ${MATCHES} --check --no-draw)
elseif(MODE STREQUAL "drawing")
  play(drawn --matches 1)
  play(undrawn --matches 1 --no-draw)
  if(NOT drawn STREQUAL undrawn)
    message(FATAL_ERROR "drawing changes the play: ${drawn} drawn, ${undrawn} without drawing")
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
