# cmake -DBUILD_DIR=... -DPROBE=... -DHEADER=... -P back_include.cmake
# Builds the probe; passes only when it fails to compile because HEADER is
# not on its include path.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${PROBE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "${PROBE} compiled: its library reaches ${HEADER}")
endif()
string(REPLACE "." "\\." header "${HEADER}")
# GCC: "fatal error: a/b.h: No such file or directory"; clang: "fatal error: 'a/b.h' file not found".
string(REGEX MATCH "[^\n]*fatal error: '?${header}'?(: No such file or directory| file not found)"
       refusal "${output}")
if(NOT refusal)
    message(FATAL_ERROR "${PROBE} failed, but not for want of ${HEADER}:\n${output}")
endif()
message(STATUS "Refused: ${refusal}")
