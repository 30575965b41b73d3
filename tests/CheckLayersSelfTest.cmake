# Runs CheckLayers.cmake on a small tree in WORK with one file per layer,
# every kind of forbidden include next to allowed ones, and folders that are
# no layer, and checks that exactly the forbidden ones are reported.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED WORK)
  message(FATAL_ERROR "CheckLayersSelfTest.cmake: pass -DWORK=<scratch folder>")
endif()

file(REMOVE_RECURSE "${WORK}")

# The Qt-free layers. Allowed: a system header, the own folder, any lower
# layer. Forbidden: a higher layer (model -> files, evaluation ->
# presentation, presentation -> editing, chain -> editing, editing ->
# rendering, rendering -> report), a layer beside it (files <-> analysis), a
# GUI folder (rendering -> rendering/qt, report -> mainwindow), a file named
# without its folder and a Qt header. The source folder is on the include
# path, so an include in angle brackets of a project folder is judged as the
# same include in quotes is (chain -> <rendering/Paint.h> is forbidden,
# <model/Data.h> allowed), and any other (<sys/stat.h>) is left alone.
file(WRITE "${WORK}/platform/Low.h" "#pragma once\n#include <queue>\n")
file(WRITE "${WORK}/model/Data.h" "#pragma once\n#include \"platform/Low.h\"\n#include \"files/Reader.h\"\n")
file(WRITE "${WORK}/model/Data.cpp" "#include \"model/Data.h\"\n")
file(WRITE "${WORK}/files/Reader.h" "#pragma once\n#include \"model/Data.h\"\n#include \"analysis/Steps.h\"\n")
file(WRITE "${WORK}/analysis/Steps.h" "#pragma once\n#include \"model/Data.h\"\n#include \"files/Reader.h\"\n")
file(WRITE "${WORK}/evaluation/Scores.cpp"
  "#include \"analysis/Steps.h\"\n#include \"presentation/Panel.h\"\n#include \"Local.h\"\n")
file(WRITE "${WORK}/presentation/Panel.h"
  "#pragma once\n#include \"evaluation/Scores.h\"\n#include \"editing/Input.h\"\n#include <QString>\n")
file(WRITE "${WORK}/chain/Chain.cpp"
  "#include \"presentation/Panel.h\"\n#include \"files/Reader.h\"\n#include \"editing/Input.h\"\n"
  "#include <model/Data.h>\n#include <sys/stat.h>\n#include <rendering/Paint.h>\n")
file(WRITE "${WORK}/editing/Input.h"
  "#pragma once\n#include \"chain/Chain.h\"\n#include \"presentation/Panel.h\"\n#include \"rendering/Paint.h\"\n")
file(WRITE "${WORK}/rendering/Paint.cpp"
  "#include \"editing/Input.h\"\n#include \"report/Page.h\"\n#include \"rendering/qt/QtCanvas.h\"\n")
file(WRITE "${WORK}/report/Page.cpp" "#include \"rendering/Paint.h\"\n#include \"mainwindow/Form.h\"\n")

# The GUI layers. Allowed: Qt headers, the own folder, lower GUI folders and
# every Qt-free layer. Forbidden: a higher GUI folder (platform/qt ->
# rendering/qt, forms -> elements, a dialog folder -> mainwindow, mainwindow
# -> app, also written <mainwindow/QuilmoraForm.h>), a dialog folder beside
# it (elements, outline and report/qt) and a file of the tests, also written
# <tests/gui/GuiFixture.h>.
file(WRITE "${WORK}/platform/qt/QtLow.cpp"
  "#include <QString>\n#include \"platform/qt/QtLow.h\"\n#include \"platform/Low.h\"\n"
  "#include \"rendering/qt/QtCanvas.h\"\n")
file(WRITE "${WORK}/rendering/qt/QtCanvas.cpp"
  "#include <QPainter>\n#include \"platform/qt/QtLow.h\"\n#include \"rendering/Paint.h\"\n#include \"report/Page.h\"\n")
file(WRITE "${WORK}/forms/Kit.h"
  "#pragma once\n#include <QDialog>\n#include \"rendering/qt/QtCanvas.h\"\n#include \"presentation/Panel.h\"\n"
  "#include \"elements/Palette.h\"\n")
file(WRITE "${WORK}/elements/Palette.cpp"
  "#include <QDialog>\n#include \"elements/Palette.h\"\n#include \"forms/Kit.h\"\n#include \"platform/qt/QtLow.h\"\n"
  "#include \"editing/Input.h\"\n#include \"mainwindow/QuilmoraForm.h\"\n#include \"outline/Outline.h\"\n")
file(WRITE "${WORK}/outline/Outline.cpp"
  "#include \"forms/Kit.h\"\n#include \"report/qt/Dialogs.h\"\n#include \"mainwindow/QuilmoraForm.h\"\n")
file(WRITE "${WORK}/report/qt/Dialogs.cpp"
  "#include <QDialog>\n#include \"rendering/qt/QtCanvas.h\"\n#include \"forms/Kit.h\"\n#include \"report/Page.h\"\n"
  "#include \"elements/Palette.h\"\n#include <QtWidgets/QLabel>\n#include <forms/Kit.h>\n"
  "#include <mainwindow/QuilmoraForm.h>\n#include <tests/gui/GuiFixture.h>\n")
file(WRITE "${WORK}/mainwindow/QuilmoraForm.cpp"
  "#include <QMainWindow>\n#include \"mainwindow/QuilmoraForm.h\"\n#include \"elements/Palette.h\"\n"
  "#include \"outline/Outline.h\"\n#include \"report/qt/Dialogs.h\"\n#include \"forms/Kit.h\"\n"
  "#include \"chain/Chain.h\"\n#include \"app/Start.h\"\n#include \"tests/gui/GuiFixture.h\"\n")
file(WRITE "${WORK}/app/main.cpp"
  "#include <QApplication>\n#include \"mainwindow/QuilmoraForm.h\"\n#include \"platform/qt/QtLow.h\"\n")

# Folders. A folder of the program that holds sources and is no layer is
# reported, a layer's subfolder too; the tests, the build folder (no
# CMakeLists.txt) and a folder without sources are not.
file(WRITE "${WORK}/widgets/CMakeLists.txt" "")
file(WRITE "${WORK}/widgets/Stray.h" "#pragma once\n#include \"mainwindow/QuilmoraForm.h\"\n")
file(WRITE "${WORK}/elements/CMakeLists.txt" "")
file(WRITE "${WORK}/elements/extra/Deep.cpp" "#include \"mainwindow/QuilmoraForm.h\"\n")
file(WRITE "${WORK}/tests/CMakeLists.txt" "")
file(WRITE "${WORK}/tests/gui/GuiFixture.h" "#include \"mainwindow/QuilmoraForm.h\"\n")
file(WRITE "${WORK}/build/gui_autogen/mocs.cpp" "#include \"mainwindow/QuilmoraForm.h\"\n")
file(WRITE "${WORK}/docs/CMakeLists.txt" "")

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(expected_includes
  "model/Data.h \\(model\\) includes files/Reader.h of the higher layer files"
  "files/Reader.h \\(files\\) includes analysis/Steps.h of the layer analysis beside it"
  "analysis/Steps.h \\(analysis\\) includes files/Reader.h of the layer files beside it"
  "evaluation/Scores.cpp \\(evaluation\\) includes presentation/Panel.h of the higher layer presentation"
  "evaluation/Scores.cpp \\(evaluation\\) includes Local.h, which is not a file of a layer"
  "presentation/Panel.h \\(presentation\\) includes editing/Input.h of the higher layer editing"
  "presentation/Panel.h \\(presentation\\) includes the Qt header QString"
  "chain/Chain.cpp \\(chain\\) includes editing/Input.h of the higher layer editing"
  "chain/Chain.cpp \\(chain\\) includes <rendering/Paint.h> of the higher layer rendering"
  "editing/Input.h \\(editing\\) includes rendering/Paint.h of the higher layer rendering"
  "rendering/Paint.cpp \\(rendering\\) includes report/Page.h of the higher layer report"
  "rendering/Paint.cpp \\(rendering\\) includes rendering/qt/QtCanvas.h of the higher layer rendering/qt"
  "report/Page.cpp \\(report\\) includes mainwindow/Form.h of the higher layer mainwindow"
  "platform/qt/QtLow.cpp \\(platform/qt\\) includes rendering/qt/QtCanvas.h of the higher layer rendering/qt"
  "forms/Kit.h \\(forms\\) includes elements/Palette.h of the higher layer elements"
  "elements/Palette.cpp \\(elements\\) includes mainwindow/QuilmoraForm.h of the higher layer mainwindow"
  "elements/Palette.cpp \\(elements\\) includes outline/Outline.h of the layer outline beside it"
  "outline/Outline.cpp \\(outline\\) includes report/qt/Dialogs.h of the layer report/qt beside it"
  "outline/Outline.cpp \\(outline\\) includes mainwindow/QuilmoraForm.h of the higher layer mainwindow"
  "report/qt/Dialogs.cpp \\(report/qt\\) includes elements/Palette.h of the layer elements beside it"
  "report/qt/Dialogs.cpp \\(report/qt\\) includes <mainwindow/QuilmoraForm.h> of the higher layer mainwindow"
  "report/qt/Dialogs.cpp \\(report/qt\\) includes <tests/gui/GuiFixture.h>, which is not a file of a layer"
  "mainwindow/QuilmoraForm.cpp \\(mainwindow\\) includes app/Start.h of the higher layer app"
  "mainwindow/QuilmoraForm.cpp \\(mainwindow\\) includes tests/gui/GuiFixture.h, which is not a file of a layer")
set(expected_folders
  "the folder widgets holds sources but is no layer"
  "the folder elements/extra holds sources but is no layer")
set(expected_order
  "platform < model < files \\| analysis < evaluation < presentation < chain < editing < rendering < report < platform/qt < rendering/qt < forms < elements \\| outline \\| report/qt < mainwindow < app")

set(failures)
if(result EQUAL 0)
  list(APPEND failures "the check passed")
endif()
foreach(pattern IN LISTS expected_includes expected_folders expected_order)
  if(NOT output MATCHES "${pattern}")
    list(APPEND failures "not reported: ${pattern}")
  endif()
endforeach()
# The offenders above and nothing else: not the allowed includes, not the
# tests, the build folder or the folders without sources.
foreach(kind IN ITEMS includes folders)
  if(kind STREQUAL "includes")
    set(marker "\\) includes ")
  else()
    set(marker "holds sources but is no layer")
  endif()
  string(REGEX MATCHALL "${marker}" reported "${output}")
  list(LENGTH reported count)
  list(LENGTH expected_${kind} listed)
  if(NOT count EQUAL listed)
    list(APPEND failures "${count} offending ${kind} reported instead of ${listed}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The layer check misjudged the fixture:\n  ${text}\nIts output:\n${output}")
endif()
message(STATUS "The layer check reports exactly the forbidden includes and folders of the fixture")
