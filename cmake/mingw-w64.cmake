# Cross-building for 64-bit Windows on Debian with MinGW-w64 (g++-mingw-w64-x86-64-posix), and
# running what was built under Wine (wine64). Used by the windows-core preset: `make windows-check`.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix flavour of the compilers by name: the plain names follow Debian's alternatives, which
# may point at the win32 flavour, whose standard library has no std::thread or std::mutex.
set(zelmora_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zelmora_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zelmora_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${zelmora_mingw}-windres)

# Libraries and headers from the MinGW-w64 tree only, never the host's; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${zelmora_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libstdc++, libgcc, winpthread) linked in: an .exe needs no DLL
# beside it, under Wine or on a school's computer.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# CTest runs each Windows program under Wine (CMAKE_CROSSCOMPILING_EMULATOR). Debian's wine64
# package alone puts its loader in /usr/lib/wine; the wine package adds a `wine` on PATH. The
# environment keeps runs quiet and alone: a private prefix in the build folder (created on the
# first run, ~/.wine left alone), no display (no window or dialog can open, nothing waits for
# one), no Mono or Gecko installer, and no Wine debug channels.
find_program(ZELMORA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(ZELMORA_ENV env NO_CMAKE_FIND_ROOT_PATH)
if(ZELMORA_WINE AND ZELMORA_ENV)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${ZELMORA_ENV} -u DISPLAY -u WAYLAND_DISPLAY
    WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml="
    ${ZELMORA_WINE})
endif()
