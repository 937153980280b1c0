# Install rules: `cmake --install build --prefix /usr` lays the game out as Debian and the XDG
# desktop specifications expect:
#   games/gridbound                                  the program
#   share/games/gridbound/assets/                    the game's files
#   share/applications/gridbound.desktop             the menu entry
#   share/icons/hicolor/<N>x<N>/apps/gridbound.png   the icon, rendered from its pixel art
set(GRIDBOUND_ICON_SIZES 32 64 128 256)
set(GRIDBOUND_ICON_ART ${GRIDBOUND_ASSETS_DIR}/Sprites/Icon/gridbound.json)
set(icon_files)
foreach(size ${GRIDBOUND_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/gridbound.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND gridbound-icon ${icon} ${size} ${GRIDBOUND_ICON_ART}
    DEPENDS gridbound-icon ${GRIDBOUND_ICON_ART}
    COMMENT "Rendering the ${size}x${size} icon")
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(gridbound_icons ALL DEPENDS ${icon_files})

install(TARGETS gridbound RUNTIME DESTINATION ${GRIDBOUND_INSTALL_BINDIR})
install(DIRECTORY ${GRIDBOUND_ASSETS_DIR}/ DESTINATION ${GRIDBOUND_INSTALL_DATADIR}/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/gridbound.desktop DESTINATION share/applications)
