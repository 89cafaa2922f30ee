# core/imaging: image engines over Qt's image classes, Qt SVG and OpenCV's filters.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
find_path(TOLVANE_OPENCV_INCLUDE_DIR opencv2/imgproc.hpp PATH_SUFFIXES opencv4 REQUIRED)
find_library(TOLVANE_OPENCV_CORE opencv_core REQUIRED)
find_library(TOLVANE_OPENCV_IMGPROC opencv_imgproc REQUIRED)
target_include_directories(TolvaneCore SYSTEM PRIVATE ${TOLVANE_OPENCV_INCLUDE_DIR})
target_link_libraries(TolvaneCore PUBLIC Qt6::Gui Qt6::Svg PRIVATE ${TOLVANE_OPENCV_IMGPROC} ${TOLVANE_OPENCV_CORE})
