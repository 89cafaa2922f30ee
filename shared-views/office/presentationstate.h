#pragma once

#include "core/office/pptxparser.h"

#include <QObject>
#include <QString>

namespace tolvane {

// The view state of one open deck: the current slide and whether the
// thumbnail rail and the speaker notes show. It lives in the document session
// so that the title bar, the toolbar and the viewer share it. GUI thread only.
class PresentationState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool showsThumbnails READ showsThumbnails WRITE setShowsThumbnails NOTIFY showsThumbnailsChanged)
    Q_PROPERTY(bool showsNotes READ showsNotes WRITE setShowsNotes NOTIFY showsNotesChanged)

public:
    // deck holds at least one slide.
    explicit PresentationState(PPTXParser deck, QObject *parent = nullptr);

    const PPTXParser &deck() const { return m_deck; }
    int slideCount() const { return int(m_deck.slides().size()); }
    const PPTXParser::Slide &currentSlide() const { return m_deck.slides()[std::size_t(m_index)]; }

    int index() const { return m_index; }
    // Clamped into the deck's slides.
    void setIndex(int index);
    bool showsThumbnails() const { return m_showsThumbnails; }
    void setShowsThumbnails(bool value);
    bool showsNotes() const { return m_showsNotes; }
    void setShowsNotes(bool value);

    // Moves the current slide by offset, stopping at the first and the last.
    void step(int offset);

    // "presentation.position" with the current slide's number and the count.
    QString positionLabel() const;
    static QString positionLabel(int number, int count);

Q_SIGNALS:
    void indexChanged();
    void showsThumbnailsChanged();
    void showsNotesChanged();

private:
    PPTXParser m_deck;
    int m_index = 0;
    bool m_showsThumbnails = true;
    bool m_showsNotes = false;
};

} // namespace tolvane
