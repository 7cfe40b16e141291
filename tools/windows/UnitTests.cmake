# The unit tests that need none of the POSIX test helpers (temporary folders, child
# processes), built for Windows; tools/windows/test.sh runs them under wine. GoogleTest comes
# from the source Debian's libgtest-dev installs.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(tests ${PROJECT_SOURCE_DIR}/tests)
add_executable(windows_unit_tests
  ${tests}/platform/graphics/BlitReferenceTest.cpp
  ${tests}/platform/graphics/BlitTest.cpp
  ${tests}/platform/graphics/TextCacheTest.cpp
  ${tests}/platform/graphics/TextCompositeTest.cpp
  ${tests}/platform/graphics/Utf8Test.cpp
  ${tests}/platform/timing/FramePacerTest.cpp
  ${tests}/platform/core/HandleTableTest.cpp
  ${tests}/platform/input/InputTest.cpp
  ${tests}/stage/ApplesAndCloudsTest.cpp
  ${tests}/stage/EventListTest.cpp
  ${tests}/stage/FrameMathTest.cpp
  ${tests}/stage/NumberFieldsTest.cpp
  ${tests}/stage/SkyColorsTest.cpp
  ${tests}/stage/SteeringTest.cpp
  ${tests}/stage/TimelineTest.cpp)
target_include_directories(windows_unit_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(windows_unit_tests PRIVATE game gtest_main)
