#include "shared-views/textviews/readonlytext.h"

#include <QTextDocument>

namespace tolvane {

ReadOnlyText::ReadOnlyText(QWidget *parent) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

ReadOnlyText::~ReadOnlyText()
{
    // The shown document goes with the coordinator, before the browser lets go of it.
    setDocument(nullptr);
}

bool ReadOnlyText::display(const std::shared_ptr<QTextDocument> &document)
{
    if (document == m_coordinator.displayed)
        return false;
    // The view shows the document without owning it; the coordinator keeps it alive.
    setDocument(document ? document.get() : new QTextDocument(this));
    m_coordinator.displayed = document;
    return true;
}

} // namespace tolvane
