# Template search against OpenCV's matchTemplate as the peer. OpenCV is linked to this
# benchmark only. Debian's core and imgproc packages ship no CMake package file, so the
# libraries are looked up directly when find_package finds nothing.
corvane_benchmark(toolkit corvane_screen)
find_package(OpenCV QUIET COMPONENTS core imgproc)
if(OpenCV_FOUND)
  target_include_directories(bench_toolkit SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS})
  target_link_libraries(bench_toolkit PRIVATE ${OpenCV_LIBS})
else()
  find_path(OPENCV_INCLUDE_DIR opencv2/imgproc.hpp PATH_SUFFIXES opencv4 REQUIRED)
  find_library(OPENCV_CORE_LIBRARY opencv_core REQUIRED)
  find_library(OPENCV_IMGPROC_LIBRARY opencv_imgproc REQUIRED)
  target_include_directories(bench_toolkit SYSTEM PRIVATE ${OPENCV_INCLUDE_DIR})
  target_link_libraries(bench_toolkit PRIVATE ${OPENCV_IMGPROC_LIBRARY} ${OPENCV_CORE_LIBRARY})
endif()
