/*
 * Supplies the openings of prompts that tell the user to do something, in several languages, as
 * one constant list that is filled on the first call and shared by later ones.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// A text that starts with one of these is an instruction, not a label.
const QStringList &instructionPrefixes()
{
    // The alphabetic entries end in a space so that they match a whole word: "your name" starts
    // with "your ", but "yourself" does not, and a bare "type" is left to the interface words. The
    // Chinese, Japanese and Korean entries have no space, and some are stems that cover several
    // endings, such as "입력하" for "입력하세요". "请输入" is listed beside "输入" because a test at the start
    // of the text would not find the shorter form behind "请". The alphabetic entries are in lower
    // case, so the text compared with them must be too.
    static const QStringList table {
        QStringLiteral("enter "),
        QStringLiteral("type "),
        QStringLiteral("input "),
        QStringLiteral("select "),
        QStringLiteral("choose "),
        QStringLiteral("click "),
        QStringLiteral("your "),
        QStringLiteral("bitte "),
        QStringLiteral("gib "),
        QStringLiteral("geben sie "),
        QStringLiteral("saisir "),
        QStringLiteral("entrez "),
        QStringLiteral("veuillez "),
        QStringLiteral("ingrese "),
        QStringLiteral("digite "),
        QStringLiteral("insira "),
        QStringLiteral("wpisz "),
        QStringLiteral("введите "),
        QStringLiteral("请输入"),
        QStringLiteral("输入"),
        QStringLiteral("请填写"),
        QStringLiteral("点击"),
        QStringLiteral("入力して"),
        QStringLiteral("입력하"),
    };
    // Callers receive the shared constant list itself, not a copy, and may keep the reference
    // while the program runs.
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
