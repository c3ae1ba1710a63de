cmake_minimum_required(VERSION 3.25)
# Runs the demo host once and checks its exit code and output.
#   DEMO    the executable
#   ARGS    its arguments, separated by |
#   INPUT   file given as standard input (optional); the run starts in this
#           folder, so a walk can name its files relative to it
#   RC      expected exit code
#   EXPECT  file of regular expressions, one a line (\n for a line break), each of
#           which must match
#   REJECT  file of regular expressions none of which may match (optional)
#   FIFO    path at which to make a FIFO before the run (optional); nothing
#           ever writes to it, so a host that opens it to read would wait
# The run is stopped after 120 s, so a host that hangs fails instead of
# stalling the suite.
string(REPLACE "|" ";" _args "${ARGS}")
set(_input)
if(INPUT)
  set(_input INPUT_FILE ${INPUT})
endif()
if(FIFO)
  file(REMOVE ${FIFO})
  execute_process(COMMAND mkfifo ${FIFO} RESULT_VARIABLE _made)
  if(NOT _made EQUAL 0)
    message(FATAL_ERROR "cannot make the FIFO ${FIFO}")
  endif()
endif()
execute_process(COMMAND ${DEMO} ${_args} ${_input} TIMEOUT 120 WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
if(FIFO)
  file(REMOVE ${FIFO})
endif()
set(_all "${_out}${_err}")
set(_failed FALSE)
if(NOT "${_rc}" STREQUAL "${RC}")
  message(SEND_ERROR "exit code ${_rc}, expected ${RC}")
  set(_failed TRUE)
endif()
foreach(_kind EXPECT REJECT)
  if(NOT ${_kind})
    continue()
  endif()
  file(STRINGS ${${_kind}} _patterns)
  foreach(_p IN LISTS _patterns)
    if(_p STREQUAL "" OR _p MATCHES "^#")
      continue()
    endif()
    string(REPLACE "\\n" "\n" _p "${_p}")  # \n in a pattern is a line break
    string(REGEX MATCH "${_p}" _m "${_all}")
    if(_kind STREQUAL "EXPECT" AND _m STREQUAL "")
      message(SEND_ERROR "output lacks: ${_p}")
      set(_failed TRUE)
    elseif(_kind STREQUAL "REJECT" AND NOT _m STREQUAL "")
      message(SEND_ERROR "output has: ${_p}")
      set(_failed TRUE)
    endif()
  endforeach()
endforeach()
if(_failed)
  message("---- output ----\n${_all}")
endif()
