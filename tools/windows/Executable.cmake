# The game for Windows: a GUI program with the game's icon (resource 105, the id the game asks
# for) and its version information. GCC gives WinMain C linkage on Windows, so the game's own
# WinMain is the program's real entry; it sits in the game library, which the linker scans
# before the C runtime asks for it, hence --undefined.
find_program(LORIMELL_CONVERT convert REQUIRED)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.ico)
add_custom_command(OUTPUT ${icon}
                   COMMAND ${LORIMELL_CONVERT} ${CMAKE_CURRENT_SOURCE_DIR}/data/image/icon.png
                           -define icon:auto-resize=32,16 ${icon}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/image/icon.png)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lorimell-catch.rc.in ${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.rc PROPERTIES OBJECT_DEPENDS ${icon})
add_executable(lorimell WIN32 ${CMAKE_CURRENT_BINARY_DIR}/lorimell-catch.rc)
target_link_options(lorimell PRIVATE -Wl,--undefined=WinMain)
set_target_properties(lorimell PROPERTIES OUTPUT_NAME lorimell-catch)
