# The folder a school puts on its web server, build-web/zelmora-web-<version>/, and a zip of it
# (`make web`): the page, the program, its manual, its icons, the web app's manifest and the
# service worker that lets the page start with no network once it has loaded, the licence of the
# whole (Qt's platform plugin for the browser is GPL-3) and the program's source. Every address
# in it is relative, so that it works from any path of any server. web/folder.cmake assembles it.

set(ZELMORA_WEB_FOLDER ${PROJECT_BINARY_DIR}/zelmora-web-${PROJECT_VERSION})
set(ZELMORA_WEB_ZIP ${PROJECT_BINARY_DIR}/zelmora-web-${PROJECT_VERSION}.zip)
set(ZELMORA_VERSION ${PROJECT_VERSION})
set(ZELMORA_WEB_NAME zelmora)
set(page_sources ${PROJECT_BINARY_DIR}/page)
foreach(template index.html manifest.webmanifest)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${template}.in ${page_sources}/${template} @ONLY)
endforeach()
# The program's icon, the picture the program draws as its window icon.
configure_file(${PROJECT_SOURCE_DIR}/linux/${ZELMORA_APP_ID}.svg ${page_sources}/zelmora.svg
               COPYONLY)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ZIP zip REQUIRED)
find_package(Git REQUIRED)
execute_process(COMMAND dpkg-query -W -f=\${source:Version} qt6-base-dev
                OUTPUT_VARIABLE ZELMORA_QT_SOURCE_VERSION)

add_custom_target(web_page ALL
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${ZELMORA_WEB_FOLDER} -DZIP_FILE=${ZELMORA_WEB_ZIP}
            -DBUILD=${PROJECT_BINARY_DIR} -DPAGE=${page_sources} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DMANUAL=${ZELMORA_MANUAL_DIR} -DVERSION=${PROJECT_VERSION}
            -DQT_SOURCE_VERSION=${ZELMORA_QT_SOURCE_VERSION} -DRSVG_CONVERT=${RSVG_CONVERT}
            -DZIP=${ZIP} -DGIT=${GIT_EXECUTABLE}
            -P ${CMAKE_CURRENT_LIST_DIR}/folder.cmake
    DEPENDS zelmora manual ${CMAKE_CURRENT_LIST_DIR}/sw.js.in ${CMAKE_CURRENT_LIST_DIR}/folder.cmake
            ${CMAKE_CURRENT_LIST_DIR}/FUENTES.txt.in
    BYPRODUCTS ${ZELMORA_WEB_ZIP}
    COMMENT "Making zelmora-web-${PROJECT_VERSION}/ and its zip"
    VERBATIM)
