# Lays out <build>/assets, which the programs find beside themselves: links to the folders of
# assets/, so that artwork changes need no rebuild, and the picture set and flags, which are
# installed and never committed.
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_DIR}/sets)

file(GLOB asset_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder IN LISTS asset_folders)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

find_path(FLAG_DIR gb.svg PATHS /usr/share/iso-flags-svg/country-4x3 REQUIRED)
file(CREATE_LINK ${FLAG_DIR} ${ASSET_DIR}/sets/flags SYMBOLIC)

find_program(NODE node REQUIRED)
find_program(NPM npm REQUIRED)
set(npm_dir ${PROJECT_BINARY_DIR}/npm)
add_custom_command(
    OUTPUT ${npm_dir}/unpacked
    DEPENDS package.json package-lock.json tools/unpack-pictures.mjs
    COMMAND ${CMAKE_COMMAND} -E make_directory ${npm_dir}
    COMMAND ${CMAKE_COMMAND} -E copy package.json package-lock.json ${npm_dir}
    COMMAND ${NPM} ci --prefix ${npm_dir} --silent --ignore-scripts --no-audit --no-fund --prefer-offline
    COMMAND ${NODE} tools/unpack-pictures.mjs ${npm_dir}/node_modules/@iconify-json/noto/icons.json
            ${ASSET_DIR}/sets/noto
    COMMAND ${CMAKE_COMMAND} -E touch ${npm_dir}/unpacked
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Unpacking the picture set")
add_custom_target(picture_set ALL DEPENDS ${npm_dir}/unpacked)
