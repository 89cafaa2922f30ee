# platform/vision: text recognition through Tesseract (LSTM), faces through
# OpenCV's cascade classifier, codes through ZXing-cpp. Those recognisers live
# in the module TolvaneVisionEngines, opened beside the platform library on the
# first request, so a start does not load them; the platform keeps OpenCV's
# core and imgproc for its own masks and rectangles.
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
target_include_directories(TolvanePlatform SYSTEM PRIVATE ${TOLVANE_VISION_OPENCV_INCLUDE_DIR})
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui PRIVATE ${TOLVANE_VISION_OPENCV_IMGPROC} ${TOLVANE_VISION_OPENCV_CORE} ${CMAKE_DL_LIBS})
# Codes through ZXing-cpp; linear codes located by OpenCV contrib's barcode module.
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
find_library(TOLVANE_OPENCV_BARCODE opencv_barcode REQUIRED)

file(GLOB TOLVANE_VISION_ENGINES_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/engines/*.cpp ${CMAKE_CURRENT_LIST_DIR}/engines/*.h)
add_library(TolvaneVisionEngines MODULE ${TOLVANE_VISION_ENGINES_SOURCES})
# Beside the platform library in the build tree and in the installation, where it is looked up.
set_target_properties(TolvaneVisionEngines PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(TolvaneVisionEngines PRIVATE ${PROJECT_SOURCE_DIR})
target_include_directories(TolvaneVisionEngines SYSTEM PRIVATE ${TOLVANE_VISION_OPENCV_INCLUDE_DIR})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/engines/facefinding.cpp PROPERTIES
    COMPILE_DEFINITIONS "TOLVANE_FACE_CASCADE=\"${TOLVANE_FACE_CASCADE}\"")
target_link_libraries(TolvaneVisionEngines PRIVATE Qt6::Gui PkgConfig::TESSERACT OpenMP::OpenMP_CXX PkgConfig::ZXING
    ${TOLVANE_OPENCV_BARCODE} ${TOLVANE_OPENCV_OBJDETECT} ${TOLVANE_VISION_OPENCV_IMGPROC} ${TOLVANE_VISION_OPENCV_CORE})
# Whatever links the platform can open the module.
add_dependencies(TolvanePlatform TolvaneVisionEngines)
tolvane_install_library(TolvaneVisionEngines)
