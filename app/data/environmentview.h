#pragma once

#include "core/text/environmententry.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <stop_token>

class QVBoxLayout;

namespace tolvane {

class DocumentSession;
class EnvironmentRows;
class TextPreviewState;

// The read-only environment viewer: parses the session's text off the GUI
// thread each time it comes on screen and shows the lines through
// EnvironmentRows, values masked, filtered by the find bar. GUI thread.
class EnvironmentView : public QWidget
{
    Q_OBJECT

public:
    explicit EnvironmentView(DocumentSession &session, QWidget *parent = nullptr);
    ~EnvironmentView() override;

    // The parsed lines shown; empty until loading finishes.
    const QList<EnvironmentEntry> &entries() const { return m_entries; }
    EnvironmentRows *rows() const { return m_rows; }
    bool isLoading() const { return m_loading.has_value(); }

Q_SIGNALS:
    void loaded();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void apply(std::uint64_t generation, const QString &snapshot, QList<EnvironmentEntry> entries);
    void update();

    QPointer<DocumentSession> m_session;
    QPointer<TextPreviewState> m_text;
    QVBoxLayout *m_layout;
    QList<EnvironmentEntry> m_entries;
    EnvironmentRows *m_rows = nullptr;
    std::optional<std::stop_source> m_loading;
    std::uint64_t m_generation = 0;
    int m_reportedCount = -1;
};

} // namespace tolvane
