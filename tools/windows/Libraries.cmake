# The libraries for the Windows build: the static ones tools/windows/deps.sh made, found with
# pkg-config's --static flags and offered under the target names the Linux build uses.
# Every program is linked statically, so the game needs no DLL beyond Windows' own.
set(ENV{PKG_CONFIG_LIBDIR} "")
foreach(prefix IN LISTS LORIMELL_WIN_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "$ENV{PKG_CONFIG_LIBDIR}:${prefix}/lib/pkgconfig")
endforeach()

foreach(pair SDL2:sdl2 FREETYPE:freetype2 PNG:libpng MPG123:libmpg123)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 module)
  pkg_check_modules(${name} REQUIRED ${module})
  # The kit brings its own entry points: SDL's main wrapper and its GUI switch stay out.
  set(flags ${${name}_STATIC_LDFLAGS})
  list(FILTER flags EXCLUDE REGEX "^(-mwindows|-lSDL2main|-lmingw32)$")
  set(cflags ${${name}_STATIC_CFLAGS})
  list(FILTER cflags EXCLUDE REGEX "^-Dmain=SDL_main$")
  list(TRANSFORM cflags REPLACE "^-I" "-isystem")  # their headers are not ours to keep warning-free
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_compile_options(PkgConfig::${name} INTERFACE ${cflags})
  target_link_libraries(PkgConfig::${name} INTERFACE ${flags})
endforeach()

# SDL2_ttf's CMake build installs no .pc file: its library, then FreeType's and SDL's.
find_path(SDL2_TTF_INCLUDE_DIR SDL_ttf.h PATH_SUFFIXES SDL2 REQUIRED)
find_library(SDL2_TTF_LIBRARY libSDL2_ttf.a REQUIRED)
add_library(PkgConfig::SDL2_TTF INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2_TTF SYSTEM INTERFACE ${SDL2_TTF_INCLUDE_DIR})
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE ${SDL2_TTF_LIBRARY} PkgConfig::FREETYPE PkgConfig::SDL2)

add_link_options(-static)
