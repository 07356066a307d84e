# The browser build's own suites, beside the core suite and the fuzz replays of
# tests/CMakeLists.txt and fuzz/, which run under node: the real page driven in headless Chromium
# (web/test/page.mjs), as a student uses it. The window suites give way to it; the Linux-only
# suites are left out as on Windows (linux/tests.cmake says which and why).
include(${PROJECT_SOURCE_DIR}/tests/googletest.cmake)

# The real page in headless Chromium, as a student uses it (web/test/page.mjs): it serves the
# folder itself on 127.0.0.1, and keeps a screenshot of every step in page-test/.
add_test(NAME web_page
    COMMAND node ${CMAKE_CURRENT_LIST_DIR}/test/page.mjs ${ZELMORA_WEB_FOLDER}
            ${PROJECT_BINARY_DIR}/page-test)
set_tests_properties(web_page PROPERTIES TIMEOUT 900 RESOURCE_LOCK page
    FAIL_REGULAR_EXPRESSION "FAIL: ")
