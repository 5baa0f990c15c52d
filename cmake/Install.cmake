# `cmake --install`. The program finds its assets at ../share/little-whisk, so the prefix may be moved.
set(installed_assets share/little-whisk)

install(TARGETS little-whisk DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${installed_assets})
install(DIRECTORY ${ASSET_DIR}/sets/noto DESTINATION ${installed_assets}/sets)
install(DIRECTORY ${FLAG_DIR}/ DESTINATION ${installed_assets}/sets/flags)
install(FILES packaging/little-whisk.desktop DESTINATION share/applications)
install(FILES packaging/little-whisk.svg DESTINATION share/icons/hicolor/scalable/apps)
