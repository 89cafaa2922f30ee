/*
 * Keeps a deck's current slide and panel flags, and tells listeners when one changes. Each setter
 * returns early on an unchanged value, so a view that writes back what it was just told causes no
 * further signal.
 */
#include "shared-views/office/presentationstate.h"

#include "core/base/localization.h"

#include <QLocale>

#include <algorithm>

namespace tolvane {

PresentationState::PresentationState(PPTXParser deck, QObject *parent) : QObject(parent), m_deck(std::move(deck)) { }

void PresentationState::setIndex(int index)
{
    // std::clamp needs an upper bound not below the lower, so an empty deck gets 0; with 5 slides,
    // 9 becomes 4.
    const int clamped = std::clamp(index, 0, std::max(slideCount() - 1, 0));
    if (clamped == m_index)
        return;
    m_index = clamped;
    Q_EMIT indexChanged();
}

void PresentationState::setShowsThumbnails(bool value)
{
    if (value == m_showsThumbnails)
        return;
    m_showsThumbnails = value;
    Q_EMIT showsThumbnailsChanged();
}

void PresentationState::setShowsNotes(bool value)
{
    if (value == m_showsNotes)
        return;
    m_showsNotes = value;
    Q_EMIT showsNotesChanged();
}

void PresentationState::step(int offset)
{
    setIndex(m_index + offset);
}

QString PresentationState::positionLabel() const
{
    return positionLabel(m_index + 1, slideCount());
}

QString PresentationState::positionLabel(int number, int count)
{
    const QLocale locale;
    return localizedString("presentation.position").arg(locale.toString(number), locale.toString(count));
}

} // namespace tolvane
