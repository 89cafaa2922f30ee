#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace tolvane {

// Translates a batch of recognised texts. The document session only sets its
// input, cancels it and reads its output; the translation itself belongs to
// the overlay subsystem. GUI thread.
class OverlayBatchTranslator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const QStringList &input() const { return m_input; }
    // Notifies only when the texts change.
    void setInput(const QStringList &texts);

    bool isTranslating() const { return m_isTranslating; }
    // Translated texts, in input order; none until a batch finished.
    const std::optional<QStringList> &output() const { return m_output; }

    // Stops the running batch and forgets the pending one and the output.
    void cancel();

    // How the translation engine reports its progress and result.
    void setTranslating(bool value);
    void setOutput(const std::optional<QStringList> &output);

Q_SIGNALS:
    void inputChanged();
    void isTranslatingChanged();
    void outputChanged();

private:
    QStringList m_input;
    bool m_isTranslating = false;
    std::optional<QStringList> m_output;
};

} // namespace tolvane
