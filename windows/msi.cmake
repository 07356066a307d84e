# Writes the installer's WiX source for wixl from the folder that the Windows build installs into
# (the portable folder): every file of it under Program Files\Zelmora, for all users (the
# per-machine scope sets ALLUSERS), with a Start-menu shortcut and the program's icon in
# "Apps & features", and nothing else: no registry value, service or action of its own.
#   cmake -DSTAGE=DIR -DOUTPUT=FILE.wxs -DVERSION=X.Y.Z -DICON=FILE.ico -DMAKER=NAME -DPRODUCT=NAME
#         -P windows/msi.cmake
foreach(variable STAGE OUTPUT VERSION ICON MAKER PRODUCT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "msi.cmake: ${variable} is not given")
    endif()
endforeach()

# Zelmora's own: a later version with this upgrade code replaces this one. Every other code is
# derived from it, so that the same file keeps its component from one version to the next.
set(upgrade_code 7d6c2a4e-3b8f-4c1d-9e57-5a0b8f2c6d13)
set(maker ${MAKER})
set(product ${PRODUCT})
set(description "Áreas, perímetros y volúmenes, triángulos rectángulos y unidades métricas")
get_filename_component(base ${OUTPUT} DIRECTORY)

# XML text: the three characters that may not stand in an attribute as they are.
function(xml_escaped text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One folder's files and subfolders, each file a component of its own whose key is the file.
function(write_folder folder relative indent)
    set(xml "")
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
    list(SORT entries)
    foreach(entry ${entries})
        set(path ${folder}/${entry})
        if(relative)
            set(entry_relative ${relative}/${entry})
        else()
            set(entry_relative ${entry})
        endif()
        string(MAKE_C_IDENTIFIER "${entry_relative}" id)
        string(SHA1 digest "${entry_relative}")
        string(SUBSTRING ${digest} 0 12 digest)
        # Identifiers are at most 72 characters: long names end in a digest of the path.
        string(LENGTH "${id}" length)
        if(length GREATER 50)
            string(SUBSTRING "${id}" 0 36 id)
            set(id "${id}_${digest}")
        endif()
        xml_escaped("${entry}" name)
        # wixl takes only paths relative to the folder it runs in, the source's.
        file(RELATIVE_PATH source ${base} ${path})
        xml_escaped("${source}" source)
        if(IS_DIRECTORY ${path})
            write_folder(${path} ${entry_relative} "${indent}  ")
            string(APPEND xml "${indent}<Directory Id=\"d_${id}\" Name=\"${name}\">\n"
                              "${folder_xml}${indent}</Directory>\n")
        else()
            string(UUID guid NAMESPACE ${upgrade_code} NAME "${entry_relative}" TYPE SHA1 UPPER)
            string(APPEND xml "${indent}<Component Id=\"c_${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
                              "${indent}  <File Id=\"f_${id}\" Name=\"${name}\" Source=\"${source}\""
                              " KeyPath=\"yes\"/>\n")
            if(entry_relative STREQUAL "zelmora.exe")
                # The shortcut belongs to the program's component, so that it needs no registry
                # value of its own and goes with the program. It starts the program itself, not
                # the installer (not advertised).
                string(APPEND xml
                    "${indent}  <Shortcut Id=\"StartMenuShortcut\" Directory=\"ProgramMenuFolder\""
                    " Name=\"${product}\" Target=\"[INSTALLDIR]zelmora.exe\""
                    " Description=\"${description}\" WorkingDirectory=\"INSTALLDIR\""
                    " Icon=\"zelmora.ico\"/>\n")
            endif()
            string(APPEND xml "${indent}</Component>\n")
            set_property(GLOBAL APPEND PROPERTY zelmora_components c_${id})
        endif()
    endforeach()
    set(folder_xml "${xml}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS ${STAGE}/zelmora.exe)
    message(FATAL_ERROR "msi.cmake: no zelmora.exe in ${STAGE}")
endif()
write_folder(${STAGE} "" "          ")
get_property(components GLOBAL PROPERTY zelmora_components)
set(references "")
foreach(component ${components})
    string(APPEND references "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
file(RELATIVE_PATH icon ${base} ${ICON})
xml_escaped("${icon}" icon)

file(WRITE ${OUTPUT} "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"*\" Name=\"${product}\" Manufacturer=\"${maker}\" Version=\"${VERSION}\"
           Language=\"3082\" Codepage=\"1252\" UpgradeCode=\"${upgrade_code}\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\"
             Manufacturer=\"${maker}\" Description=\"${product} ${VERSION}\" Languages=\"3082\"
             SummaryCodepage=\"1252\"/>
    <Media Id=\"1\" Cabinet=\"zelmora.cab\" EmbedCab=\"yes\"/>
    <MajorUpgrade DowngradeErrorMessage=\"Ya hay instalada una versión más reciente de ${product}.\"/>
    <Icon Id=\"zelmora.ico\" SourceFile=\"${icon}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"zelmora.ico\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"ARPNOREPAIR\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"INSTALLDIR\" Name=\"${product}\">
${folder_xml}        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\"/>
    </Directory>
    <Feature Id=\"Zelmora\" Title=\"${product}\" Level=\"1\">
${references}    </Feature>
  </Product>
</Wix>
")
