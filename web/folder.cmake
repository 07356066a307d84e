# Assembles the browser build's folder from the build (web/page.cmake gives the places):
#   cmake -DFOLDER=... -DZIP_FILE=... -DBUILD=... -DPAGE=... -DSOURCE=... -DMANUAL=... -DVERSION=...
#         -DQT_SOURCE_VERSION=... -DRSVG_CONVERT=... -DZIP=... -DGIT=... -P folder.cmake
file(REMOVE_RECURSE ${FOLDER})
file(REMOVE ${ZIP_FILE})
file(MAKE_DIRECTORY ${FOLDER}/icons)
foreach(file zelmora.js zelmora.wasm qtloader.js)
    file(COPY ${BUILD}/${file} DESTINATION ${FOLDER})
endforeach()
foreach(file index.html manifest.webmanifest zelmora.svg)
    file(COPY ${PAGE}/${file} DESTINATION ${FOLDER})
endforeach()
# The icons the manifest names, for the systems that install a web app from PNG pictures.
foreach(size 192 512)
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${FOLDER}/icons/zelmora-${size}.png
                            ${PAGE}/zelmora.svg COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(COPY ${MANUAL}/ DESTINATION ${FOLDER}/manual)

# The licence of the whole, and the source: the program's own, as a tarball beside the page, and
# where Qt's is.
file(COPY_FILE /usr/share/common-licenses/GPL-3 ${FOLDER}/LICENCIA-GPL-3.txt)
file(COPY_FILE ${SOURCE}/LICENSE ${FOLDER}/LICENCIA-MIT-Zelmora.txt)
set(SOURCE_TARBALL zelmora-${VERSION}-fuentes.tar.gz)
execute_process(COMMAND ${GIT} -C ${SOURCE} archive --format=tar.gz --prefix=zelmora-${VERSION}/
                        -o ${FOLDER}/${SOURCE_TARBALL} HEAD COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/FUENTES.txt.in ${FOLDER}/FUENTES.txt @ONLY)

# The service worker keeps every file the page links, the licences too (not the source
# tarball), under a name that changes with any of them, so that a new version replaces the old
# cache.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(FILTER files EXCLUDE REGEX "\\.tar\\.gz$")
list(SORT files)
set(digests "")
foreach(file ${files})
    file(SHA256 ${FOLDER}/${file} digest)
    string(APPEND digests "${digest} ${file}\n")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 12 digest)
set(ZELMORA_CACHE_NAME zelmora-${VERSION}-${digest})
list(TRANSFORM files PREPEND "\"./")
list(TRANSFORM files APPEND "\"")
list(PREPEND files "\"./\"")
list(JOIN files ",\n  " ZELMORA_CACHED_FILES)
set(ZELMORA_CACHED_FILES "[\n  ${ZELMORA_CACHED_FILES}\n]")
configure_file(${CMAKE_CURRENT_LIST_DIR}/sw.js.in ${FOLDER}/sw.js @ONLY)

get_filename_component(parent ${FOLDER} DIRECTORY)
get_filename_component(name ${FOLDER} NAME)
execute_process(COMMAND ${ZIP} -q -r -X -9 ${ZIP_FILE} ${name} WORKING_DIRECTORY ${parent}
                COMMAND_ERROR_IS_FATAL ANY)
