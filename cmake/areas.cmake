# The areas of the sales desk and which of them each one may use.
#
# Every area is a folder of the same name holding one static library, zen_<area>. An area always
# uses the core (core/) and the platform (platform/); besides them it may use only the areas that
# its rule below names. A rule names only areas whose rules come before it, so the order cannot
# have a cycle. A call against the order (a lower area or the core reaching a higher area) goes
# through an opener: a std::function slot that the lower side declares and the higher area
# installs in its RegistraVentanas() at start-up (see ARCHITECTURE.md, "Areas").
#
# This file is read by the build (zen_area refuses a DEPS entry that its rule does not name) and
# by cmake/check_areas.cmake (a test that refuses an #include against the order).

cmake_policy(VERSION 3.25)
set(ZEN_AREAS "")

# zen_area_rule(<area> [USES <areas>...]): declares an area and the areas it may use.
function(zen_area_rule area)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  if(area IN_LIST ZEN_AREAS)
    message(FATAL_ERROR "area '${area}' has two rules")
  endif()
  foreach(used ${ARG_USES})
    if(NOT used IN_LIST ZEN_AREAS)
      message(FATAL_ERROR "area '${area}' may not use '${used}': only an area whose rule comes "
                          "earlier may be used (the order has no cycles)")
    endif()
  endforeach()
  set(ZEN_AREAS ${ZEN_AREAS} ${area} PARENT_SCOPE)
  set(ZEN_AREA_USES_${area} ${ARG_USES} PARENT_SCOPE)
endfunction()

# zen_area_check(<area> <used areas>...): fails unless the area exists and its rule allows each
# of the used areas.
function(zen_area_check area)
  if(NOT area IN_LIST ZEN_AREAS)
    message(FATAL_ERROR "'${area}' is not an area (cmake/areas.cmake lists them)")
  endif()
  foreach(used ${ARGN})
    if(NOT used IN_LIST ZEN_AREA_USES_${area})
      string(REPLACE ";" ", " allowed "${ZEN_AREA_USES_${area}}")
      if(allowed STREQUAL "")
        set(allowed "no other area")
      endif()
      message(FATAL_ERROR "area '${area}' may not use '${used}' (it may use: ${allowed}); a call "
                          "against the order goes through an opener that '${used}' installs")
    endif()
  endforeach()
endfunction()

# The order, lowest first. One line per area; the reason for each edge is in ARCHITECTURE.md.
zen_area_rule(services)
zen_area_rule(customers)
zen_area_rule(catalogs)
zen_area_rule(inventory      USES catalogs)
zen_area_rule(personnel      USES customers)
zen_area_rule(crm)
zen_area_rule(prospects      USES services catalogs crm)
zen_area_rule(plan           USES customers catalogs prospects)
zen_area_rule(quotes         USES customers catalogs prospects plan)
zen_area_rule(review         USES services customers catalogs prospects plan)
zen_area_rule(delivery       USES customers catalogs prospects plan)
zen_area_rule(identification USES customers plan)

# zen_area(<area> [DEPS <areas>...]): the library zen_<area> of the area's folder, made of every
# .cpp file under it, linked to the core and to the areas named in DEPS (each allowed by the
# area's rule). Called from <area>/CMakeLists.txt.
function(zen_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zen_area(${area}): unexpected '${ARG_UNPARSED_ARGUMENTS}'")
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT folder STREQUAL area)
    message(FATAL_ERROR "zen_area(${area}) is called from the folder '${folder}'")
  endif()
  zen_area_check(${area} ${ARG_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(libraries zen_core)
  foreach(used ${ARG_DEPS})
    list(APPEND libraries zen_${used})
  endforeach()
  zen_library(zen_${area} SOURCES ${sources} DEPS ${libraries})
endfunction()
