#pragma once

#include <QUrl>

namespace tolvane {

// What the quick panel is about: a file it shows, a file handed to the
// desktop's previewer, a file it takes back (with the generation at which
// the reclaim began), or nothing.
struct QuickGlimMode
{
    enum class Case { showingTolvane, handedOffToSystemQuickLook, reclaiming, closed };

    Case kind = Case::closed;
    QUrl url;
    quint64 generation = 0;

    static QuickGlimMode closed() { return {}; }
    static QuickGlimMode showing(const QUrl &url) { return { Case::showingTolvane, url, 0 }; }
    static QuickGlimMode handedOff(const QUrl &url) { return { Case::handedOffToSystemQuickLook, url, 0 }; }
    static QuickGlimMode reclaiming(const QUrl &url, quint64 generation) { return { Case::reclaiming, url, generation }; }

    bool is(Case value) const { return kind == value; }
    friend bool operator==(const QuickGlimMode &, const QuickGlimMode &) = default;
};

} // namespace tolvane
