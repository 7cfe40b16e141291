# The libraries for the Windows build: the static ones tools/windows/deps.sh made, found with
# pkg-config's --static flags and offered under the target names the Linux build uses.
# Every program is linked statically, so the game needs no DLL beyond Windows' own.
set(ENV{PKG_CONFIG_LIBDIR} "")
foreach(prefix IN LISTS LORIMELL_WIN_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "$ENV{PKG_CONFIG_LIBDIR}:${prefix}/lib/pkgconfig")
endforeach()

foreach(pair SDL2:sdl2 SDL2_TTF:SDL2_ttf PNG:libpng MPG123:libmpg123)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 module)
  pkg_check_modules(${name} REQUIRED ${module})
  # The kit brings its own entry points: SDL's main wrapper and its GUI switch stay out.
  set(flags ${${name}_STATIC_LDFLAGS})
  list(FILTER flags EXCLUDE REGEX "^(-mwindows|-lSDL2main|-lmingw32)$")
  set(cflags ${${name}_STATIC_CFLAGS})
  list(FILTER cflags EXCLUDE REGEX "^-Dmain=SDL_main$")
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_compile_options(PkgConfig::${name} INTERFACE ${cflags})
  target_link_libraries(PkgConfig::${name} INTERFACE ${flags})
endforeach()

add_link_options(-static)
