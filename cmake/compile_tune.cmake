# Compiles one tune from its ABC score into a MIDI file with abc2midi, and
# fails on any error or warning of abc2midi (which itself always exits 0).
#   cmake -DABC2MIDI=... -DSCORE=x.abc -DTUNE=x.mid -P compile_tune.cmake
execute_process(COMMAND ${ABC2MIDI} ${SCORE} -o ${TUNE}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR out MATCHES "Error|Warning")
  file(REMOVE ${TUNE})
  message(FATAL_ERROR "abc2midi could not compile ${SCORE} cleanly:\n${out}")
endif()
