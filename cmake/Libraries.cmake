find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

# What every folder may use.
add_library(pindra_common INTERFACE)
target_include_directories(pindra_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pindra_common INTERFACE Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json)
