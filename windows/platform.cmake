# Zelmora for Windows, cross-built with MinGW-w64 (mingw-w64.cmake) against the Qt that qt.sh
# builds: Windows' own About box and connection check, the manual beside the program, the program
# with its icon, version and manifest, the installer and the portable zip (package.cmake), and
# the suites run under Wine (tests.cmake).

# The tests run under Wine, from one folder that holds the programs and the libraries they load,
# as the installed program's folder does.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Every test runs twice: under the C locale and under a Spanish one with its decimal comma, to
# prove that no number depends on the locale. Wine takes the Windows user's locale from these,
# and the C locale's file names are UTF-8 there as on Windows.
set(ZELMORA_TEST_LOCALES C.UTF-8 es_ES.UTF-8)
# Under Wine a suite takes several times as long, more so on a loaded machine.
set(ZELMORA_TEST_TIMEOUT_FACTOR 3)
set(ZELMORA_WINDOW_SUITES ON)

# windows.h without its min and max macros, which break std::min and std::max, and without the
# rarely used parts (among them the old winsock.h, which clashes with winsock2.h).
target_compile_definitions(zelmora_ui PUBLIC NOMINMAX WIN32_LEAN_AND_MEAN)
# The system About box of shell32 and the connection check of SENSAPI.
target_sources(zelmora_ui PRIVATE ${PROJECT_SOURCE_DIR}/shell/systemdesktopservices_win.cpp)
target_link_libraries(zelmora_ui PRIVATE sensapi)

include(${PROJECT_SOURCE_DIR}/common/carlito.cmake)
zelmora_carry_carlito(zelmora_ui)

zelmora_take_tools()

# Everything lies in the program's own folder, the manual in manual/ beside the program.
set(ZELMORA_MANUAL_INSTALL_DIR manual)
set(ZELMORA_MANUAL_FROM_BINDIR manual)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
