# platform/vision: text recognition through Tesseract (LSTM), faces through
# OpenCV's cascade classifier.
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
# Tesseract runs on OpenMP; the wrapper keeps its loops on the calling thread.
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_path(TOLVANE_VISION_OPENCV_INCLUDE_DIR opencv2/objdetect.hpp PATH_SUFFIXES opencv4 REQUIRED)
find_library(TOLVANE_OPENCV_OBJDETECT opencv_objdetect REQUIRED)
find_library(TOLVANE_VISION_OPENCV_IMGPROC opencv_imgproc REQUIRED)
find_library(TOLVANE_VISION_OPENCV_CORE opencv_core REQUIRED)
# The face cascade ships with opencv-data under OpenCV's prefix.
pkg_get_variable(_opencv_prefix opencv4 prefix)
find_file(TOLVANE_FACE_CASCADE haarcascade_frontalface_alt2.xml
    PATHS ${_opencv_prefix}/share/opencv4/haarcascades /usr/share/opencv4/haarcascades /usr/share/opencv/haarcascades
    NO_DEFAULT_PATH REQUIRED)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/facedetector.cpp PROPERTIES
    COMPILE_DEFINITIONS "TOLVANE_FACE_CASCADE=\"${TOLVANE_FACE_CASCADE}\"")
target_include_directories(TolvanePlatform SYSTEM PRIVATE ${TOLVANE_VISION_OPENCV_INCLUDE_DIR})
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui PRIVATE PkgConfig::TESSERACT OpenMP::OpenMP_CXX
    ${TOLVANE_OPENCV_OBJDETECT} ${TOLVANE_VISION_OPENCV_IMGPROC} ${TOLVANE_VISION_OPENCV_CORE})
# Codes through ZXing-cpp; linear codes located by OpenCV contrib's barcode module.
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
find_library(TOLVANE_OPENCV_BARCODE opencv_barcode REQUIRED)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::ZXING ${TOLVANE_OPENCV_BARCODE})
