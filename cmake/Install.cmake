# `cmake --install`: the programs in bin, the baked content beside them in share/whiskora, where they look for it
# from their own location, and the desktop's entry and icon.

install(TARGETS whiskora whiskora-server RUNTIME DESTINATION bin)
if(TARGET whiskora-play)
    install(TARGETS whiskora-play RUNTIME DESTINATION bin)
endif()
# The baker's ledger of what it made stays behind: it only serves the next build.
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/whiskora DESTINATION share PATTERN .ledger EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/whiskora.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/share/whiskora/images/icon.png DESTINATION share/icons/hicolor/512x512/apps
        RENAME whiskora.png)
