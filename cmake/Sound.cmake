# The target "sounds" bakes assets/sound into the build folder's assets/.
find_file(MORVANTLE_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
find_package(Threads REQUIRED)

morvantle_sources(sound_baker_sources tools/bake-sound)
add_executable(morvantle-bake-sound ${sound_baker_sources})
target_link_libraries(morvantle-bake-sound PRIVATE engine Threads::Threads)

# Runs with every build: the baker itself knows which sounds have changed.
add_custom_target(sounds ALL
    COMMAND morvantle-bake-sound ${PROJECT_SOURCE_DIR}/assets/sound ${MORVANTLE_SOUND_FONT}
            ${PROJECT_BINARY_DIR}/assets ${PROJECT_BINARY_DIR}/sound-stamps
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/assets/licences
    COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/fluid-soundfont-gm/copyright
            ${PROJECT_BINARY_DIR}/assets/licences/FluidR3_GM.txt
    COMMENT "Baking music and sound effects"
    VERBATIM)
