# add_program(<name> <source>... [COMPILE_OPTIONS <opt>...])
#   One program of the suite: an executable named exactly <name>, built on the common frame.
function(add_program name)
  cmake_parse_arguments(ARG "" "" "COMPILE_OPTIONS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE suite_common)
  target_compile_definitions(${name} PRIVATE PROGRAM_NAME="${name}")
  target_compile_options(${name} PRIVATE ${ARG_COMPILE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# add_script_test(<name> <script> [<arg>...])
#   A Python test driver run by CTest; it finds the programs through SUITE_BIN_DIR.
function(add_script_test name script)
  add_test(NAME ${name}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARGN})
  # Modules come from testing/ and from the problem's folder (the first below the source root).
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" problem "${folder}")
  set(python_path ${CMAKE_SOURCE_DIR}/testing)
  if(problem)
    string(APPEND python_path ":${CMAKE_SOURCE_DIR}/${problem}")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SUITE_BIN_DIR=${CMAKE_BINARY_DIR}/bin;PYTHONPATH=${python_path};PYTHONDONTWRITEBYTECODE=1"
    TIMEOUT 900)
endfunction()

# add_unit_test(<name> <source>...)
#   A GoogleTest binary for shared pieces; kept out of bin/ so that bin/ holds only the suite's programs.
function(add_unit_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE suite_common GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PROGRAM_NAME="${name}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/unit)
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# add_header_check()
#   Compiles each header of the calling folder on its own, so every header includes what it uses.
function(add_header_check)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "-" target ${folder}-headers)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
  set(sources)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/header-check/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${folder}/${name}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE suite_common)
  target_compile_definitions(${target} PRIVATE PROGRAM_NAME="${target}")
endfunction()

# add_headers_together()
#   Compiles every header below the calling folder, subfolders included, in one file, so that any
#   two of them can meet in one program without a clash of names.
function(add_headers_together)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "-" target ${folder}-headers-together)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
  list(SORT headers)
  set(content "")
  foreach(header ${headers})
    string(APPEND content "#include \"${header}\"\n")
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/header-check/all-headers.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "${content}")
  add_library(${target} OBJECT ${source})
  target_link_libraries(${target} PRIVATE suite_common)
  target_compile_definitions(${target} PRIVATE PROGRAM_NAME="${target}")
endfunction()
