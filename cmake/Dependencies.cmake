# Every dependency is a Debian package; .ci/run and the README install them.
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
if(GALLOWS_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GALLOWS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# An imported target for a library Debian ships without a CMake package (or for just the
# headers of one the game opens itself). Imported include folders count as system headers,
# so their warnings stay out of our -Werror build.
function(gallows_imported_library target includes libraries)
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES
      INTERFACE_INCLUDE_DIRECTORIES "${includes}"
      INTERFACE_LINK_LIBRARIES "${libraries}")
  endif()
endfunction()

# Physics: Bullet (3D) and Box2D (2D). Debian's BulletConfig.cmake carries relative paths
# and names a library the package does not ship, so Bullet is located by hand. Both come
# in as imported targets, whose include folders CMake treats as system headers: their
# warnings stay out of our -Werror build.
find_path(BULLET_INCLUDE_DIR btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
set(GALLOWS_BULLET_LIBRARIES)
foreach(part BulletDynamics BulletCollision LinearMath)
  find_library(BULLET_${part}_LIBRARY NAMES ${part} REQUIRED)
  list(APPEND GALLOWS_BULLET_LIBRARIES ${BULLET_${part}_LIBRARY})
endforeach()
gallows_imported_library(gallows::bullet "${BULLET_INCLUDE_DIR}" "${GALLOWS_BULLET_LIBRARIES}")
find_package(box2d 2.4 REQUIRED)
set(GALLOWS_PHYSICS_LIBS gallows::bullet box2d::box2d)

# Navigation: Recast builds the walkable mesh, Detour finds paths on it. Debian ships no
# CMake package for them, so they are located by hand like Bullet.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY NAMES Recast REQUIRED)
find_library(DETOUR_LIBRARY NAMES Detour REQUIRED)
gallows_imported_library(gallows::recast "${RECAST_INCLUDE_DIR}"
                         "${RECAST_LIBRARY};${DETOUR_LIBRARY}")
set(GALLOWS_NAVIGATION_LIBS gallows::recast)

# Window front end: SDL2 (window, input, sound), OSMesa (offscreen software GL for
# screenshots without a display: only its header at build time, the library is opened when
# a screenshot asks for it, see src/app/front/offscreen/osmesa_library.h), Dear ImGui with the SDL2 and OpenGL 3 backends that
# Debian ships compiled in libimgui.a, and stb (font baking, PNG writing). GL entry points
# are loaded from whichever context is current, so no GL library is linked directly.
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GALLOWS_OSMESA REQUIRED IMPORTED_TARGET osmesa)
pkg_check_modules(GALLOWS_IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(GALLOWS_STB REQUIRED IMPORTED_TARGET stb)
gallows_imported_library(gallows::osmesa_headers "${GALLOWS_OSMESA_INCLUDE_DIRS}" "")
# SDL2 likewise: only its headers; src/app/front/window/sdl_library.cpp opens the library
# the first time the game calls into it.
get_target_property(GALLOWS_SDL2_INCLUDES SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
gallows_imported_library(gallows::sdl2_headers "${GALLOWS_SDL2_INCLUDES}" "")
set(GALLOWS_FRONT_LIBS gallows::sdl2_headers gallows::osmesa_headers PkgConfig::GALLOWS_IMGUI
    PkgConfig::GALLOWS_STB ${CMAKE_DL_LIBS})

# The run-time mesh cut: CGAL's polygon-mesh booleans (Debian libcgal-dev, header-only on
# GMP and MPFR). Only src/platform/packages/csg/mesh_boolean.cpp includes it.
find_path(GALLOWS_CGAL_INCLUDE_DIR CGAL/Polygon_mesh_processing/corefinement.h REQUIRED)
find_library(GALLOWS_GMP_LIBRARY NAMES gmp REQUIRED)
find_library(GALLOWS_MPFR_LIBRARY NAMES mpfr REQUIRED)
gallows_imported_library(gallows::cgal "${GALLOWS_CGAL_INCLUDE_DIR}"
                         "${GALLOWS_MPFR_LIBRARY};${GALLOWS_GMP_LIBRARY}")
