# What `cmake --install` puts in place, and the Debian package CPack makes of it
# (scripts/make-package.sh): the two programs, the menu entry and icon, the manual pages and the
# shell completion. The layers, the fonts measurer among them, are static libraries linked into
# the programs, so there is no library of our own to ship.

# `tarnivel` is installed by its own folder, src/app/window.
install(TARGETS tarnivel-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program's own menu entry and icon; the file managers' command for web pages is added by
# the program itself, only when the user asks for it.
install(FILES resources/tarnivel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 64 128)
  install(FILES resources/pictures/tarnivel-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tarnivel.png)
endforeach()

# Manual pages, made by help2man from each program's --help and --version and the sections of
# resources/man/PROGRAM.h2m, so that the options are written down once, in the program. Without
# help2man the programs build and install without their pages.
find_program(TARNIVEL_HELP2MAN help2man)
find_program(TARNIVEL_GZIP gzip)
if(TARNIVEL_HELP2MAN AND TARNIVEL_GZIP)
  set(man_pages)
  foreach(program tarnivel-convert tarnivel)
    if(NOT TARGET ${program})
      continue()
    endif()
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
    set(include ${CMAKE_SOURCE_DIR}/resources/man/${program}.h2m)
    # The window program answers --help and --version without a display; the offscreen
    # platform keeps a build on a machine without one working whatever Qt would try first.
    add_custom_command(OUTPUT ${page} ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              ${TARNIVEL_HELP2MAN} --no-info --include=${include} --output=${page} $<TARGET_FILE:${program}>
      # -n: no time stamp in the file, so that the same page packs the same.
      COMMAND ${TARNIVEL_GZIP} -9 -n -k -f ${page}
      DEPENDS ${program} ${include}
      COMMENT "Writing the manual page ${program}(1)"
      VERBATIM)
    list(APPEND man_pages ${page}.gz)
  endforeach()
  add_custom_target(tarnivel-man ALL DEPENDS ${man_pages})
  # Optional: ./run.sh builds the programs alone, and they install without their pages.
  # scripts/make-package.sh builds the pages, and scripts/test-package.sh checks they are packed.
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 OPTIONAL)
else()
  message(STATUS "help2man or gzip not found: the manual pages are not made")
endif()

# Bash completion goes where bash-completion looks for it, below our own prefix when its folder
# is below bash-completion's (share/bash-completion/completions, read from ~/.local/share too).
set(completions_dir ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(BASH_COMPLETION QUIET bash-completion)
  if(BASH_COMPLETION_FOUND)
    pkg_get_variable(bash_completion_prefix bash-completion prefix)
    pkg_get_variable(bash_completion_dir bash-completion completionsdir)
    if(bash_completion_dir MATCHES "^${bash_completion_prefix}/(.+)$")
      set(completions_dir ${CMAKE_MATCH_1})
    elseif(bash_completion_dir)
      set(completions_dir ${bash_completion_dir})
    endif()
  endif()
endif()
install(FILES resources/completion/tarnivel-convert DESTINATION ${completions_dir})

# The Debian package: tarnivel_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnivel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert web pages into plain-text files")
# Lines of the long description are kept short, as Debian shows them as they are.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tarnivel converts web pages, Simplified Chinese (GB2312) and English ones"
  "alike, into plain-text files in batch, one text file per page. It reads each"
  "page with its own HTML engine, lays it out into lines and writes the lines as"
  "text, or lays the page out on a grid of character columns as a text-mode"
  "browser does."
  "."
  "This package holds tarnivel-convert, the command-line converter, which needs"
  "no display and reads pages from files, whole folder trees, lists of names or"
  "standard input, and tarnivel, a window to browse folders, preview pages and"
  "convert them.")
set(TARNIVEL_PACKAGE_MAINTAINER "Tarnivel maintainers <maintainers@users.noreply.c-seed-4675004d.example>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${TARNIVEL_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The default layout measures text in these fonts: the line breaks, and so the text files,
# depend on them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-arphic-uming")
# The window's standard dialogs speak Chinese with Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
