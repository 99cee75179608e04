# The system's libraries. scripts/install-packages names their packages.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Bullet MODULE REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 openal freetype2 stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine may touch.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR}
                           ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${BULLET_LIBRARIES} Recast Detour DetourCrowd
                      ${PLATFORM_LINK_LIBRARIES} nlohmann_json::nlohmann_json)
