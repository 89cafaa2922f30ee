#pragma once

#include "app/shell/settingstab.h"

#include <QWidget>

class QLabel;

namespace tolvane {

// The title block at the top of every settings page: the tab's title and an
// optional subtitle under it (no line when there is none).
class SettingsPageHeader : public QWidget
{
    Q_OBJECT

public:
    SettingsPageHeader(SettingsTab tab, const QString &subtitle = {}, QWidget *parent = nullptr);

    void setSubtitle(const QString &subtitle);
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }

private:
    QLabel *m_title;
    QLabel *m_subtitle;
};

} // namespace tolvane
