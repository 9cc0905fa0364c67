# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the posix flavour,
# whose std::thread works) and runs what it builds under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The cross-build is optimised throughout at -O3, where GCC 12 warns wrongly
# of overlapping copies inside std::string (GCC bug 105329) and of subscripts
# out of bounds on paths that its jump threading invents but that never run.
# The native build keeps both warnings.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict -Wno-array-bounds")
# Self-contained programs: wine needs no path to the compiler's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Debian's wine64 package puts its loader outside the PATH.
find_program(HEXWRIGHT_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HEXWRIGHT_WINE64})
