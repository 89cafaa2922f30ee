#include "shared-views/chrome/symbols.h"

#include "core/files/userfile.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <optional>
#include <utility>

namespace tolvane {

Q_LOGGING_CATEGORY(lcSymbols, "chrome.Symbols")

namespace {

// Symbols the icon theme has no counterpart for, on a 16 × 16 grid.
constexpr const char *sealSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M8.00 0.80L9.55 2.20L11.60 1.76L12.24 3.76L14.24 4.40L13.80 6.45L15.20 8.00L13.80 9.55L14.24 11.60L12.24 12.24L11.60 14.24L9.55 13.80L8.00 15.20L6.45 13.80L4.40 14.24L3.76 12.24L1.76 11.60L2.20 9.55L0.80 8.00L2.20 6.45L1.76 4.40L3.76 3.76L4.40 1.76L6.45 2.20zM6.81 3.56L5.15 3.06L4.75 4.75L3.06 5.15L3.56 6.81L2.30 8.00L3.56 9.19L3.06 10.85L4.75 11.25L5.15 12.94L6.81 12.44L8.00 13.70L9.19 12.44L10.85 12.94L11.25 11.25L12.94 10.85L12.44 9.19L13.70 8.00L12.44 6.81L12.94 5.15L11.25 4.75L10.85 3.06L9.19 3.56L8.00 2.30z"/></svg>)";
constexpr const char *checkmarkSealSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M8.00 0.80L9.55 2.20L11.60 1.76L12.24 3.76L14.24 4.40L13.80 6.45L15.20 8.00L13.80 9.55L14.24 11.60L12.24 12.24L11.60 14.24L9.55 13.80L8.00 15.20L6.45 13.80L4.40 14.24L3.76 12.24L1.76 11.60L2.20 9.55L0.80 8.00L2.20 6.45L1.76 4.40L3.76 3.76L4.40 1.76L6.45 2.20zM6.81 3.56L5.15 3.06L4.75 4.75L3.06 5.15L3.56 6.81L2.30 8.00L3.56 9.19L3.06 10.85L4.75 11.25L5.15 12.94L6.81 12.44L8.00 13.70L9.19 12.44L10.85 12.94L11.25 11.25L12.94 10.85L12.44 9.19L13.70 8.00L12.44 6.81L12.94 5.15L11.25 4.75L10.85 3.06L9.19 3.56L8.00 2.30z"/><path d="M5.2 8.1l1.1-1.1 1.3 1.3 2.4-2.6 1.1 1-3.5 3.8z"/></svg>)";
constexpr const char *translateSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M1 1h8v2H6.8C6.5 5 5.6 6.6 4.4 7.8c.8.5 1.7.9 2.6 1.2l-.6 1.8C5.2 10.4 4.1 9.8 3.1 9.1 2.4 9.6 1.7 10 1 10.3L.3 8.5c.5-.2 1-.5 1.4-.8C1 6.9.5 6 .1 5h2.1c.3.6.6 1.1 1 1.5.8-.9 1.3-2.1 1.6-3.5H1z"/><path d="M11 6h2l3 9h-2l-.7-2h-3.6L9 15H7zm-.6 5h2.2L11.5 7.6z"/></svg>)";
constexpr const char *textViewfinderSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M1 1h4v1.5H2.5V5H1zm10 0h4v4h-1.5V2.5H11zM1 11h1.5v2.5H5V15H1zm12.5 0H15v4h-4v-1.5h2.5z"/><path d="M4 5h8v1.5H4zm0 2.75h8v1.5H4zm0 2.75h5V12H4z"/></svg>)";
constexpr const char *macbookSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M3 3h10a1 1 0 0 1 1 1v7H2V4a1 1 0 0 1 1-1zm.5 1.5v5h9v-5z"/><path d="M0 12h16v.5A1.5 1.5 0 0 1 14.5 14h-13A1.5 1.5 0 0 1 0 12.5z"/></svg>)";
constexpr const char *docQuestionmarkSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M3 0h6l4 4v12H3zM4.5 1.5v13h7V5H8V1.5z"/><path d="M6.2 7.3a1.8 1.8 0 1 1 2.6 1.6c-.5.3-.7.6-.7 1.1v.4" fill="none" stroke="#000" stroke-width="1.3"/><circle cx="8.1" cy="12.3" r=".8"/></svg>)";
constexpr const char *folderBadgeQuestionmarkSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M0 2h5.5L7 3.5h9V14H0zM1.5 5v7.5h13V5z"/><path d="M6.3 7.2a1.7 1.7 0 1 1 2.5 1.5c-.5.3-.7.5-.7 1v.2" fill="none" stroke="#000" stroke-width="1.2"/><circle cx="8.1" cy="11.4" r=".75"/></svg>)";
constexpr const char *arrowTriangleBranchSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M4 1a2 2 0 0 1 .75 3.85v6.3A2 2 0 1 1 3.25 11.15V4.85A2 2 0 0 1 4 1zm8 0a2 2 0 0 1 .75 3.85V6.5A2.5 2.5 0 0 1 10.25 9H4.75V7.5h5.5a1 1 0 0 0 1-1V4.85A2 2 0 0 1 12 1z"/></svg>)";
constexpr const char *arrowUpRightSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M5 2h9v9h-2V5.4l-8.3 8.3-1.4-1.4L10.6 4H5z"/></svg>)";
constexpr const char *xmarkCircleFillSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M8 1a7 7 0 1 1 0 14A7 7 0 0 1 8 1zM5.6 4.5 4.5 5.6 6.9 8l-2.4 2.4 1.1 1.1L8 9.1l2.4 2.4 1.1-1.1L9.1 8l2.4-2.4-1.1-1.1L8 6.9z"/></svg>)";
constexpr const char *arrowUpDocSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M3 0h6l4 4v5h-1.5V5H8V1.5H4.5v13H8V16H3z"/><path d="M11 15.6h1.5v-4.1l1.4 1.4 1-1L12 9 9.1 11.9l1 1 .9-.9z"/></svg>)";
constexpr const char *arrowDownDocSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M3 0h6l4 4v5h-1.5V5H8V1.5H4.5v13H8V16H3z"/><path d="M11 9h1.5v4.1l1.4-1.4 1 1L12 15.6 9.1 12.7l1-1 .9.9z"/></svg>)";
constexpr const char *arrowUpRightSquareSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M3 1h4v1.5H3A.5.5 0 0 0 2.5 3v10a.5.5 0 0 0 .5.5h10a.5.5 0 0 0 .5-.5V9H15v4a2 2 0 0 1-2 2H3a2 2 0 0 1-2-2V3a2 2 0 0 1 2-2z"/><path d="M9 1h6v6h-1.5V3.6L8.1 9 7 7.9l5.4-5.4H9z"/></svg>)";
constexpr const char *squareFillSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><rect x="2" y="2" width="12" height="12" rx="2"/></svg>)";
constexpr const char *docOnDocSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M5 3h6l3 3v10H5zm1.5 1.5v10h6V7H10V4.5z"/><path d="M2 0h6v1.5H3.5v10H2z"/></svg>)";
constexpr const char *sourceCodeSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M5 3.2 6.1 4.3 2.4 8l3.7 3.7L5 12.8.2 8zm6 0L15.8 8 11 12.8 9.9 11.7 13.6 8 9.9 4.3zM9.1 1.6l1.4.5-3.6 12.3-1.4-.5z"/></svg>)";
constexpr const char *curlyBracesSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M5.5 1.5H5A2 2 0 0 0 3 3.5v2.6c0 .7-.5 1.2-1.5 1.2v1.4c1 0 1.5.5 1.5 1.2v2.6a2 2 0 0 0 2 2h.5V13H5a.5.5 0 0 1-.5-.5V9.9c0-.8-.4-1.5-1-1.9.6-.4 1-1.1 1-1.9V3.5A.5.5 0 0 1 5 3h.5zm5 0h.5a2 2 0 0 1 2 2v2.6c0 .7.5 1.2 1.5 1.2v1.4c-1 0-1.5.5-1.5 1.2v2.6a2 2 0 0 1-2 2h-.5V13h.5a.5.5 0 0 0 .5-.5V9.9c0-.8.4-1.5 1-1.9-.6-.4-1-1.1-1-1.9V3.5A.5.5 0 0 0 11 3h-.5z"/></svg>)";
constexpr const char *numberSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M5.6 1h1.5l-.6 4h3l.6-4h1.5l-.6 4H14v1.5h-3.2l-.5 3H13V11h-2.9l-.6 4H8l.6-4h-3L5 15H3.5l.6-4H2V9.5h2.3l.5-3H2V5h3zm.7 5.5-.5 3h3l.5-3z"/></svg>)";
constexpr const char *rectangleStackSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M1 6h14v9H1zm1.5 1.5v6h11v-6z"/><path d="M2.5 3h11v1.5h-11zM4 0h8v1.5H4z"/></svg>)";
constexpr const char *noteTextSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M2 1h12v9l-5 5H2zm1.5 1.5v11H8V9h4.5V2.5zm6 8v2.4l2.4-2.4z"/><path d="M5 4.5h6V6H5zm0 2.75h6v1.5H5z"/></svg>)";
constexpr const char *arrowLeftArrowRightSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M2 4.25h9V1.5L15 5l-4 3.5V5.75H2zM14 10.25H5V7.5L1 11l4 3.5v-2.75h9z"/></svg>)";
constexpr const char *arrowsInwardLineSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M7.25 1h1.5v14h-1.5z"/><path d="M0 7.25h3.6L2.3 5.9l1.05-1.05L6.5 8l-3.15 3.15L2.3 10.1l1.3-1.35H0zm16 0h-3.6l1.3-1.35-1.05-1.05L9.5 8l3.15 3.15 1.05-1.05-1.3-1.35H16z"/></svg>)";
constexpr const char *lineDecreaseSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M1 3h14v1.5H1zm2.5 4h9v1.5h-9zm3 4h3v1.5h-3z"/></svg>)";
constexpr const char *circleLeftHalfSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path fill-rule="evenodd" d="M8 1a7 7 0 1 1 0 14A7 7 0 0 1 8 1zm0 1.5v11a5.5 5.5 0 0 0 0-11z"/></svg>)";
constexpr const char *cropSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M3 0h1.5v11.5H16V13h-3v3h-1.5v-3H3V4.5H0V3h3z"/><path d="M6 3h7v7h-1.5V4.5H6z"/></svg>)";
constexpr const char *highlighterSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M10.6 1.2 14.8 5.4 8.4 11.8 6.8 12.2 5.6 13.4 2.6 10.4 3.8 9.2 4.2 7.6zm0 2.1L5.6 8.3l2.1 2.1 5-5z"/><path d="M2 11.4l2.6 2.6L3.8 14.8H.6z"/></svg>)";
constexpr const char *pencilTipSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M8 0l4 9v7H4V9zm0 3.6L5.9 8.3h4.2zM5.5 9.8v4.7h5V9.8z"/></svg>)";
constexpr const char *rectangleSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M1 3h14v10H1zm1.5 1.5v7h11v-7z"/></svg>)";
constexpr const char *spaceSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M1 6h1.5v3.5h11V6H15v5H1z"/></svg>)";
constexpr const char *checkmarkCircleSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M8 .5a7.5 7.5 0 1 1 0 15 7.5 7.5 0 0 1 0-15zM8 2a6 6 0 1 0 0 12A6 6 0 0 0 8 2z"/><path d="M10.9 5.2 12 6.2 7.1 11.1 4.2 8.2l1.1-1.1 1.8 1.8z"/></svg>)";
constexpr const char *clockSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M8 .5a7.5 7.5 0 1 1 0 15 7.5 7.5 0 0 1 0-15zM8 2a6 6 0 1 0 0 12A6 6 0 0 0 8 2z"/><path d="M7.25 3.5h1.5v4.2l2.9 1.7-.75 1.3-3.65-2.1z"/></svg>)";
constexpr const char *waveformSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M1 6.5h1.5v3H1zm3-3h1.5v9H4zm3-2.5h1.5v14H7zm3 3.5h1.5v7H10zm3 2h1.5v3H13z"/></svg>)";
constexpr const char *chevronUpChevronDownSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M8 1.5 12.5 6l-1.1 1.1L8 3.7 4.6 7.1 3.5 6zm0 13L3.5 10l1.1-1.1L8 12.3l3.4-3.4 1.1 1.1z"/></svg>)";
constexpr const char *sliderHorizontal3Svg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M0 3h16v1.5H0zm0 4.25h16v1.5H0zM0 11.5h16V13H0z"/><circle cx="5" cy="3.75" r="2"/><circle cx="11" cy="8" r="2"/><circle cx="6.5" cy="12.25" r="2"/></svg>)";
constexpr const char *sparklesSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M6.5 1.5l1.3 3.7 3.7 1.3-3.7 1.3-1.3 3.7-1.3-3.7L1.5 6.5l3.7-1.3z"/><path d="M12.5 9l.7 1.8 1.8.7-1.8.7-.7 1.8-.7-1.8-1.8-.7 1.8-.7z"/></svg>)";
constexpr const char *squareSplit3x3Svg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M1 1h4.2v4.2H1zm4.9 0h4.2v4.2H5.9zm4.9 0H15v4.2h-4.2zM1 5.9h4.2v4.2H1zm4.9 0h4.2v4.2H5.9zm4.9 0H15v4.2h-4.2zM1 10.8h4.2V15H1zm4.9 0h4.2V15H5.9zm4.9 0H15V15h-4.2z" opacity=".9"/></svg>)";
constexpr const char *sumSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M3 1.5h10v3.2h-1.5V3H5.7l4.3 5-4.3 5h5.8v-1.7H13v3.2H3v-1.3L7.9 8 3 2.8z"/></svg>)";
constexpr const char *tSquareSvg
    = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M3 1h10a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H3a2 2 0 0 1-2-2V3a2 2 0 0 1 2-2zm0 1.5a.5.5 0 0 0-.5.5v10a.5.5 0 0 0 .5.5h10a.5.5 0 0 0 .5-.5V3a.5.5 0 0 0-.5-.5z"/><path d="M4.5 4.5h7V6H8.75v6h-1.5V6H4.5z"/></svg>)";

struct Entry
{
    const char *name;
    const char *themeFile; // relative to the Adwaita theme folder, or null
    const char *svg; // drawn for this application, or null
};

// Kept sorted by name.
constexpr Entry table[] = {
    { "app.badge.checkmark", "scalable/legacy/system-software-install-symbolic.svg", nullptr },
    { "arrow.clockwise", "scalable/actions/view-refresh-symbolic.svg", nullptr },
    { "arrow.clockwise.circle", "scalable/actions/view-refresh-symbolic.svg", nullptr },
    { "arrow.counterclockwise", "scalable/actions/edit-undo-symbolic.svg", nullptr },
    { "arrow.down", "scalable/actions/go-down-symbolic.svg", nullptr },
    { "arrow.down.doc", nullptr, arrowDownDocSvg },
    { "arrow.down.to.line", "scalable/actions/go-bottom-symbolic.svg", nullptr },
    { "arrow.left.arrow.right", nullptr, arrowLeftArrowRightSvg },
    { "arrow.right", "scalable/actions/go-next-symbolic.svg", nullptr },
    { "arrow.right.and.line.vertical.and.arrow.left", nullptr, arrowsInwardLineSvg },
    { "arrow.triangle.2.circlepath", "scalable/emblems/emblem-synchronizing-symbolic.svg", nullptr },
    { "arrow.triangle.branch", nullptr, arrowTriangleBranchSvg },
    { "arrow.up", "scalable/actions/go-up-symbolic.svg", nullptr },
    { "arrow.up.doc", nullptr, arrowUpDocSvg },
    { "arrow.up.forward.app", nullptr, arrowUpRightSquareSvg },
    { "arrow.up.left.and.arrow.down.right", "scalable/actions/view-fullscreen-symbolic.svg", nullptr },
    { "arrow.up.right", nullptr, arrowUpRightSvg },
    { "arrow.up.right.square", nullptr, arrowUpRightSquareSvg },
    { "arrow.uturn.backward", "scalable/actions/edit-undo-symbolic.svg", nullptr },
    { "arrow.uturn.forward", "scalable/actions/edit-redo-symbolic.svg", nullptr },
    { "book", "scalable/places/user-bookmarks-symbolic.svg", nullptr },
    { "camera", "scalable/devices/camera-photo-symbolic.svg", nullptr },
    { "camera.fill", "scalable/devices/camera-photo-symbolic.svg", nullptr },
    { "character.book.closed", "scalable/places/user-bookmarks-symbolic.svg", nullptr },
    { "checkmark", "scalable/actions/object-select-symbolic.svg", nullptr },
    { "checkmark.circle", nullptr, checkmarkCircleSvg },
    { "checkmark.circle.fill", "scalable/emblems/emblem-ok-symbolic.svg", nullptr },
    { "checkmark.seal", nullptr, checkmarkSealSvg },
    { "checkmark.shield", "scalable/status/security-high-symbolic.svg", nullptr },
    { "chevron.down", "scalable/ui/pan-down-symbolic.svg", nullptr },
    { "chevron.left", "scalable/ui/pan-start-symbolic.svg", nullptr },
    { "chevron.left.forwardslash.chevron.right", nullptr, sourceCodeSvg },
    { "chevron.right", "scalable/ui/pan-end-symbolic.svg", nullptr },
    { "chevron.up", "scalable/ui/pan-up-symbolic.svg", nullptr },
    { "chevron.up.chevron.down", nullptr, chevronUpChevronDownSvg },
    { "circle.lefthalf.filled", nullptr, circleLeftHalfSvg },
    { "clock", nullptr, clockSvg },
    { "clock.arrow.circlepath", "scalable/actions/document-open-recent-symbolic.svg", nullptr },
    { "crop", nullptr, cropSvg },
    { "curlybraces", nullptr, curlyBracesSvg },
    { "doc", "scalable/mimetypes/text-x-generic-symbolic.svg", nullptr },
    { "doc.badge.ellipsis", "scalable/mimetypes/text-x-generic-symbolic.svg", nullptr },
    { "doc.badge.plus", "scalable/actions/document-new-symbolic.svg", nullptr },
    { "doc.on.clipboard", "scalable/actions/edit-paste-symbolic.svg", nullptr },
    { "doc.on.doc", nullptr, docOnDocSvg },
    { "doc.plaintext", "scalable/mimetypes/text-x-generic-symbolic.svg", nullptr },
    { "doc.questionmark", nullptr, docQuestionmarkSvg },
    { "doc.richtext", "scalable/actions/format-text-rich-symbolic.svg", nullptr },
    { "doc.text.fill", "scalable/mimetypes/x-office-document-symbolic.svg", nullptr },
    { "doc.zipper", "scalable/mimetypes/package-x-generic-symbolic.svg", nullptr },
    { "dock.rectangle", "scalable/places/user-desktop-symbolic.svg", nullptr },
    { "ellipsis", "scalable/actions/view-more-horizontal-symbolic.svg", nullptr },
    { "ellipsis.circle", "scalable/actions/view-more-symbolic.svg", nullptr },
    { "envelope.fill", "scalable/status/mail-unread-symbolic.svg", nullptr },
    { "envelope.open", "scalable/status/mail-read-symbolic.svg", nullptr },
    { "exclamationmark.circle", "scalable/status/dialog-error-symbolic.svg", nullptr },
    { "exclamationmark.triangle", "scalable/status/dialog-warning-symbolic.svg", nullptr },
    { "externaldrive", "scalable/devices/drive-harddisk-symbolic.svg", nullptr },
    { "eye", "scalable/actions/view-reveal-symbolic.svg", nullptr },
    { "eye.slash", "scalable/actions/view-conceal-symbolic.svg", nullptr },
    { "film", "scalable/mimetypes/video-x-generic-symbolic.svg", nullptr },
    { "folder", "scalable/places/folder-symbolic.svg", nullptr },
    { "folder.badge.questionmark", nullptr, folderBadgeQuestionmarkSvg },
    { "folder.fill", "scalable/places/folder-symbolic.svg", nullptr },
    { "gearshape", "scalable/emblems/emblem-system-symbolic.svg", nullptr },
    { "globe", "scalable/legacy/web-browser-symbolic.svg", nullptr },
    { "gobackward.10", "scalable/actions/media-seek-backward-symbolic.svg", nullptr },
    { "goforward.10", "scalable/actions/media-seek-forward-symbolic.svg", nullptr },
    { "highlighter", nullptr, highlighterSvg },
    { "info.circle", "scalable/status/dialog-information-symbolic.svg", nullptr },
    { "ipad", "scalable/devices/computer-apple-ipad-symbolic.svg", nullptr },
    { "iphone", "scalable/devices/phone-apple-iphone-symbolic.svg", nullptr },
    { "key", "scalable/status/dialog-password-symbolic.svg", nullptr },
    { "keyboard", "scalable/devices/input-keyboard-symbolic.svg", nullptr },
    { "line.3.horizontal.decrease", nullptr, lineDecreaseSvg },
    { "link", "scalable/actions/insert-link-symbolic.svg", nullptr },
    { "list.bullet", "scalable/actions/view-list-bullet-symbolic.svg", nullptr },
    { "lock", "scalable/status/changes-prevent-symbolic.svg", nullptr },
    { "lock.fill", "scalable/status/changes-prevent-symbolic.svg", nullptr },
    { "lock.shield", "scalable/status/security-high-symbolic.svg", nullptr },
    { "lock.shield.fill", "scalable/status/security-high-symbolic.svg", nullptr },
    { "macbook", nullptr, macbookSvg },
    { "magnifyingglass", "scalable/actions/system-search-symbolic.svg", nullptr },
    { "minus", "scalable/actions/list-remove-symbolic.svg", nullptr },
    { "minus.circle", "scalable/actions/list-remove-symbolic.svg", nullptr },
    { "music.note", "scalable/mimetypes/audio-x-generic-symbolic.svg", nullptr },
    { "note.text", nullptr, noteTextSvg },
    { "number", nullptr, numberSvg },
    { "pause.fill", "scalable/actions/media-playback-pause-symbolic.svg", nullptr },
    { "pencil", "scalable/actions/document-edit-symbolic.svg", nullptr },
    { "pencil.tip", nullptr, pencilTipSvg },
    { "person.crop.rectangle", "scalable/status/avatar-default-symbolic.svg", nullptr },
    { "photo", "scalable/mimetypes/image-x-generic-symbolic.svg", nullptr },
    { "photo.on.rectangle", "scalable/mimetypes/image-x-generic-symbolic.svg", nullptr },
    { "photo.on.rectangle.angled", "scalable/mimetypes/image-x-generic-symbolic.svg", nullptr },
    { "play.fill", "scalable/actions/media-playback-start-symbolic.svg", nullptr },
    { "plus", "scalable/actions/list-add-symbolic.svg", nullptr },
    { "plus.circle", "scalable/actions/list-add-symbolic.svg", nullptr },
    { "power", "scalable/actions/system-shutdown-symbolic.svg", nullptr },
    { "printer", "scalable/devices/printer-symbolic.svg", nullptr },
    { "puzzlepiece.extension", "scalable/mimetypes/application-x-addon-symbolic.svg", nullptr },
    { "questionmark.circle", "scalable/status/dialog-question-symbolic.svg", nullptr },
    { "rectangle", nullptr, rectangleSvg },
    { "rectangle.stack", nullptr, rectangleStackSvg },
    { "rotate.left", "scalable/actions/object-rotate-left-symbolic.svg", nullptr },
    { "rotate.right", "scalable/actions/object-rotate-right-symbolic.svg", nullptr },
    { "scissors", "scalable/actions/edit-cut-symbolic.svg", nullptr },
    { "seal", nullptr, sealSvg },
    { "shippingbox", "scalable/mimetypes/package-x-generic-symbolic.svg", nullptr },
    { "sidebar.left", "scalable/actions/sidebar-show-symbolic.svg", nullptr },
    { "sidebar.right", "scalable/actions/sidebar-show-right-symbolic.svg", nullptr },
    { "slider.horizontal.3", nullptr, sliderHorizontal3Svg },
    { "space", nullptr, spaceSvg },
    { "sparkles", nullptr, sparklesSvg },
    { "speaker.slash", "scalable/status/audio-volume-muted-symbolic.svg", nullptr },
    { "speaker.wave.2", "scalable/status/audio-volume-high-symbolic.svg", nullptr },
    { "square.and.arrow.up", "scalable/actions/send-to-symbolic.svg", nullptr },
    { "square.fill", nullptr, squareFillSvg },
    { "square.grid.2x2", "scalable/actions/view-grid-symbolic.svg", nullptr },
    { "squareshape.split.3x3", nullptr, squareSplit3x3Svg },
    { "stop.circle", "scalable/actions/media-playback-stop-symbolic.svg", nullptr },
    { "sum", nullptr, sumSvg },
    { "t.square", nullptr, tSquareSvg },
    { "tablecells", "scalable/mimetypes/x-office-spreadsheet-symbolic.svg", nullptr },
    { "terminal", "scalable/legacy/utilities-terminal-symbolic.svg", nullptr },
    { "text.alignleft", "scalable/actions/format-justify-left-symbolic.svg", nullptr },
    { "text.viewfinder", nullptr, textViewfinderSvg },
    { "textformat", "scalable/legacy/preferences-desktop-font-symbolic.svg", nullptr },
    { "textformat.size", "scalable/legacy/preferences-desktop-font-symbolic.svg", nullptr },
    { "translate", nullptr, translateSvg },
    { "trash", "scalable/places/user-trash-symbolic.svg", nullptr },
    { "waveform", nullptr, waveformSvg },
    { "xmark", "scalable/ui/window-close-symbolic.svg", nullptr },
    { "xmark.circle.fill", nullptr, xmarkCircleFillSvg },
};

const Entry *find(const QString &name)
{
    for (const Entry &entry : table) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QString themeFolder()
{
    return QStringLiteral("/usr/share/icons/Adwaita/");
}

} // namespace

QStringList Symbols::names()
{
    QStringList names;
    for (const Entry &entry : table)
        names.append(QLatin1String(entry.name));
    return names;
}

bool Symbols::contains(const QString &name)
{
    return find(name) != nullptr;
}

QByteArray Symbols::svg(const QString &name)
{
    static QHash<QString, QByteArray> cache;
    if (const auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    QByteArray data;
    if (const Entry *entry = find(name)) {
        if (entry->svg) {
            data = QByteArray(entry->svg);
        } else {
            const QString path = themeFolder() + QLatin1String(entry->themeFile);
            if (std::optional<QByteArray> read = UserFile::tryRead(path, 1 << 20))
                data = std::move(*read);
            else
                qCDebug(lcSymbols) << "symbol file missing" << path;
        }
    }
    cache.insert(name, data);
    return data;
}

void Symbols::paint(QPainter &painter, const QRectF &rect, const QString &name, qreal pointSize, const QColor &colour, bool bold)
{
    const QByteArray data = svg(name);
    if (data.isEmpty()) {
        qCDebug(lcSymbols) << "no symbol for" << name;
        return;
    }
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int side = qMax(1, int(std::ceil(pointSize * dpr)));
    QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QSvgRenderer renderer(data);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        QSizeF size = renderer.defaultSize();
        if (size.isEmpty())
            size = QSizeF(16, 16);
        const qreal scale = side / qMax(size.width(), size.height());
        const QSizeF drawn = size * scale;
        renderer.render(&maskPainter, QRectF(QPointF((side - drawn.width()) / 2, (side - drawn.height()) / 2), drawn));
        if (bold) {
            // Semibold: the same shape laid again a fraction of a point to the right.
            renderer.render(&maskPainter, QRectF(QPointF((side - drawn.width()) / 2 + 0.45 * dpr, (side - drawn.height()) / 2), drawn));
        }
        maskPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        maskPainter.fillRect(mask.rect(), colour);
    }
    mask.setDevicePixelRatio(dpr);
    const QPointF topLeft(rect.center().x() - pointSize / 2, rect.center().y() - pointSize / 2);
    painter.drawImage(QRectF(topLeft, QSizeF(pointSize, pointSize)), mask);
}

} // namespace tolvane
