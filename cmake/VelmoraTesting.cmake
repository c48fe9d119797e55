# velmora_test(<name> LABEL unit|e2e|gui SOURCES ... [LIBS ...] [LOCKS ...] [TIMEOUT s] [OWN_MAIN])
# One GoogleTest executable, run under Wine by ctest. Tests find the staged program folder
# through VELMORA_STAGE (a Windows path). LOCKS serialises tests that share a global
# resource: "harlox" (the driver service), "mainform" (the single-instance window). Suites
# with windows share one display, so they take turns: another suite's window would take the
# focus or cover the pictures.
set(VELMORA_STAGE_DIR "${CMAKE_SOURCE_DIR}/build/win64/Velmora" CACHE PATH "Staged program folder")
string(REPLACE "/" "\\" VELMORA_STAGE_WIN "Z:${VELMORA_STAGE_DIR}")

function(velmora_test name)
  cmake_parse_arguments(T "OWN_MAIN" "LABEL;TIMEOUT" "SOURCES;LIBS;LOCKS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE gtest gmock ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE gtest_main)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABEL}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "VELMORA_STAGE=${VELMORA_STAGE_WIN}")
  if(T_LABEL STREQUAL "gui" OR T_LABEL STREQUAL "e2e")
    list(APPEND T_LOCKS display)
  endif()
  if(T_LOCKS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_LOCKS}")
  endif()
endfunction()
