#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace tolvane {

// One line of the Accessibility card's checklist: a requirement, whether it
// holds, and the button that sets it up where there is one.
struct GuideChecklistItem
{
    QString textKey;
    bool done = false;
    QString actionKey;
    std::function<void()> action;
    // Shown below the line when the last attempt of the action failed.
    QString errorKey;
};

// The card inside the permission guide: title, what to set up, a button
// that opens the settings again and a dismiss button; or the granted state.
// It only shows and reports; the guide decides what the actions do.
class GuideCard : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { accessibility, filesAndFolders };

    struct Content
    {
        Kind kind = Kind::accessibility;
        bool isAuthorized = false;
        // Files & Folders: the refused folder's display name.
        std::optional<QString> folderName;
        std::vector<GuideChecklistItem> checklist;
        std::function<void()> onReopenSettings;
        std::function<void()> onClose;
    };

    static constexpr int cornerRadius = 18;

    explicit GuideCard(Content content, QWidget *parent = nullptr);

    const Content &content() const { return m_content; }
    // The folder name the card shows: the given one, or a sample when there is none.
    QString shownFolderName() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Content m_content;
};

} // namespace tolvane
