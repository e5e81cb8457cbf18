# Everything comes from the system's packages; nothing is copied into the tree.
find_package(Threads REQUIRED)

find_package(SDL QUIET)
find_package(OpenGL QUIET COMPONENTS OpenGL)
find_library(SOIL_LIBRARY NAMES SOIL soil)
find_path(SOIL_INCLUDE_DIR SOIL/SOIL.h)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(EPOXY QUIET IMPORTED_TARGET epoxy)
endif()

if(SOIL_LIBRARY AND SOIL_INCLUDE_DIR AND NOT TARGET SOIL::SOIL)
  add_library(SOIL::SOIL UNKNOWN IMPORTED)
  set_target_properties(SOIL::SOIL PROPERTIES
    IMPORTED_LOCATION ${SOIL_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${SOIL_INCLUDE_DIR})
endif()

if(TALVORO_TESTS)
  find_package(GTest REQUIRED)
  find_package(GSL REQUIRED)
  find_package(benchmark REQUIRED)
endif()
