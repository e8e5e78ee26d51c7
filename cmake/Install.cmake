# The installed application finds its parts from its own place, so the whole prefix can be moved.
if(LUNKO_WINDOW_HOST)
    install(TARGETS lunkotown DESTINATION bin)
    install(TARGETS lunko-ffmpeg DESTINATION lib/lunkotown)
    install(DIRECTORY ${LUNKO_PACKAGE_DIR}/ DESTINATION share/lunkotown PATTERN ".*" EXCLUDE)
    install(FILES packaging/lunkotown.desktop DESTINATION share/applications)
    install(FILES packaging/lunkotown.svg DESTINATION share/icons/hicolor/scalable/apps)
endif()
