# Lists for the installer every file of the installed folder but the program, whose component
# windows/zelmora.wxs holds with its shortcut: wixl-heat writes the component group
# InstalledFiles. Each file's component code is made from the upgrade code and the file's place
# in the folder (wixl's own would follow the folder's identifier, which wixl-heat draws at random
# on every run), so that it stays the same from one build and one version to the next, and is the
# code the first installer gave the same file. The folders' identifiers are made from their
# places too, and wixl-heat's "." folders, which stand for the folder itself, are left out.
#   cmake -DFOLDER=Zelmora -DOUTPUT=FILE.wxs -DUPGRADE_CODE=GUID -P installed-files.cmake
#   (run from FOLDER's parent: wixl finds files only by paths relative to where it runs)
foreach(variable FOLDER OUTPUT UPGRADE_CODE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "installed-files.cmake: ${variable} is not given")
    endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_BINARY_DIR} ${FOLDER}/*)
list(REMOVE_ITEM files ${FOLDER}/zelmora.exe)
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${OUTPUT}.files "${FOLDER}\n${listing}\n")
find_program(WIXL_HEAT wixl-heat REQUIRED)
execute_process(COMMAND ${WIXL_HEAT} --var var.SourceDir --directory-ref INSTALLDIR
                        --component-group InstalledFiles -p ${FOLDER}/ --win64
                INPUT_FILE ${OUTPUT}.files OUTPUT_VARIABLE heat COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.files)

# An identifier of at most 72 characters from a path: its letters, and a digest where it is long.
function(identifier prefix path out)
    string(MAKE_C_IDENTIFIER "${path}" id)
    string(LENGTH "${id}" length)
    if(length GREATER 50)
        string(SHA1 digest "${path}")
        string(SUBSTRING "${id}" 0 36 id)
        string(SUBSTRING "${digest}" 0 12 digest)
        set(id "${id}_${digest}")
    endif()
    set(${out} "${prefix}_${id}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" heat "${heat}")
string(REPLACE "\n" ";" lines "${heat}")
set(folders "")  # the open folders, innermost last
set(result "")
foreach(line IN LISTS lines)
    if(line MATCHES "^( *)<Directory Id=\"[^\"]*\" Name=\"([^\"]*)\">$")
        set(name "${CMAKE_MATCH_2}")
        list(APPEND folders "${name}")
        if(name STREQUAL ".")
            continue()
        endif()
        set(path "${folders}")
        list(FILTER path EXCLUDE REGEX "^\\.$")
        list(JOIN path "/" path)
        identifier(dir "${path}" id)
        set(line "${CMAKE_MATCH_1}<Directory Id=\"${id}\" Name=\"${name}\">")
    elseif(line MATCHES "^ *</Directory>$")
        list(POP_BACK folders name)
        if(name STREQUAL ".")
            continue()
        endif()
    elseif(line MATCHES "Source=\"\\$\\(var.SourceDir\\)/([^\"]*)\"")
        # The line before is the file's component.
        string(UUID guid NAMESPACE ${UPGRADE_CODE} NAME "${CMAKE_MATCH_1}" TYPE SHA1 UPPER)
        string(REPLACE "Guid=\"*\"" "Guid=\"${guid}\"" previous "${previous}")
    endif()
    if(DEFINED previous)
        string(APPEND result "${previous}\n")
    endif()
    set(previous "${line}")
endforeach()
string(APPEND result "${previous}\n")
file(WRITE ${OUTPUT} "${result}")
