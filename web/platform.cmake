# Zelmora in the browser: the program compiled to WebAssembly by Debian 13's emscripten against
# the static, single-threaded Qt that web/qt.sh builds (configured with that Qt's qt-cmake, in the
# Debian 13 system of web/system.sh), made into a folder that any web server serves as it is
# (page.cmake), with the core suite run under node (tests.cmake). No hardening flags: they are
# for ELF programs (clang refuses -fcf-protection for WebAssembly), and a page runs in the
# browser's sandbox.

# The core suite runs under node; the window suites give way to the real page driven in a
# browser. emscripten's C library knows no locale but C.
set(CMAKE_CROSSCOMPILING_EMULATOR node)
set(ZELMORA_TEST_LOCALES C)
set(ZELMORA_TEST_TIMEOUT_FACTOR 3)
set(ZELMORA_WINDOW_SUITES OFF)
# The programs made after this point are the tests: they read their corpus files from the build
# machine's own folders, through node, grow their memory as they need, and catch exceptions, as
# GoogleTest's EXPECT_THROW does (emscripten leaves catching out unless asked).
add_compile_options(-fexceptions)
add_link_options(-fexceptions "SHELL:-s NODERAWFS=1" "SHELL:-s ALLOW_MEMORY_GROWTH=1")

# The program's own About box; the connection as the browser knows it (navigator.onLine).
target_sources(zelmora_ui PRIVATE ${PROJECT_SOURCE_DIR}/shell/systemdesktopservices_wasm.cpp)

include(${PROJECT_SOURCE_DIR}/common/carlito.cmake)
zelmora_carry_carlito(zelmora_ui)

zelmora_take_tools()

# The manual lies beside the page, in manual/, and "?" opens it in a new tab.
set(ZELMORA_MANUAL_INSTALL_DIR manual)
set(ZELMORA_MANUAL_FROM_BINDIR manual)
set(ZELMORA_MANUAL_BESIDE_PAGE manual/zelmora-help.html)

# Debian's Qt loads no plugin package by default (QT_SKIP_AUTO_PLUGIN_INCLUSION), so the static
# platform plugin would be left out of the link and the program would stop at once. It is linked
# by name, with the object that registers it.
if(NOT TARGET Qt6::QWasmIntegrationPlugin)
    find_package(Qt6QWasmIntegrationPlugin REQUIRED CONFIG PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH)
endif()
target_link_libraries(zelmora PRIVATE Qt6::QWasmIntegrationPlugin Qt6::QWasmIntegrationPlugin_init)

# Qt's Spanish texts (the message boxes' "Sí", "No", "Aceptar") as a resource, and a qt.conf among
# the resources that tells Qt where, so that the program loads them as it does on the desktop.
find_file(ZELMORA_QT_SPANISH qtbase_es.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZELMORA_QT_SPANISH)
    message(FATAL_ERROR "Qt's Spanish texts (qtbase_es.qm, qt6-translations-l10n) not found")
endif()
qt_add_resources(zelmora web_translations PREFIX /qt/translations
                 BASE /usr/share/qt6/translations FILES ${ZELMORA_QT_SPANISH})
qt_add_resources(zelmora web_qtconf PREFIX /qt/etc BASE ${CMAKE_CURRENT_LIST_DIR}
                 FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf)

# Qt's finishing step checks emscripten's version through an emsdk's layout, $EMSDK; web/qt.sh
# leaves one beside the Qt it builds. Set here, it holds for every run of CMake, the ones that
# Ninja starts itself after a CMake file changes too.
if(NOT DEFINED ENV{EMSDK})
    set(ENV{EMSDK} ${QT6_INSTALL_PREFIX}/emsdk)
endif()
# The page starts the program through a factory of this name. Qt's finishing step adds qtloader.js
# and the static plugins' and resources' initialisers, which a plain add_executable lacks.
set_target_properties(zelmora PROPERTIES QT_WASM_EXPORT_NAME createZelmora)
qt_finalize_target(zelmora)

include(${CMAKE_CURRENT_LIST_DIR}/page.cmake)
