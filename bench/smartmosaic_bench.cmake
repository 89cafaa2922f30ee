# The smart-mosaic benchmark compares with bare OpenCV calls on the same copy,
# and with the tesseract and ZXingReader tools; it reads the test fixtures.
find_library(BENCH_OPENCV_OBJDETECT opencv_objdetect REQUIRED)
find_library(BENCH_OPENCV_BARCODE opencv_barcode REQUIRED)
find_library(BENCH_OPENCV_IMGPROC opencv_imgproc REQUIRED)
find_library(BENCH_OPENCV_CORE opencv_core REQUIRED)
find_path(BENCH_OPENCV_INCLUDE_DIR opencv2/objdetect.hpp PATH_SUFFIXES opencv4 REQUIRED)
pkg_get_variable(_bench_opencv_prefix opencv4 prefix)
find_file(BENCH_FACE_CASCADE haarcascade_frontalface_alt2.xml
    PATHS ${_bench_opencv_prefix}/share/opencv4/haarcascades /usr/share/opencv4/haarcascades NO_DEFAULT_PATH REQUIRED)
target_include_directories(smartmosaic_bench SYSTEM PRIVATE ${BENCH_OPENCV_INCLUDE_DIR})
target_link_libraries(smartmosaic_bench PRIVATE ${BENCH_OPENCV_OBJDETECT} ${BENCH_OPENCV_BARCODE} ${BENCH_OPENCV_IMGPROC} ${BENCH_OPENCV_CORE})
target_compile_definitions(smartmosaic_bench PRIVATE BENCH_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures" BENCH_FACE_CASCADE="${BENCH_FACE_CASCADE}")
