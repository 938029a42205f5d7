set(CORVANE_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
# SSE2 for the template search; its loads are unaligned, so 4-byte stacks and 8-byte heap
# blocks are fine.
set(CMAKE_CXX_FLAGS_INIT "-msse2")
