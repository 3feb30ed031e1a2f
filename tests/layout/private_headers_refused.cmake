# Builds each probe target named in PROBES in the build folder BUILD and requires each build to fail
# because a private header of the core is not on the program's include path, and for no other
# reason: the probe includes a public header first, which must be found.
#   cmake -DBUILD=<build folder> -DPROBES=a;b -P private_headers_refused.cmake
foreach(probe ${PROBES})
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${probe}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${probe}: files/file_system.h, private to the core, was found")
  endif()
  if(NOT output MATCHES "files/file_system\\.h[:'].*(No such file|not found)")
    message(FATAL_ERROR "${probe} failed for another reason than the private header:\n${output}")
  endif()
  if(output MATCHES "orvanta/files\\.h[:'].*(No such file|not found)")
    message(FATAL_ERROR "${probe}: the public header orvanta/files.h was not found:\n${output}")
  endif()
  message(STATUS "${probe}: the private header is out of reach")
endforeach()
