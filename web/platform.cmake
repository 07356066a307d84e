# The browser build: Zelmora as a web page, the program compiled to WebAssembly by Debian 13's
# emscripten against the static, single-threaded Qt that web/qt.sh builds (configured with that
# Qt's qt-cmake, in the Debian 13 system of web/system.sh). Included by the top-level
# CMakeLists.txt when it builds for Emscripten, once the targets zelmora, zelmora_ui and
# zelmora_core exist and zelmora links zelmora_ui.
#
# What the build folder then holds for a web server to serve, all from one folder:
#   index.html     the page (web/index.html.in): the program's screen, and a message in Spanish
#                  while it loads
#   qtloader.js    Qt's loader, which the page calls to start the program
#   zelmora.js     emscripten's side of the program: it fetches, compiles and starts zelmora.wasm
#   zelmora.wasm   the program itself, with Qt, the platform plugin, the fonts and Qt's texts
#   zelmora.svg    the page's icon (the program's)
#   zelmora.html, qtlogo.svg   Qt's own page and its picture, which index.html does without
#   manual/        the user's manual (written by the build machine's tools, ZELMORA_HOST_TOOLS)
# The .wasm file is served as application/wasm, best compressed: 22 MB as it is, 7.6 MB with gzip
# -9 and 5.3 MB with brotli. Linking it takes about 6 minutes on two cores, most of it Asyncify's
# and the optimiser's passes over the whole program.
#
# What the rest of the tree has to do for this build:
# - configure with this Qt's bin/qt-cmake and -DCMAKE_BUILD_TYPE=MinSizeRel (or Release): the
#   project's default, RelWithDebInfo, keeps DWARF debugging data in zelmora.wasm;
# - leave out dpkg-buildflags' hardening when EMSCRIPTEN is set (checked below);
# - include this file after zelmora's target_link_libraries, since it finishes the target;
# - ZELMORA_HOST_TOOLS: a build folder made in the same Debian 13 system (Qt 6.8): a Debian 12
#   build's tools link Debian 12's Qt 6.4, which the Debian 13 system does not have;
# - neither the Debian package (data/package.cmake) nor the benchmarks, which read Linux's /proc;
# - numbers read without std::from_chars for double, which emscripten's libc++ 18 lacks;
# - the manual opened at its address beside the page (manual/zelmora-help.html, in a new tab):
#   the installed-file lookup of shell/manual.cpp finds nothing in the browser and says
#   "No se encuentra el manual de Zelmora en este equipo".

# dpkg-buildflags' hardening (stack clash protection, -fcf-protection, RELRO, _FORTIFY_SOURCE) is
# for ELF programs on a Linux processor: clang refuses -fcf-protection for WebAssembly, and the
# rest has no meaning in a browser's sandbox. The top level must leave it out for Emscripten.
if(ZELMORA_HARDENED)
    message(FATAL_ERROR "The browser build takes no dpkg-buildflags hardening: the top-level "
                        "CMakeLists.txt must leave it out when EMSCRIPTEN is set")
endif()
if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
    message(WARNING "A ${CMAKE_BUILD_TYPE} build keeps its debugging data in zelmora.wasm; "
                    "build the page with -DCMAKE_BUILD_TYPE=MinSizeRel or Release")
endif()

# Debian's Qt (debian/patches/enable_skip_plugins.patch) loads no plugin package by default, so a
# static Qt's platform plugin is left out of the link and the program stops at once with "no Qt
# platform plugin could be initialized". The browser's plugin is linked by name, with the object
# that registers it (Q_IMPORT_PLUGIN); its own resources (the window frames' icons) come with it.
# qt_import_plugins would not do: it only picks among the plugins that Qt's package loaded.
if(NOT TARGET Qt6::QWasmIntegrationPlugin)
    find_package(Qt6QWasmIntegrationPlugin REQUIRED CONFIG PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH)
endif()
target_link_libraries(zelmora PRIVATE Qt6::QWasmIntegrationPlugin
                                      Qt6::QWasmIntegrationPlugin_init)

# The desktop's services for the browser: web/desktopservices.cpp in place of the Linux desktop's
# (whose connection check reads the kernel's network interfaces, which a page has none of).
# shell/CMakeLists.txt chooses that file by platform; until it knows the browser, it is swapped here.
get_target_property(zelmora_ui_sources zelmora_ui SOURCES)
list(FILTER zelmora_ui_sources EXCLUDE REGEX "desktopservices_unix\\.cpp$")
list(APPEND zelmora_ui_sources ${CMAKE_CURRENT_LIST_DIR}/desktopservices.cpp)
set_property(TARGET zelmora_ui PROPERTY SOURCES ${zelmora_ui_sources})

# The program asks and warns with modal message boxes and dialogs (QMessageBox::question and the
# like, QDialog::exec), whose event loop must wait inside a browser that never lets code wait:
# Asyncify rewrites the program so that it can give the browser control in the middle of a call
# and resume there; Qt's event dispatcher finds it at run time. Without it exec() returns at once
# ("exec() is not supported on Qt for WebAssembly in this configuration") and the program fails
# with "memory access out of bounds" at its first message box. It costs size (15.0 MB without it,
# 22.0 MB with it; 5.9 and 7.6 MB with gzip) and more than doubles the link's time; -Os is what
# Asyncify's own pass needs to keep that down. Qt allows one such wait at a time: a modal box
# opened from within another modal box's wait is not supported.
target_link_options(zelmora PRIVATE "SHELL:-s ASYNCIFY" -Os)

# The browser has no system fonts for Qt to find: Carlito (Calibri's stand-in on Linux, which
# the windows ask for by name) goes into the program as a resource, in the faces the windows use,
# and web/fonts.cpp registers it when the application starts.
set(zelmora_web_fonts_dir /usr/share/fonts/truetype/crosextra)
foreach(face Regular Bold Italic)
    if(NOT EXISTS ${zelmora_web_fonts_dir}/Carlito-${face}.ttf)
        message(FATAL_ERROR "Carlito-${face}.ttf not found in ${zelmora_web_fonts_dir} "
                            "(fonts-crosextra-carlito, in web/packages.txt)")
    endif()
    set_source_files_properties(${zelmora_web_fonts_dir}/Carlito-${face}.ttf PROPERTIES
                                QT_RESOURCE_ALIAS Carlito-${face}.ttf)
    list(APPEND zelmora_web_fonts ${zelmora_web_fonts_dir}/Carlito-${face}.ttf)
endforeach()
target_sources(zelmora PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp)
qt_add_resources(zelmora zelmora_web_fonts PREFIX /zelmora/fonts FILES ${zelmora_web_fonts})

# Qt's Spanish texts (the buttons of its message boxes: "Sí", "No", "Aceptar") come from the build
# system's qt6-translations-l10n as a resource too; a qt.conf among the resources tells
# QLibraryInfo where, so that the program loads them as it does on the desktop.
set(zelmora_web_qm ${QT_HOST_PATH}/share/qt6/translations/qtbase_es.qm)
if(NOT EXISTS ${zelmora_web_qm})
    message(FATAL_ERROR "qtbase_es.qm not found (qt6-translations-l10n, in web/packages.txt)")
endif()
set_source_files_properties(${zelmora_web_qm} PROPERTIES QT_RESOURCE_ALIAS qtbase_es.qm)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/qt.conf PROPERTIES QT_RESOURCE_ALIAS qt.conf)
qt_add_resources(zelmora zelmora_web_translations PREFIX /qt/translations FILES ${zelmora_web_qm})
qt_add_resources(zelmora zelmora_web_qtconf PREFIX /qt/etc FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf)

# The page people open: web/index.html.in, in Spanish as the program is, written as index.html so
# that a web server serving the folder shows it at the folder's own address. (Qt's own page,
# zelmora.html, stays beside it.) The program's start function gets a fixed name for it.
set(ZELMORA_WEB_NAME zelmora)
set(ZELMORA_WEB_EXPORT createZelmora)
set_target_properties(zelmora PROPERTIES QT_WASM_EXPORT_NAME ${ZELMORA_WEB_EXPORT})
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html.in ${PROJECT_BINARY_DIR}/index.html @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/${ZELMORA_APP_ID}.svg ${PROJECT_BINARY_DIR}/zelmora.svg
               COPYONLY)

# Qt's finishing step checks emscripten's version through an emsdk's layout, $EMSDK; web/qt.sh
# leaves one beside the Qt it builds. Set here, it holds for every run of CMake, the ones that
# Ninja starts itself after a CMake file changes too.
if(NOT DEFINED ENV{EMSDK})
    set(ENV{EMSDK} ${QT6_INSTALL_PREFIX}/emsdk)
endif()

# Qt's finishing step for the browser: the page, qtloader.js and the memory settings, and the
# static plugins' and resources' initialisers in the link. A plain add_executable target gets none
# of this unless it is finished by hand, after everything it links is known.
qt_finalize_target(zelmora)
