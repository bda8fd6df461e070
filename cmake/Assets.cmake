# The target "assets": everything that the game loads, baked into assets/ beside the programs.
set(MORVANTLE_ASSETS ${PROJECT_BINARY_DIR}/assets)

# morvantle_font(NAME FILE PACKAGE): a system font under the name that the game knows it by, with its licence.
function(morvantle_font name file package)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts PATH_SUFFIXES opentype/bebas-neue truetype/nanum REQUIRED)
    configure_file(${FONT_${name}} ${MORVANTLE_ASSETS}/Font/${name}.ttf COPYONLY)
    configure_file(/usr/share/doc/${package}/copyright ${MORVANTLE_ASSETS}/Font/${name}-LICENSE.txt COPYONLY)
endfunction()

morvantle_font(SignPaintersGothic BebasNeue-Bold.otf fonts-bebas-neue)
morvantle_font(NanumBarunGothicBold NanumBarunGothicBold.ttf fonts-nanum)

# The baker runs in every build and finds out by itself what has changed. The font libraries never free their caches.
add_custom_target(pictures
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:morvantle-bake> ${PROJECT_SOURCE_DIR}/assets/art ${MORVANTLE_ASSETS}
    COMMENT "Baking pictures"
    VERBATIM)

add_custom_target(assets ALL)
add_dependencies(assets pictures)

install(DIRECTORY ${MORVANTLE_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvantle PATTERN ".*" EXCLUDE)
