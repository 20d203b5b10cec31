# pindra_precompiled_headers(TARGET HEADER...): a target whose precompiled header others reuse.
function(pindra_precompiled_headers target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE pindra_common)
    target_precompile_headers(${target} PRIVATE ${ARGN})

    # A precompiled header holds its own path, so it is never cached, and ccache knows it by its list of headers.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

set(PINDRA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
pindra_precompiled_headers(pindra_headers ${PINDRA_COMMON_HEADERS})

# pindra_add_sources(TARGET FOLDER...): every source beneath the folders.
function(pindra_add_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

# pindra_add_floor(NAME [FOLDERS FOLDER...] [ON FLOOR...]): the library pindra_NAME, made of folders under src/.
# Its build fails when it includes a folder that is neither its own nor on a floor beneath it.
function(pindra_add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "FOLDERS;ON")
    if(NOT floor_FOLDERS)
        set(floor_FOLDERS ${name})
    endif()

    set(target pindra_${name})
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    pindra_add_sources(${target} ${floor_FOLDERS})
    target_link_libraries(${target} PUBLIC pindra_common)
    target_precompile_headers(${target} REUSE_FROM pindra_headers)

    set(visible ${floor_FOLDERS})
    foreach(lower ${floor_ON})
        target_link_libraries(${target} PUBLIC pindra_${lower})
        get_target_property(lower_visible pindra_${lower} VISIBLE_FOLDERS)
        list(APPEND visible ${lower_visible})
    endforeach()
    set_target_properties(${target} PROPERTIES VISIBLE_FOLDERS "${visible}")

    add_custom_command(TARGET ${target} PRE_LINK VERBATIM
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes "${floor_FOLDERS}" "${visible}")
endfunction()

# pindra_add_program(NAME FOLDER LIBRARY...): an executable made of the sources beneath FOLDER.
function(pindra_add_program name folder)
    add_executable(${name})
    pindra_add_sources(${name} ${folder})
    target_link_libraries(${name} PRIVATE pindra_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM pindra_headers)
endfunction()
