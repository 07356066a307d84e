# The program draws to Calibri's measures. A platform whose systems may lack Calibri (Windows
# without Office fonts, Wine, a browser) carries Carlito, which has Calibri's metrics, among the
# program's resources (:/fonts), and the program puts it in Calibri's place where there is no
# Calibri (shell/application.cpp). Debian's package takes Carlito from the system instead.
function(zelmora_carry_carlito target)
    set(folder /usr/share/fonts/truetype/crosextra)
    set(faces "")
    # The faces the windows use.
    foreach(face Regular Bold Italic)
        if(NOT EXISTS ${folder}/Carlito-${face}.ttf)
            message(FATAL_ERROR "Carlito-${face}.ttf not found in ${folder} (fonts-crosextra-carlito)")
        endif()
        list(APPEND faces ${folder}/Carlito-${face}.ttf)
    endforeach()
    qt_add_resources(${target} carried_fonts PREFIX /fonts BASE ${folder} FILES ${faces})
endfunction()
