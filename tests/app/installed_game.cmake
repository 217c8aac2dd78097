# Installs the build into a fresh prefix and runs the installed game's headless demo from an
# unrelated folder: the game must find its installed assets, not the source tree's.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder to create> -P installed_game.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
foreach(file bin/wordrace bin/wordrace-social share/wordrace/assets/Scenes/Start.json
             share/wordrace/assets/Registries/UIPanelData.json share/applications/wordrace.desktop
             share/icons/hicolor/256x256/apps/wordrace.png)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(READ ${PREFIX}/share/applications/wordrace.desktop entry)
if(NOT entry MATCHES "Exec=wordrace" OR NOT entry MATCHES "Icon=wordrace")
    message(FATAL_ERROR "the desktop entry does not start the game with its icon:\n${entry}")
endif()

file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WR_ASSETS_DIR --unset=WR_SOURCE_DIR
                        ${PREFIX}/bin/wordrace --headless --demo --data-dir ${PREFIX}/data
                WORKING_DIRECTORY ${PREFIX}/elsewhere
                RESULT_VARIABLE ran TIMEOUT 120 OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the installed demo failed (${ran}):\n${out}\n${err}")
endif()
file(REAL_PATH ${PREFIX}/share/wordrace/assets expected)
if(NOT err MATCHES "Assets from ${expected}")
    message(FATAL_ERROR "the installed game did not read ${expected}:\n${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
