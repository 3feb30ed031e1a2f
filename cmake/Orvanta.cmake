# orvanta_library(NAME [DEPENDS lib...]): a static library of every .cpp file in the calling
# folder, named orvanta_NAME, with the project root on the include path so that headers are
# included as "folder/file.h". A folder of headers only becomes an interface library.
function(orvanta_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(orvanta_${name} STATIC ${sources})
    target_include_directories(orvanta_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(orvanta_${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(orvanta_${name} INTERFACE)
    target_include_directories(orvanta_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(orvanta_${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()
