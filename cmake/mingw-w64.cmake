# Cross-building for 64-bit Windows with MinGW-w64 (the posix-threads flavour, which C++ threads
# and std::mutex need). The programs without Qt link the compiler's runtime statically, so that
# each runs alone; the window and its tests share the runtime DLLs with the Qt DLLs (see
# CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# Qt for Windows, when given (ORVANTA_QT_WINDOWS_DIR, as scripts/build-windows.sh passes it): a
# find root of its own, since packages are searched for under the find roots only. Its moc, uic and
# rcc are the build machine's (QT_HOST_PATH, Debian's qt6-base-dev-tools of the same version).
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
if(ORVANTA_QT_WINDOWS_DIR)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ORVANTA_QT_WINDOWS_DIR})
  list(APPEND CMAKE_PREFIX_PATH ${ORVANTA_QT_WINDOWS_DIR})
  if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Qt's host tools for the cross-build")
  endif()
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -O2 as the Linux build has: g++ 12 at -O3 reports false overlaps inside std::string's inlined
# copies, which warnings as errors would stop on.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")

# Programs built here are run under Wine, for GoogleTest's test discovery among others.
find_program(ORVANTA_WINE wine)
if(ORVANTA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANTA_WINE})
endif()
