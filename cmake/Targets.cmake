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

# pindra_hold_line(TARGET FOLDERS FOLDER... [SEES PREFIX...] [ON TARGET...]): the build of TARGET fails when a file
# beneath its folders, paths from the project's root, includes what neither its own prefixes nor the targets it stands
# on may see. Includes are written from src/, tests/ or tools/, so a prefix is the first folder of such a path.
function(pindra_hold_line target)
    cmake_parse_arguments(PARSE_ARGV 1 line "" "" "FOLDERS;SEES;ON")
    set(visible ${line_SEES})
    foreach(lower ${line_ON})
        get_target_property(lower_visible ${lower} VISIBLE_FOLDERS)
        list(APPEND visible ${lower_visible})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES VISIBLE_FOLDERS "${visible}")

    # A stamp, so that the check runs again whenever a file of the folders changes, a header as well as a source.
    set(files)
    foreach(folder ${line_FOLDERS})
        file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        list(APPEND files ${folder_files})
    endforeach()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes)
    add_custom_command(OUTPUT ${stamp} VERBATIM
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes "${line_FOLDERS}" "${visible}"
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check-includes ${files})
    target_sources(${target} PRIVATE ${stamp})
endfunction()

# pindra_add_floor(NAME [FOLDERS FOLDER...] [ON FLOOR...]): the library pindra_NAME, made of folders under src/, that
# sees only its own folders and the floors beneath it.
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

    set(lower_targets)
    foreach(lower ${floor_ON})
        target_link_libraries(${target} PUBLIC pindra_${lower})
        list(APPEND lower_targets pindra_${lower})
    endforeach()
    list(TRANSFORM floor_FOLDERS PREPEND src/ OUTPUT_VARIABLE paths)
    pindra_hold_line(${target} FOLDERS ${paths} SEES ${floor_FOLDERS} ON ${lower_targets})
endfunction()

# pindra_add_program(NAME FOLDER LIBRARY...): an executable made of the sources beneath FOLDER, which sees its own top
# folder and what the libraries see.
function(pindra_add_program name folder)
    add_executable(${name})
    pindra_add_sources(${name} ${folder})
    target_link_libraries(${name} PRIVATE pindra_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM pindra_headers)

    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    string(REGEX REPLACE "/.*" "" top ${folder})
    pindra_hold_line(${name} FOLDERS ${path} SEES ${top} ON ${ARGN})
endfunction()
