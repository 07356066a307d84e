# Linux's own suites, beside every suite of tests/CMakeLists.txt: what the program asks of a
# Linux desktop, the heap soak, the screen reader, the icon, the desktop files, the installation
# and the Debian package, and the manual page, which the build machine writes and checks once for
# every platform.
find_package(GTest REQUIRED)

# What the program asks of a Linux desktop itself: the About box, and the connection check
# through the kernel's interfaces.
zelmora_add_window_test(tst_unixplatform shell/tst_unixplatform.cpp)
# glibc's per-thread cache holds freed blocks for a few hundred rounds, which would look like a
# growing heap.
zelmora_add_window_test(tst_soak shell/tst_soak.cpp TIMEOUT 180
    EXTRA_ENV GLIBC_TUNABLES=glibc.malloc.tcache_count=0)

# What a screen reader user hears: the real program on a virtual X display with the accessibility
# bus, every window opened from the menu and toured with the keyboard. It skips (77) only where a
# tool it needs is missing; the set-up installs them all.
foreach(locale ${ZELMORA_TEST_LOCALES})
    add_test(NAME screen_reader_tour[${locale}]
        COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/accessibility/screen_reader_tour.py
                $<TARGET_FILE:zelmora>)
    set_tests_properties(screen_reader_tour[${locale}] PROPERTIES
        ENVIRONMENT "LC_ALL=${locale};LANG=${locale}" TIMEOUT 120 SKIP_RETURN_CODE 77)
endforeach()

# The window icon, and the installed SVG icon read back through QtSvg.
find_package(Qt6 REQUIRED COMPONENTS Svg)
zelmora_add_window_test(tst_appicon shell/tst_appicon.cpp)
target_link_libraries(tst_appicon PRIVATE Qt6::Svg)
target_compile_definitions(tst_appicon PRIVATE
    ZELMORA_ICON_SVG="${CMAKE_CURRENT_LIST_DIR}/${ZELMORA_APP_ID}.svg")

# The desktop files are valid for the desktop's own validators, each checked when it is installed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_file_valid
        COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_CURRENT_LIST_DIR}/${ZELMORA_APP_ID}.desktop)
    set_tests_properties(desktop_file_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning|hint"
        TIMEOUT 30)
else()
    message(STATUS "Skipping test desktop_file_valid: desktop-file-validate (desktop-file-utils) not found")
endif()
if(APPSTREAMCLI)
    # Strict: even a mere note fails, except that the reserved top-level domain "example" of the
    # maker's domain is not one the validator knows.
    add_test(NAME metainfo_valid
        COMMAND ${APPSTREAMCLI} validate --no-net --strict --override=cid-maybe-not-rdns=pedantic
                ${ZELMORA_METAINFO})
    set_tests_properties(metainfo_valid PROPERTIES TIMEOUT 30)
else()
    message(STATUS "Skipping test metainfo_valid: appstreamcli (appstream) not found")
endif()

# The installation puts the files where a desktop looks for them; the Debian package holds them
# and names what the program needs, which CPack finds with dpkg-shlibdeps and file.
add_test(NAME install_layout
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check_install.sh ${PROJECT_BINARY_DIR}
            ${ZELMORA_APP_ID} ${PROJECT_VERSION})
set_tests_properties(install_layout PROPERTIES RESOURCE_LOCK install_manifest
    ENVIRONMENT "CMAKE=${CMAKE_COMMAND}" TIMEOUT 60)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(FILE_COMMAND file)
if(DPKG_SHLIBDEPS AND FILE_COMMAND)
    add_test(NAME debian_package
        COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/check_package.sh ${PROJECT_BINARY_DIR}
                ${ZELMORA_APP_ID})
    # It writes the build's install manifest too.
    set_tests_properties(debian_package PROPERTIES RESOURCE_LOCK install_manifest
        ENVIRONMENT "CPACK=${CMAKE_CPACK_COMMAND}" TIMEOUT 120)
    # lintian judges the package as it ships: built with the release's hardening, which the
    # debug and sanitizer builds leave out.
    find_program(LINTIAN lintian)
    if(LINTIAN AND ZELMORA_HARDENED)
        add_test(NAME debian_package_lintian
            COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/lintian_package.sh ${PROJECT_BINARY_DIR})
        set_tests_properties(debian_package_lintian PROPERTIES RESOURCE_LOCK install_manifest
            ENVIRONMENT "CPACK=${CMAKE_CPACK_COMMAND};LINTIAN=${LINTIAN}" TIMEOUT 120)
    else()
        message(STATUS "Skipping test debian_package_lintian: lintian not found, or not a release build")
    endif()
else()
    message(STATUS "Skipping test debian_package: dpkg-shlibdeps (dpkg-dev) or file not found")
endif()

# The user's manual: valid HTML for a strict checker, and every link, anchor and picture of it
# resolves, each picture with its alternative text.
find_program(TIDY tidy)
if(TIDY)
    add_test(NAME manual_html_valid
        COMMAND ${TIDY} -quiet -errors --show-warnings yes ${ZELMORA_MANUAL_DIR}/zelmora-help.html)
    set_tests_properties(manual_html_valid PROPERTIES TIMEOUT 30)
else()
    message(STATUS "Skipping test manual_html_valid: tidy not found")
endif()
# A manual address that is not an http or https address of the page stops the configuration,
# before anything is built.
add_test(NAME manual_url_checked
    COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${CMAKE_CURRENT_BINARY_DIR}/manual-url-check
            -G Ninja -Wno-dev -DZELMORA_MANUAL_URL=ftp://example.org/zelmora-help.html)
set_tests_properties(manual_url_checked PROPERTIES TIMEOUT 60
    PASS_REGULAR_EXPRESSION "ZELMORA_MANUAL_URL must be an http or https address")
add_test(NAME manual_links
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/manual/check_manual.py
            ${ZELMORA_MANUAL_DIR}/zelmora-help.html)
set_tests_properties(manual_links PROPERTIES TIMEOUT 30)
