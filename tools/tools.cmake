# The build machine's tools: zelmora-render renders the windows to PNG files, so that anyone can
# look at them without a display (and the manual shows them), zelmora-manual writes the user's
# manual from the core's tables, and zelmora-icon draws the Windows icon. A native build builds
# them; a build for another platform cannot run its own programs, so it takes them from a build
# for the build machine. Each platform's room calls one of the two.

function(zelmora_build_tools)
    add_executable(zelmora-render ${PROJECT_SOURCE_DIR}/tools/render.cpp)
    target_link_libraries(zelmora-render PRIVATE zelmora_test_support)
    add_executable(zelmora-manual ${PROJECT_SOURCE_DIR}/tools/manual.cpp
                   ${PROJECT_SOURCE_DIR}/tools/manualpage.cpp)
    target_link_libraries(zelmora-manual PRIVATE zelmora_core)
    add_executable(zelmora-icon ${PROJECT_SOURCE_DIR}/tools/windowsicon.cpp)
    target_link_libraries(zelmora-icon PRIVATE zelmora_ui)
endfunction()

# ZELMORA_HOST_TOOLS: a build folder of this project for the build machine (`make build`).
function(zelmora_take_tools)
    set(ZELMORA_HOST_TOOLS "" CACHE PATH "A build folder of this project for the build machine")
    foreach(tool zelmora-render zelmora-manual zelmora-icon)
        if(NOT EXISTS ${ZELMORA_HOST_TOOLS}/${tool})
            message(FATAL_ERROR "${tool} not found in ZELMORA_HOST_TOOLS ('${ZELMORA_HOST_TOOLS}'): "
                                "build it for the build machine first (make build)")
        endif()
        add_executable(${tool} IMPORTED GLOBAL)
        set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${ZELMORA_HOST_TOOLS}/${tool})
    endforeach()
endfunction()
