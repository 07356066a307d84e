# The program for Windows: a GUI program (no console window) with its icon, version and manifest;
# the folder it runs from, with exactly the libraries, plugin and translations it loads; and made
# of that folder, the installer (wixl) and the portable zip (`make windows`).

set(windows_dir ${PROJECT_BINARY_DIR}/windows)

# The icon, drawn by the build machine at the sizes Windows shows.
set(ZELMORA_ICON_FILE ${windows_dir}/zelmora.ico)
add_custom_command(OUTPUT ${ZELMORA_ICON_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_dir}
    COMMAND zelmora-icon ${ZELMORA_ICON_FILE}
    DEPENDS zelmora-icon
    COMMENT "Drawing the Windows icon")
set(ZELMORA_MANIFEST_FILE ${windows_dir}/zelmora.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelmora.manifest.in ${ZELMORA_MANIFEST_FILE} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelmora.rc.in ${windows_dir}/zelmora.rc @ONLY)
set_source_files_properties(${windows_dir}/zelmora.rc PROPERTIES
    OBJECT_DEPENDS "${ZELMORA_ICON_FILE};${ZELMORA_MANIFEST_FILE}")
# A library of their own, so that the test of what Windows reads from the program carries the
# same resources.
add_library(zelmora_resources OBJECT ${windows_dir}/zelmora.rc ${ZELMORA_ICON_FILE})
target_link_libraries(zelmora PRIVATE zelmora_resources)
set_target_properties(zelmora PROPERTIES WIN32_EXECUTABLE ON)

# What the program loads beside itself: Qt's libraries and its Windows platform plugin (the
# program draws with Fusion, so no style plugin, and its pictures are its own, so no image
# plugin), MinGW-w64's C++ run time, and Qt's Spanish texts from the build machine's Qt
# translations, which are the same files on every platform.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
# The platform plugins the program and the tests load. From Qt 6.8 on, Qt's CMake files leave
# the plugins' targets out until asked for (QT_SKIP_AUTO_PLUGIN_INCLUSION is on by default).
foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin)
    if(NOT TARGET Qt6::${plugin})
        find_package(Qt6${plugin} REQUIRED CONFIG PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH)
    endif()
endforeach()
set(ZELMORA_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets)
set(ZELMORA_RUNTIME_LIBRARIES "")
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "MinGW-w64's ${library} not found (g++-mingw-w64-x86-64-posix)")
    endif()
    list(APPEND ZELMORA_RUNTIME_LIBRARIES ${path})
endforeach()
find_file(ZELMORA_QT_SPANISH qtbase_es.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZELMORA_QT_SPANISH)
    message(FATAL_ERROR "Qt's Spanish texts (qtbase_es.qm, qt6-translations-l10n) not found")
endif()

install(TARGETS zelmora RUNTIME DESTINATION .)
foreach(library ${ZELMORA_QT_LIBRARIES})
    install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()
install(FILES ${ZELMORA_RUNTIME_LIBRARIES} DESTINATION .)
# Debian ships MinGW-w64's run time with its debugging sections, ten times its stripped size.
foreach(library ${ZELMORA_RUNTIME_LIBRARIES})
    get_filename_component(name ${library} NAME)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${name}\" COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES ${ZELMORA_QT_SPANISH} DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The tests run in the build folder as the program runs in its own: with Qt's libraries, the
# platform plugins (the offscreen one too), the Spanish texts and qt.conf beside them. The
# offscreen platform reads its fonts from the folder qt.conf names: there Carlito stands in for
# Calibri, as on Debian.
if(ZELMORA_TESTS)
    file(GLOB carlito /usr/share/fonts/truetype/crosextra/Carlito-*.ttf)
    add_custom_target(windows_runtime ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory
                ${PROJECT_BINARY_DIR}/platforms ${PROJECT_BINARY_DIR}/translations
                ${PROJECT_BINARY_DIR}/lib/fonts
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
                $<TARGET_FILE:Qt6::Test> ${ZELMORA_RUNTIME_LIBRARIES}
                ${CMAKE_CURRENT_LIST_DIR}/qt.conf ${PROJECT_BINARY_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
                $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> ${PROJECT_BINARY_DIR}/platforms
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZELMORA_QT_SPANISH}
                ${PROJECT_BINARY_DIR}/translations
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${carlito} ${PROJECT_BINARY_DIR}/lib/fonts
        COMMENT "Putting Qt, its plugins and the fonts beside the Windows programs")
endif()

# The portable folder, and the installer and the zip made of it. The installer's source is
# zelmora.wxs; installed-files.cmake lists the folder's other files for it.
set(ZELMORA_STAGE ${PROJECT_BINARY_DIR}/Zelmora)
set(msi ${PROJECT_BINARY_DIR}/zelmora-${PROJECT_VERSION}-x64.msi)
set(zip ${PROJECT_BINARY_DIR}/zelmora-${PROJECT_VERSION}-x64-portable.zip)
find_program(WIXL wixl REQUIRED)
find_program(ZIP zip REQUIRED)
# The installer's upgrade code, which zelmora.wxs holds, is also what the files' component codes
# are made from.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/zelmora.wxs upgrade_code REGEX "UpgradeCode=")
string(REGEX REPLACE ".*UpgradeCode=\"([-0-9A-F]+)\".*" "\\1" upgrade_code "${upgrade_code}")
# wixl finds files only by paths relative to the folder it runs in.
file(RELATIVE_PATH icon ${PROJECT_BINARY_DIR} ${ZELMORA_ICON_FILE})
add_custom_target(windows_packages
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZELMORA_STAGE} ${msi} ${zip}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${ZELMORA_STAGE} --strip
    COMMAND ${CMAKE_COMMAND} -DFOLDER=Zelmora -DOUTPUT=${windows_dir}/installed-files.wxs
            -DUPGRADE_CODE=${upgrade_code} -P ${CMAKE_CURRENT_LIST_DIR}/installed-files.cmake
    COMMAND ${WIXL} -a x64 -D SourceDir=Zelmora -D Win64=yes -D Version=${PROJECT_VERSION}
            -D Maker=${ZELMORA_MAKER} -D Product=${ZELMORA_PRODUCT} -D Icon=${icon}
            -o ${msi} ${CMAKE_CURRENT_LIST_DIR}/zelmora.wxs ${windows_dir}/installed-files.wxs
    # The same files in a folder of the same name, to unpack anywhere (-X: without Unix owners and
    # extra times).
    COMMAND ${ZIP} -q -r -X -9 ${zip} Zelmora
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS zelmora manual
    BYPRODUCTS ${msi} ${zip}
    COMMENT "Making zelmora-${PROJECT_VERSION}-x64.msi and the portable zip"
    VERBATIM)
