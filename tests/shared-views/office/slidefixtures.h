#pragma once

// Decks for the canvas and viewer tests: slides with a title, a coloured
// band and optional speaker notes.

#include "tests/core/office/deckfixtures.h"

#include <QStringList>

namespace tolvane::fixtures {

inline QByteArray notesShapeXml(const QString &text)
{
    QByteArray body;
    for (const QString &line : text.split(u'\n'))
        body += paragraphXml(line.toHtmlEscaped().toUtf8());
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"n\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"body\" idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/>"
        + body + "</p:txBody></p:sp>";
}

// One slide per title; notes[i], when present and not empty, becomes slide i's notes.
inline DeckDescription titledDeck(const QStringList &titles, const QStringList &notes = {})
{
    DeckDescription deck;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        SlideSpec slide;
        slide.tree = shapeXml(0, 0, 12192000, 1400000, {}, "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>" + solidFill("2E5AAC"))
            + shapeXml(600000, 2200000, 11000000, 1500000,
                paragraphXml(titles[i].toHtmlEscaped().toUtf8(), {}, "<a:rPr lang=\"en-US\" sz=\"4400\" b=\"1\"/>"));
        if (i < notes.size() && !notes[i].isEmpty())
            slide.notes = notesShapeXml(notes[i]);
        deck.slides.push_back(slide);
    }
    return deck;
}

} // namespace tolvane::fixtures
