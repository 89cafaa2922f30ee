#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace tolvane {

class GhostIconButton;
class OverlayBatchTranslator;
class TranslationLanguagePair;

// Why recognising the text to translate failed, and how to try again.
struct RecognitionFailure
{
    QString message;
    std::function<void()> retry;
};

// What the status slot of a translation bar or drawer shows.
struct TranslationStatus
{
    enum class Kind { none, recognizing, translating, failure };
    Kind kind = Kind::none;
    // The failure's message.
    QString message;
    // The failure is the recognition's (its retry applies), not the translator's.
    bool isRecognitionFailure = false;

    // First match: recognising, translating, the recognition's failure, the
    // translator's error, nothing.
    static TranslationStatus of(bool isRecognizing, bool isTranslating, const std::optional<QString> &recognitionFailure, const std::optional<QString> &translatorError);
    // The retry control's tooltip: the message, a space and the retry text.
    QString retryToolTip() const;
};

// Hosts a translator's batches on screen. The machine's translator runs
// batches by itself, so this holds nothing and shows nothing; it stays so
// that every surface that translates carries one.
class OverlayTranslationRunner : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayTranslationRunner(OverlayBatchTranslator *translator, QWidget *parent = nullptr);
    OverlayBatchTranslator *translator() const { return m_translator; }

private:
    QPointer<OverlayBatchTranslator> m_translator;
};

// A small indeterminate progress indicator.
class TranslationProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit TranslationProgressIndicator(QWidget *parent = nullptr);
    QSize sizeHint() const override { return { 16, 16 }; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};

// Two labelled segments on a capsule: the source text (true) or the translation (false).
class SourceTranslationSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit SourceTranslationSwitch(QWidget *parent = nullptr);

    void setLabels(const QString &source, const QString &translation);
    QString sourceLabel() const { return m_labels[0]; }
    QString translationLabel() const { return m_labels[1]; }
    bool showOriginal() const { return m_showOriginal; }
    void setShowOriginal(bool value);
    // Where a segment lies: 0 source, 1 translation.
    QRect segmentRect(int index) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    // A segment was clicked.
    void showOriginalRequested(bool value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int segmentWidth(int index) const;

    QString m_labels[2];
    bool m_showOriginal = false;
};

// The thin bar over a translated picture: the language pair, the progress or
// failure with its retry, the optional drawer toggle, the source/translation
// switch and the close control. It carries the translator's runner.
class OverlayTranslationBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 36;

    explicit OverlayTranslationBar(OverlayBatchTranslator *translator, QWidget *parent = nullptr);

    OverlayBatchTranslator *translator() const { return m_translator; }
    void setRecognizing(bool value);
    void setShowOriginal(bool value);
    // Present where a bilingual drawer exists; it also selects that wording of the switch.
    void setDrawerTogglePresent(bool present);
    void setDrawerVisible(bool visible);
    void setRecognitionFailure(const std::optional<RecognitionFailure> &failure);

    TranslationStatus status() const;
    TranslationLanguagePair *languagePair() const { return m_pair; }
    TranslationProgressIndicator *progressIndicator() const { return m_progress; }
    GhostIconButton *retryButton() const { return m_retry; }
    GhostIconButton *drawerToggle() const { return m_drawerToggle; }
    SourceTranslationSwitch *sourceSwitch() const { return m_switch; }
    GhostIconButton *closeButton() const { return m_close; }
    OverlayTranslationRunner *runner() const { return m_runner; }

Q_SIGNALS:
    void showOriginalRequested(bool value);
    void closeRequested();
    void drawerToggleRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void retry();

    QPointer<OverlayBatchTranslator> m_translator;
    TranslationLanguagePair *m_pair;
    TranslationProgressIndicator *m_progress;
    GhostIconButton *m_retry;
    GhostIconButton *m_drawerToggle;
    SourceTranslationSwitch *m_switch;
    GhostIconButton *m_close;
    OverlayTranslationRunner *m_runner;
    bool m_isRecognizing = false;
    std::optional<RecognitionFailure> m_recognitionFailure;
};

} // namespace tolvane
