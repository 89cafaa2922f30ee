#pragma once

#include "app/overlays/translationlanguageoption.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <utility>

class QMenu;

namespace tolvane {

class OverlayBatchTranslator;

namespace languagepair {

using Pair = std::pair<TranslationLanguageOption, TranslationLanguageOption>;

// The pair after choosing a source: taking the target's language swaps the two.
Pair choosingSource(Pair current, TranslationLanguageOption source);
// The pair after choosing a target: taking the source's language swaps the two.
Pair choosingTarget(Pair current, TranslationLanguageOption target);
// The upper-cased language code of an option ("ZH", "EN"); the raw value when
// the locale data knows no code.
QString compactLabel(TranslationLanguageOption option);

} // namespace languagepair

// A language chip: the label and a chevron on a raised rounded rectangle;
// a click opens its menu of the seven languages.
class TranslationLanguageChip : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TranslationLanguageChip(QWidget *parent = nullptr);

    QMenu *menu() const { return m_menu; }
    QSize sizeHint() const override;
    // The width the chip needs for label.
    int widthFor(const QString &label) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMenu *m_menu;
};

// The source and target languages of a translator as two menus with a swap
// control between them. Shows names where the width allows, codes otherwise.
class TranslationLanguagePair : public QWidget
{
    Q_OBJECT

public:
    explicit TranslationLanguagePair(OverlayBatchTranslator *translator, QWidget *parent = nullptr);

    TranslationLanguageChip *sourceChip() const { return m_source; }
    TranslationLanguageChip *targetChip() const { return m_target; }
    QAbstractButton *swapButton() const { return m_swap; }
    bool isCompact() const { return m_compact; }

    // The full arrangement, with names.
    QSize sizeHint() const override;
    // The compact arrangement, with codes.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void chooseSource(TranslationLanguageOption option);
    void chooseTarget(TranslationLanguageOption option);
    void swap();
    void refresh();
    void fillMenu(TranslationLanguageChip *chip, bool isSource);
    int arrangementWidth(bool compact) const;
    void placeChildren();

    QPointer<OverlayBatchTranslator> m_translator;
    TranslationLanguageChip *m_source;
    QAbstractButton *m_swap;
    TranslationLanguageChip *m_target;
    bool m_compact = false;
};

} // namespace tolvane
