# The browser build's own suites, beside the core suite and the fuzz replays of
# tests/CMakeLists.txt and fuzz/, which run under node: the real page driven in headless Chromium
# (web/test/page.mjs), as a student uses it. The window suites give way to it; the Linux-only
# suites are left out as on Windows (linux/tests.cmake says which and why).
include(${PROJECT_SOURCE_DIR}/tests/googletest.cmake)
