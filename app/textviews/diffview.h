#pragma once

#include "shared-views/textviews/sourcetextview.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QScrollArea;

#include <optional>
#include <stop_token>

namespace tolvane {

class DocumentSession;

// A file a unified diff touches, at the offset of its "--- " line.
struct DiffFile
{
    QString name;
    qsizetype offset = 0;
    bool operator==(const DiffFile &) const = default;
};

// The files of a unified diff in order, from its "--- "/"+++ " header pairs.
// Stops early, keeping what it found, when stop is requested.
QList<DiffFile> diffFiles(const QString &source, std::stop_token stop = {});

// One capsule of the diff's file bar; current when the view last jumped to its file.
class DiffFileChip : public QAbstractButton
{
    Q_OBJECT

public:
    explicit DiffFileChip(const QString &name, QWidget *parent = nullptr);

    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_current = false;
};

// A unified diff in the source view, with a bar of chips for the files it
// touches (found off the GUI thread once it is shown); a chip scrolls to its
// file's "--- " line. GUI thread.
class DiffView : public QWidget
{
    Q_OBJECT

public:
    DiffView(const QString &source, DocumentSession &session, QWidget *parent = nullptr);
    ~DiffView() override;

    const QList<DiffFile> &files() const { return m_files; }
    const std::optional<SourceTextView::FileJump> &jump() const { return m_jump; }
    QList<DiffFileChip *> chips() const { return m_chips; }
    SourceTextView &sourceView() { return *m_sourceView; }

    // Scrolls to file i of files(); again when it is the current one.
    void jumpToFile(int i);

Q_SIGNALS:
    void filesFound();

private:
    void showFiles(QList<DiffFile> files);

    const QString m_source;
    QList<DiffFile> m_files;
    std::optional<SourceTextView::FileJump> m_jump;
    QScrollArea *m_bar;
    QWidget *m_divider;
    QList<DiffFileChip *> m_chips;
    SourceTextView *m_sourceView;
    std::stop_source m_stop;
};

} // namespace tolvane
