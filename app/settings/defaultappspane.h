#pragma once

#include "core/defaultapps/managedfiletypegroup.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace tolvane {

class CadroPillButton;
class DefaultAppAssociations;
class SettingsPageHeader;

// A group's extensions in one line: as many as fit of the first six, five,
// four or three, a "+n" badge for the rest, and a mark when some of them are
// not claimed by the group's types on this system. Tooltip and accessible
// name give the full label.
class ExtensionsLabel : public QWidget
{
    Q_OBJECT

public:
    explicit ExtensionsLabel(const ManagedFileTypeGroup &group, QWidget *parent = nullptr);

    // The index of the candidate shown at the current width.
    std::size_t shownCandidate() const;
    // Each candidate's width, the mark included.
    std::vector<int> candidateWidths() const;
    bool hasUnclaimedMark() const { return !m_unclaimed.isEmpty(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ManagedFileTypeGroup m_group;
    QStringList m_unclaimed;
};

// The default-applications page: which application opens each group, a
// button per group and one for every recommended group, and the notice of the
// last apply over the list's foot. A view of the model only.
class DefaultAppsPane : public QWidget
{
    Q_OBJECT

public:
    explicit DefaultAppsPane(DefaultAppAssociations &defaults, QWidget *parent = nullptr);

    CadroPillButton *applyAllButton() const { return m_applyAll; }
    SettingsPageHeader *header() const { return m_header; }
    // The row's "Set as Default" button; none when the group opens with Brevix or is not listed.
    CadroPillButton *rowButton(const QString &groupId) const;
    // The text of the notice line; empty when none shows.
    QString noticeText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void scheduleRebuild();
    void rebuild();
    void showModel();
    QWidget *makeSection(const QString &title, const QString &subtitle, const std::vector<ManagedFileTypeGroup> &groups);

    DefaultAppAssociations &m_defaults;
    SettingsPageHeader *m_header;
    CadroPillButton *m_applyAll;
    QWidget *m_spinner;
    QScrollArea *m_scroll;
    QWidget *m_list = nullptr;
    QWidget *m_notice;
    bool m_rebuildPending = false;
    std::vector<QPointer<QWidget>> m_rows;
};

} // namespace tolvane
