# 64-bit Windows with Debian's MinGW-w64 and its POSIX threads (std::thread, std::mutex): the
# toolchain that Qt for Windows and Zelmora for Windows are both built with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZELMORA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZELMORA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELMORA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELMORA_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZELMORA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
