/*
 * Builds a column of two plain-text labels, the title taken from the tab and a subtitle that can
 * change later. The constructor and later callers set the subtitle through the same method, which
 * hides the label when its text is empty.
 */
#include "app/settings/settingspageheader.h"

#include "app/settings/settingspresentation.h"
#include "shared-views/chrome/chromestyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tolvane {

SettingsPageHeader::SettingsPageHeader(SettingsTab tab, const QString &subtitle, QWidget *parent)
    : QWidget(parent), m_title(new InkLabel(CadroPalette::ink())), m_subtitle(new InkLabel(CadroPalette::mutedInk()))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    QFont title = chromeFont(23, QFont::DemiBold);
    title.setLetterSpacing(QFont::AbsoluteSpacing, -0.45);
    m_title->setFont(title);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setText(settingsTabTitle(tab));
    m_title->setAccessibleName(m_title->text());
    // Every digit of the system font has one width, so a count keeps its width.
    m_subtitle->setFont(chromeFont(12.5));
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setWordWrap(true);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    // Comes after addWidget, which gives the label its parent: showing a label without one would
    // open it as a separate window.
    setSubtitle(subtitle);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void SettingsPageHeader::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

} // namespace tolvane
