# Checks the layering of the program's folders: run with
#   cmake -DROOT=<source folder> -P CheckLayers.cmake
# Each folder below is one layer. Lowest first; folders on one line stand
# side by side. The Qt-free part, one library per folder:
#   platform (without platform/qt)          quilmora_platform
#   model                                   quilmora_model
#   files | analysis                        quilmora_files, quilmora_analysis
#   evaluation                              quilmora_evaluation
#   presentation                            quilmora_presentation
#   chain                                   quilmora_chain
#   editing                                 quilmora_editing
#   rendering (without rendering/qt)        quilmora_drawing
#   report (without report/qt)              quilmora_report
# and on top of it the GUI, one library (quilmora_gui) whose folders are
# layers all the same:
#   platform/qt                             the Qt side of the platform services
#   rendering/qt                            the canvas on a QPainter
#   forms                                   what the forms share: the form kit, the
#                                           tool palette, the forms table, the port
#                                           of the main window
#   elements | outline | report/qt          the dialogs and palettes
#   mainwindow                              the main window, its own dialogs and the
#                                           creation of every form
#   app                                     the program's start
# A source file may include (with "folder/file.h" or <folder/file.h>) only
# files of its own folder or of a lower layer: never a layer beside it or
# above it. Below the GUI no file includes a Qt header. Every folder of the
# program that holds sources (tests/, bench/ and fuzz/ aside) must be one of
# the layers, so that none goes unchecked. Fails with one line per offending
# include or folder.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "CheckLayers.cmake: pass -DROOT=<source folder>")
endif()

# folder:rank, lowest first; folders of the same rank stand side by side. The
# GUI begins at gui_rank.
set(layers
    platform:0 model:1 files:2 analysis:2 evaluation:3 presentation:4 chain:5 editing:6 rendering:7 report:8
    platform/qt:9 rendering/qt:10 forms:11 elements:12 outline:12 report/qt:12 mainwindow:13 app:14)
set(gui_rank 9)
set(folders)
set(order "")
set(previous_rank "")
foreach(entry IN LISTS layers)
  string(REPLACE ":" ";" pair "${entry}")
  list(GET pair 0 folder)
  list(GET pair 1 rank)
  list(APPEND folders ${folder})
  set("rank_of_${folder}" ${rank})
  if(order STREQUAL "")
    set(order "${folder}")
  elseif(rank EQUAL previous_rank)
    string(APPEND order " | ${folder}")
  else()
    string(APPEND order " < ${folder}")
  endif()
  set(previous_rank ${rank})
endforeach()

# The layer folder of a file named by its path relative to ROOT (a file right
# inside a layer folder); empty for anything else.
function(layer_of path out)
  set(folder "")
  if(path MATCHES "^(.+)/[^/]+$")
    if(DEFINED "rank_of_${CMAKE_MATCH_1}")
      set(folder "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

set(errors)

# The folders of the program: each one that holds sources is a layer.
set(strays)
file(GLOB tops RELATIVE "${ROOT}" "${ROOT}/*")
foreach(top IN LISTS tops)
  if(top MATCHES "^(tests|bench|fuzz)$" OR NOT EXISTS "${ROOT}/${top}/CMakeLists.txt")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.cpp")
  foreach(path IN LISTS found)
    get_filename_component(folder "${path}" DIRECTORY)
    if(NOT DEFINED "rank_of_${folder}")
      list(APPEND strays "${folder}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES strays)
foreach(folder IN LISTS strays)
  list(APPEND errors "the folder ${folder} holds sources but is no layer: give it its rank here")
endforeach()

set(files)
foreach(folder IN LISTS folders)
  file(GLOB found RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "No layer sources under ${ROOT}")
endif()

foreach(path IN LISTS files)
  layer_of("${path}" own)
  set(own_rank "${rank_of_${own}}")
  file(STRINGS "${ROOT}/${path}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    # The project's file that the line includes, and the name as written.
    # The source folder is on the include path, so <folder/file.h> names
    # the project's file as "folder/file.h" does when folder is one of its
    # folders; any other <...> is a system or library header.
    set(included "")
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
      set(included "${CMAKE_MATCH_1}")
      set(written "${included}")
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]*)>")
      set(angled "${CMAKE_MATCH_1}")
      set(top "")
      if(angled MATCHES "^([^/]+)/")
        set(top "${CMAKE_MATCH_1}")
      endif()
      if(NOT top STREQUAL "" AND IS_DIRECTORY "${ROOT}/${top}")
        set(included "${angled}")
        set(written "<${angled}>")
      elseif(own_rank LESS gui_rank AND angled MATCHES "^Q")
        list(APPEND errors "${path} (${own}) includes the Qt header ${angled}")
      endif()
    endif()
    if(included STREQUAL "")
      continue()
    endif()
    layer_of("${included}" theirs)
    if(theirs STREQUAL "")
      list(APPEND errors "${path} (${own}) includes ${written}, which is not a file of a layer named by its folder")
    elseif(NOT theirs STREQUAL own)
      set(their_rank "${rank_of_${theirs}}")
      if(their_rank EQUAL own_rank)
        list(APPEND errors "${path} (${own}) includes ${written} of the layer ${theirs} beside it")
      elseif(their_rank GREATER own_rank)
        list(APPEND errors "${path} (${own}) includes ${written} of the higher layer ${theirs}")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "Layering broken. The layers, lowest first:\n  ${order}\nThe offenders:\n  ${text}")
endif()
message(STATUS "Layering holds in ${count} files; the layers, lowest first: ${order}")
