# Fails when a program-wide variable of the layers below the GUI is missing
# from the start-state list of the headless tests
# (tests/support/ProgramStartState.cpp): a variable left off the list carries
# its value from one test into the next when they share a process.
#   cmake -DFOLDERS=a|b -DLIST=<file> -P CheckStartStateList.cmake
# Reads the headers right inside each folder (not those of qt/ below it). A
# variable is an `extern` declaration that opens a line and is not const; the
# element lists are declared and kept through their X-macro, indented, and
# are not read here. LIST must name each variable as a whole word.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED FOLDERS OR NOT DEFINED LIST)
  message(FATAL_ERROR "CheckStartStateList.cmake: pass -DFOLDERS=<a|b> -DLIST=<file>")
endif()
string(REPLACE "|" ";" folders "${FOLDERS}")
file(READ "${LIST}" kept)

set(missing "")
set(checked 0)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "no such folder: ${folder}")
  endif()
  file(GLOB headers "${folder}/*.h")
  foreach(header IN LISTS headers)
    file(STRINGS "${header}" declarations REGEX "^extern ")
    foreach(declaration IN LISTS declarations)
      if(declaration MATCHES "^extern (const|constexpr) ")
        continue()
      endif()
      string(REGEX REPLACE "^extern +" "" names "${declaration}")
      string(REGEX REPLACE "[\\]?;.*" "" names "${names}")
      string(REGEX REPLACE "\\[[^]]*\\]" "" names "${names}")
      # Template arguments, innermost first, so that no comma inside them is taken for a separator.
      set(previous "")
      while(NOT names STREQUAL previous)
        set(previous "${names}")
        string(REGEX REPLACE "<[^<>]*>" "" names "${names}")
      endwhile()
      # "Type First, Second": the type goes, the names stay.
      string(REGEX REPLACE "^[A-Za-z0-9_:]+[ *&]+" "" names "${names}")
      string(REPLACE "," ";" names "${names}")
      foreach(name IN LISTS names)
        string(STRIP "${name}" name)
        if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
          message(FATAL_ERROR "${header}: cannot read the declaration '${declaration}'")
        endif()
        math(EXPR checked "${checked} + 1")
        if(NOT kept MATCHES "[^A-Za-z0-9_]${name}[^A-Za-z0-9_]")
          get_filename_component(file "${header}" NAME)
          string(APPEND missing "\n  ${file}: ${name}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no program-wide variables found")
endif()
if(NOT missing STREQUAL "")
  message(FATAL_ERROR "not on the start-state list ${LIST}:${missing}")
endif()
message(STATUS "${checked} program-wide variables, each on the start-state list")
