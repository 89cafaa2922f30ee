#pragma once

#include "app/overlays/overlaytranslationbar.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QStackedWidget;
class QTextEdit;

namespace tolvane {

class OverlayBatchTranslator;
class TranslationLanguagePair;

namespace ocrdrawer {

// What the drawer's body shows; the first that applies wins.
enum class Body { sourceText, progress, recognitionFailure, translatorError, translationList, empty };

Body body(bool showingTranslation, bool isRecognizing, bool hasRecognitionFailure, const OverlayBatchTranslator &translator);

// The lines sent for translation: text split at every line break, each piece
// trimmed of other white space, empty pieces dropped.
QStringList sourceLines(const QString &text);

// The user-perceived characters (grapheme clusters) of text.
int characterCount(const QString &text);

// The translator's output joined by line feeds; none while there is none.
std::optional<QString> translatedText(const OverlayBatchTranslator &translator);

} // namespace ocrdrawer

// When the drawer feeds its translator. In shared mode another owner drives
// the translator, and nothing here touches it.
class DrawerTranslationDriver
{
public:
    DrawerTranslationDriver(OverlayBatchTranslator *translator, bool usesSharedTranslation);

    // The drawer came on screen.
    void appeared(bool showingTranslation, const QString &sourceText);
    void showingTranslationChanged(bool showingTranslation, const QString &sourceText);
    void sourceTextChanged(bool showingTranslation, const QString &sourceText);
    // The drawer left the screen.
    void disappeared();

private:
    void translateIfNeeded(bool showingTranslation, const QString &sourceText);
    void clear();

    QPointer<OverlayBatchTranslator> m_translator;
    const bool m_shared;
};

// The side drawer with recognised or selected text and its translation: two
// tabs, the language bar in the translation tab, and a footer that counts
// characters and copies what is shown. 316 wide.
class ImageOCRTranslationDrawer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int drawerWidth = 316;

    ImageOCRTranslationDrawer(OverlayBatchTranslator *translator, bool usesSharedTranslation, QWidget *parent = nullptr);
    ~ImageOCRTranslationDrawer() override;

    const QString &sourceText() const { return m_sourceText; }
    void setSourceText(const QString &text);
    bool showingTranslation() const { return m_showingTranslation; }
    void setShowingTranslation(bool value);
    bool showBilingualSource() const { return m_bilingual; }
    void setShowBilingualSource(bool value);
    void setRecognizing(bool value);
    void setRecognitionFailure(const std::optional<RecognitionFailure> &failure);

    ocrdrawer::Body body() const;
    // The count the footer shows, and the text the copy button hands over.
    int shownCharacterCount() const;
    QString copyText() const;
    bool canCopy() const;

    QAbstractButton *textTab() const { return m_textTab; }
    QAbstractButton *translationTab() const { return m_translationTab; }
    QAbstractButton *closeButton() const { return m_close; }
    QAbstractButton *bilingualButton() const { return m_bilingualButton; }
    QAbstractButton *copyButton() const { return m_copy; }
    QAbstractButton *retryButton() const { return m_retry; }
    QWidget *languageBar() const { return m_languageBar; }
    TranslationLanguagePair *languagePair() const { return m_pair; }
    QLabel *characterCountLabel() const { return m_count; }
    QStackedWidget *bodyStack() const { return m_body; }
    QTextEdit *translationList() const { return m_list; }
    OverlayTranslationRunner *runner() const { return m_runner; }

Q_SIGNALS:
    // The user picked a tab or flipped the bilingual switch; the owner keeps the value.
    void showingTranslationRequested(bool value);
    void showBilingualSourceRequested(bool value);
    void copyRequested(const QString &text);
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    void retry();
    QWidget *makeHeader();
    QWidget *makeLanguageBar();
    QWidget *makeFooter();
    QWidget *makeProgressPage();
    QWidget *makeFailurePage();

    QPointer<OverlayBatchTranslator> m_translator;
    DrawerTranslationDriver m_driver;
    QString m_sourceText;
    bool m_showingTranslation = false;
    bool m_bilingual = false;
    bool m_isRecognizing = false;
    bool m_onScreen = false;
    std::optional<RecognitionFailure> m_recognitionFailure;

    QAbstractButton *m_textTab = nullptr;
    QAbstractButton *m_translationTab = nullptr;
    QAbstractButton *m_close = nullptr;
    QWidget *m_languageBar = nullptr;
    QWidget *m_languageRule = nullptr;
    TranslationLanguagePair *m_pair = nullptr;
    QAbstractButton *m_bilingualButton = nullptr;
    QStackedWidget *m_body = nullptr;
    QTextEdit *m_source = nullptr;
    QLabel *m_progressLabel = nullptr;
    QLabel *m_failureMessage = nullptr;
    QAbstractButton *m_retry = nullptr;
    QTextEdit *m_list = nullptr;
    QLabel *m_count = nullptr;
    QAbstractButton *m_copy = nullptr;
    OverlayTranslationRunner *m_runner = nullptr;
};

} // namespace tolvane
