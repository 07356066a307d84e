# The Windows build's own suites, run under Wine (windows/test.sh), beside every suite of
# tests/CMakeLists.txt. Left out as Linux's own or the build machine's (linux/tests.cmake): the
# About box and the connection check through the kernel's interfaces (tst_unixplatform), the heap
# soak through glibc, the screen reader over AT-SPI, the SVG icon through QtSvg (not built for
# Windows), the desktop files, the Debian package, and the manual page, which the build machine
# writes and checks once for both.

include(${PROJECT_SOURCE_DIR}/tests/googletest.cmake)

# What the program asks of Windows itself: the system About box, the connection check, and the
# icon, version and maker that Explorer reads from the program.
zelmora_add_window_test(tst_windowsplatform shell/tst_windowsplatform.cpp)
target_link_libraries(tst_windowsplatform PRIVATE zelmora_resources version iphlpapi)
target_compile_definitions(tst_windowsplatform PRIVATE
    ZELMORA_VERSION="${PROJECT_VERSION}" ZELMORA_MAKER="${ZELMORA_MAKER}")
add_dependencies(tst_windowsplatform zelmora)

# The portable zip and the installer (`make test-windows` makes them first): the zip holds what
# the program loads and runs unpacked; the installer installs, starts and removes.
foreach(package portable installer)
    add_test(NAME windows_${package}
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/test-${package}.sh ${PROJECT_BINARY_DIR}
                ${PROJECT_VERSION})
    set_tests_properties(windows_${package} PROPERTIES TIMEOUT 300 RESOURCE_LOCK wine_desktop)
endforeach()
