# The target "sounds" bakes assets/sound into the build folder's assets/.
find_file(MORVANTLE_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
find_package(Threads REQUIRED)

configure_file(/usr/share/doc/fluid-soundfont-gm/copyright ${MORVANTLE_ASSETS}/Font/FluidR3_GM-LICENSE.txt COPYONLY)

morvantle_sources(sound_baker_sources tools/bake-sound)
add_executable(morvantle-bake-sound ${sound_baker_sources})
target_link_libraries(morvantle-bake-sound PRIVATE engine PkgConfig::FLUIDSYNTH Threads::Threads)

# Runs with every build: the baker itself knows which sounds have changed.
add_custom_target(sounds ALL
    COMMAND morvantle-bake-sound ${PROJECT_SOURCE_DIR}/assets/sound ${MORVANTLE_SOUND_FONT}
            ${MORVANTLE_ASSETS} ${PROJECT_BINARY_DIR}/sound-stamps
    COMMENT "Baking music and sound effects"
    VERBATIM)
add_dependencies(assets sounds)
