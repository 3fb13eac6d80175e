# Refuses every #include against the dependency order of cmake/areas.cmake:
#
#   cmake -DROOT=<source tree> -P cmake/check_areas.cmake
#
# In the folders of the tree it looks at:
#   - an area may include its own headers, the core's, the platform's and those of the areas its
#     rule names;
#   - the core (core/) may include its own and the platform's, never an area's;
#   - the platform (platform/) never includes the core or an area;
#   - business code (the core and the areas) never includes Qt, libpq, libcurl, libxlsxwriter or
#     pugixml headers: it reaches them through the platform.
# Lines that are not preprocessor includes (a commented-out include among them) are not read.
# Each refused include is printed as "<file>: <include line>: <reason>"; then the script fails.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/areas.cmake)

if(NOT DEFINED ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_areas.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(top_folders core platform ${ZEN_AREAS})
# Third-party headers that only the platform includes.
set(third_party "^(Q[A-Za-z]|Qt[A-Za-z]*/|libpq|postgres|pg_config|curl/|xlsxwriter|pugixml)")

set(refused "")
set(checked 0)
foreach(folder core platform ${ZEN_AREAS})
  if(NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  if(folder STREQUAL "platform")
    set(allowed platform)
    set(business FALSE)
  elseif(folder STREQUAL "core")
    set(allowed core platform)
    set(business TRUE)
  else()
    set(allowed ${folder} core platform ${ZEN_AREA_USES_${folder}})
    set(business TRUE)
  endif()
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp"
       "${ROOT}/${folder}/*.cc" "${ROOT}/${folder}/*.inc" "${ROOT}/${folder}/*.ipp")
  list(SORT files)
  foreach(file ${files})
    math(EXPR checked "${checked} + 1")
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX MATCH "include[ \t]*([<\"])([^>\"]+)[>\"]" found "${line}")
      if(NOT found)
        continue()
      endif()
      set(bracket "${CMAKE_MATCH_1}")
      set(header "${CMAKE_MATCH_2}")
      string(STRIP "${line}" line)
      if(business AND bracket STREQUAL "<" AND header MATCHES "${third_party}")
        list(APPEND refused "${shown}: ${line}: business code reaches this library through the platform")
        continue()
      endif()
      if(NOT header MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" first "${header}")
      if(NOT first IN_LIST top_folders OR first IN_LIST allowed)
        continue()
      endif()
      if(folder STREQUAL "platform")
        list(APPEND refused "${shown}: ${line}: the platform does not depend on the core or the areas")
      elseif(folder STREQUAL "core")
        list(APPEND refused "${shown}: ${line}: the core does not depend on the areas (the area installs an opener at start-up)")
      else()
        list(APPEND refused "${shown}: ${line}: '${folder}' may not use '${first}' (a call against the order goes through an opener)")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH refused count)
if(count GREATER 0)
  foreach(entry ${refused})
    message("${entry}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) against the dependency order (cmake/areas.cmake)")
endif()
message(STATUS "${checked} files follow the dependency order")
