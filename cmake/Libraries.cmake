# Third-party libraries, grouped by the layer that wraps them. Their headers reach no other layer.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer SDL2_image glesv2 egl pangocairo fontconfig libcurl pugixml sqlite3 liblzma libcrypto)
pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo pugixml stb)
# Unicode's normalisation, case folding and scripts, for the names that players show one another.
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET glib-2.0)

# Their feature macros are on under g++ anyway, and defining them again would void the precompiled header.
set_target_properties(PkgConfig::PLATFORM PkgConfig::BAKER PkgConfig::SERVER PROPERTIES INTERFACE_COMPILE_OPTIONS "")

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM Threads::Threads)

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE PkgConfig::SERVER Threads::Threads)

add_library(baker_libraries INTERFACE)
target_link_libraries(baker_libraries INTERFACE PkgConfig::BAKER Threads::Threads)
