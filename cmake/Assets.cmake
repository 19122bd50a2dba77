# Assets: assetgen turns assets/manifest.json into sprite sheets, sounds, music
# and fonts under ${CMAKE_BINARY_DIR}/assets, and writes the header of checked
# asset names. Files under assets/sprites/ and assets/sounds/ with the name of
# a generated one are copied over it, so real art replaces a placeholder.

add_subdirectory(tools/assetgen)

set(SKYDUEL_MANIFEST ${PROJECT_SOURCE_DIR}/assets/manifest.json)
set(SKYDUEL_BUILD_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(SKYDUEL_ASSET_NAMES_DIR ${CMAKE_BINARY_DIR}/generated)
set(SKYDUEL_ASSET_NAMES ${SKYDUEL_ASSET_NAMES_DIR}/asset_names.h)

# font0 is DejaVu Sans from fonts-dejavu-core.
find_path(SKYDUEL_DEJAVU_DIR DejaVuSans.ttf
          PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
          REQUIRED NO_DEFAULT_PATH)

file(GLOB_RECURSE SKYDUEL_ASSET_OVERRIDES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/sprites/*.png ${PROJECT_SOURCE_DIR}/assets/sounds/*.wav
     ${PROJECT_SOURCE_DIR}/assets/fonts/*.ttf)

add_custom_command(
  OUTPUT ${SKYDUEL_ASSET_NAMES}
  COMMAND assetgen --manifest ${SKYDUEL_MANIFEST} --names ${SKYDUEL_ASSET_NAMES}
  DEPENDS assetgen ${SKYDUEL_MANIFEST}
  COMMENT "Writing the checked asset names"
  VERBATIM)

set(SKYDUEL_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
add_custom_command(
  OUTPUT ${SKYDUEL_ASSET_STAMP}
  COMMAND assetgen --manifest ${SKYDUEL_MANIFEST} --out ${SKYDUEL_BUILD_ASSETS} --font-dir ${SKYDUEL_DEJAVU_DIR}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/assets -DDEST=${SKYDUEL_BUILD_ASSETS}
          -P ${PROJECT_SOURCE_DIR}/cmake/CopyAssetOverrides.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${SKYDUEL_ASSET_STAMP}
  DEPENDS assetgen ${SKYDUEL_MANIFEST} ${SKYDUEL_ASSET_OVERRIDES} ${PROJECT_SOURCE_DIR}/cmake/CopyAssetOverrides.cmake
  COMMENT "Generating sprites, sounds, music and fonts"
  VERBATIM)

# The shipped settings (advert identifiers, web addresses) go beside the assets.
set(SKYDUEL_BUILD_SETTINGS ${SKYDUEL_BUILD_ASSETS}/settings.json)
add_custom_command(
  OUTPUT ${SKYDUEL_BUILD_SETTINGS}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/settings.json ${SKYDUEL_BUILD_SETTINGS}
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/settings.json ${SKYDUEL_ASSET_STAMP}
  COMMENT "Copying the shipped settings"
  VERBATIM)

add_custom_target(skyduel_assets ALL DEPENDS ${SKYDUEL_ASSET_STAMP} ${SKYDUEL_ASSET_NAMES}
                  ${SKYDUEL_BUILD_SETTINGS})

add_library(skyduel_asset_names INTERFACE)
target_include_directories(skyduel_asset_names INTERFACE ${SKYDUEL_ASSET_NAMES_DIR})
add_dependencies(skyduel_asset_names skyduel_assets)

# What the asset tests need to know: the generator, the manifest, the built set.
add_library(skyduel_asset_test_defs INTERFACE)
target_compile_definitions(skyduel_asset_test_defs INTERFACE
  SKYDUEL_ASSETGEN="$<TARGET_FILE:assetgen>"
  SKYDUEL_MANIFEST="${SKYDUEL_MANIFEST}"
  SKYDUEL_BUILD_ASSETS="${SKYDUEL_BUILD_ASSETS}"
  SKYDUEL_FONT_DIR="${SKYDUEL_DEJAVU_DIR}"
  SKYDUEL_CMAKE="${CMAKE_COMMAND}"
  SKYDUEL_OVERRIDE_SCRIPT="${PROJECT_SOURCE_DIR}/cmake/CopyAssetOverrides.cmake")
target_link_libraries(skyduel_asset_test_defs INTERFACE skyduel_asset_names)
add_dependencies(skyduel_asset_test_defs assetgen skyduel_assets)

if(TARGET skyduel_game)
  target_link_libraries(skyduel_game PUBLIC skyduel_asset_names)
  add_dependencies(skyduel_game skyduel_assets)
endif()

# The test binary is defined after this file; hook it up once it exists.
function(skyduel_link_asset_tests)
  if(TARGET skyduel_tests)
    target_link_libraries(skyduel_tests PRIVATE skyduel_asset_test_defs)
    add_dependencies(skyduel_tests assetgen skyduel_assets)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL skyduel_link_asset_tests)
