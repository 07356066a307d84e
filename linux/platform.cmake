# Zelmora on Linux: built with Debian's hardening, its About box the program's own and its
# connection check through the kernel's interfaces, its manual under share/, installed for the
# desktop and packaged for Debian.

# An optimised build takes the hardening Debian builds its own packages with (position-independent
# code, full RELRO with immediate binding, _FORTIFY_SOURCE, stack protector), from dpkg-buildflags
# on the release it is built on. A debug build has no optimisation for _FORTIFY_SOURCE to work with,
# and the sanitizer builds bring their own checks. The flags go where CMake reads them for every
# target of the project, those above this file included.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND NOT ZELMORA_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL Debug)
    set(ZELMORA_HARDENED ON)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(kind STREQUAL LDFLAGS)
            foreach(linked EXE SHARED MODULE)
                string(APPEND CMAKE_${linked}_LINKER_FLAGS " ${flags}")
            endforeach()
        else()
            string(APPEND CMAKE_CXX_FLAGS " ${flags}")
        endif()
    endforeach()
endif()

# Every test runs twice: under the C locale and under a Spanish one with its decimal comma, to
# prove that no number depends on the locale.
set(ZELMORA_TEST_LOCALES C es_ES.UTF-8)
set(ZELMORA_TEST_TIMEOUT_FACTOR 1)
set(ZELMORA_WINDOW_SUITES ON)

target_sources(zelmora_ui PRIVATE ${PROJECT_SOURCE_DIR}/shell/systemdesktopservices_unix.cpp)

zelmora_build_tools()

# The manual lies under share/, found from the program relative to its folder, so that the
# installed program finds its page under any prefix.
include(GNUInstallDirs)
set(ZELMORA_MANUAL_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/zelmora/manual)
file(RELATIVE_PATH ZELMORA_MANUAL_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/zelmora/manual)

# The benchmarks read the memory and times of Linux processes.
option(ZELMORA_BENCHMARKS "Build the benchmarks" ON)
if(ZELMORA_BENCHMARKS)
    add_subdirectory(bench)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
