#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QScrollArea;
class QAbstractButton;
class QVBoxLayout;

namespace tolvane {

class PresentationState;
class SlideArtwork;

// The current slide, bordered and shadowed with 24 of space around it (12
// compact), and below it, when the slide has notes, a divider and a
// disclosure of the notes bound to the state's showsNotes. Each slide gets a
// fresh artwork and notes scrolled to the top.
class SlideCanvas : public QWidget
{
    Q_OBJECT

public:
    SlideCanvas(PresentationState &state, bool compact, int maxDimension, QWidget *parent = nullptr);

    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

    SlideArtwork *artwork() const { return m_artwork; }
    // The notes group (divider and disclosure); hidden when the slide has none.
    QWidget *notesGroup() const { return m_notes; }
    QAbstractButton *notesToggle() const { return m_toggle; }
    QScrollArea *notesScroll() const { return m_scroll; }
    QLabel *notesText() const { return m_text; }

private:
    void showSlide();
    void updateNotes();
    void updateMargins();

    QPointer<PresentationState> m_state;
    bool m_compact;
    int m_maxDimension;
    QWidget *m_stage;
    QVBoxLayout *m_stageLayout;
    SlideArtwork *m_artwork = nullptr;
    QWidget *m_notes;
    QAbstractButton *m_toggle;
    QScrollArea *m_scroll;
    QLabel *m_text;
};

} // namespace tolvane
