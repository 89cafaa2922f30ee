#pragma once

#include <QTextBrowser>

#include <memory>

class QTextDocument;

namespace tolvane {

// Read-only rich text: a text browser that follows no link (a click on one
// is taken and opens nothing) and shows a document it is handed only when it
// is not the very object already shown.
class ReadOnlyText : public QTextBrowser
{
    Q_OBJECT

public:
    // What the view shows; displayed is the document last put in.
    struct Coordinator
    {
        std::shared_ptr<QTextDocument> displayed;
    };

    explicit ReadOnlyText(QWidget *parent = nullptr);
    ~ReadOnlyText() override;

    // Shows document unless it is the one shown already; true when it was put in.
    bool display(const std::shared_ptr<QTextDocument> &document);
    const Coordinator &coordinator() const { return m_coordinator; }

private:
    Coordinator m_coordinator;
};

} // namespace tolvane
