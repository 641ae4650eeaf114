# tarnivel_library(NAME DIR DEPS...): a static library of every .cpp below DIR (an interface
# library while the folder has none yet), so that adding a file needs no edit to the build.
# A folder below DIR that is a library of its own (made earlier, as lower layers are) is left out.
# The Qt implementation under src/platform/qt and the windows under src/app/window are libraries
# of their own too: the libraries made here stay windowless.
function(tarnivel_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/platform/qt/|/src/app/window/")
  get_property(library_dirs GLOBAL PROPERTY TARNIVEL_LIBRARY_DIRS)
  foreach(library_dir ${library_dirs})
    string(FIND "${library_dir}/" "${dir}/" position)
    if(position EQUAL 0)
      list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${library_dir}/")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TARNIVEL_LIBRARY_DIRS ${dir})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# tarnivel_test(NAME DIR LIBS...): one GoogleTest executable of every .cpp below DIR.
# A widgets/ folder below DIR, and the window tests below tests/app/window, hold tests that need
# a QApplication; tarnivel_widget_test builds them.
function(tarnivel_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/widgets/|/tests/app/window/")
  set(libraries ${ARGN})
  if(NOT TARNIVEL_QT)
    # Without Qt, the tests that include a Qt header, directly or through the Qt platform, are
    # left out, and so are the Qt libraries.
    foreach(source ${sources})
      file(STRINGS ${source} qt_includes REGEX "#include [<\"](Q[A-Za-z]|platform/qt/|qt_test\\.h)")
      if(qt_includes)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
    list(FILTER libraries EXCLUDE REGEX "_qt$|^Qt6::")
  endif()
  if(NOT sources)
    return()
  endif()
  # The sanitizer options are built into every test so they hold however the test is started.
  add_executable(${name} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/sanitizer_options.cpp)
  target_link_libraries(${name} PRIVATE ${libraries} tarnivel_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TARNIVEL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_TIMEOUT 60)
endfunction()

# tarnivel_widget_test(NAME DIR LIBS...): as tarnivel_test, for tests that drive widgets; their
# main makes the QApplication first.
function(tarnivel_widget_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources OR NOT TARNIVEL_QT)
    return()
  endif()
  add_executable(${name} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/sanitizer_options.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/widget_test_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} tarnivel_test_support Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE TARNIVEL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_TIMEOUT 60)
endfunction()
