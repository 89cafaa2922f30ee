/*
 * Supplies an ordered, multilingual list of words that mark a text as the title of a section
 * rather than the label of a value. The list is created on first use and handed out by const
 * reference, so callers share one instance and cannot alter it.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// Words of section headings, which veto a label; searched in order.
const QStringList &genericHeadings()
{
    // A list rather than a set keeps the entries in the order written, so the place of a new word
    // matters to a search that stops at its first hit: "info" comes before "information", which it
    // begins, and "profile" before "profil". Unlike the field and instruction prefixes, these
    // words carry no trailing space, so the data itself does not mark where a word ends; "form",
    // for example, also lies inside "information". "settings", "details", "详情" and "管理" stand
    // among the interface words too, so removing one here does not remove it there.
    static const QStringList table {
        QStringLiteral("资料"),
        QStringLiteral("信息"),
        QStringLiteral("详情"),
        QStringLiteral("设置"),
        QStringLiteral("管理"),
        QStringLiteral("列表"),
        QStringLiteral("明细"),
        QStringLiteral("概览"),
        QStringLiteral("中心"),
        QStringLiteral("面板"),
        QStringLiteral("表单"),
        QStringLiteral("说明"),
        QStringLiteral("profile"),
        QStringLiteral("info"),
        QStringLiteral("information"),
        QStringLiteral("details"),
        QStringLiteral("detail"),
        QStringLiteral("settings"),
        QStringLiteral("setting"),
        QStringLiteral("summary"),
        QStringLiteral("overview"),
        QStringLiteral("section"),
        QStringLiteral("header"),
        QStringLiteral("form"),
        QStringLiteral("card"),
        QStringLiteral("list"),
        QStringLiteral("management"),
        QStringLiteral("daten"),
        QStringLiteral("einstellungen"),
        QStringLiteral("übersicht"),
        QStringLiteral("profil"),
        QStringLiteral("paramètres"),
        QStringLiteral("informations"),
        QStringLiteral("détails"),
        QStringLiteral("perfil"),
        QStringLiteral("configuración"),
        QStringLiteral("información"),
        QStringLiteral("detalles"),
        QStringLiteral("configurações"),
        QStringLiteral("informações"),
        QStringLiteral("профиль"),
        QStringLiteral("настройки"),
        QStringLiteral("информация"),
        QStringLiteral("детали"),
        QStringLiteral("プロフィール"),
        QStringLiteral("設定"),
        QStringLiteral("情報"),
        QStringLiteral("詳細"),
        QStringLiteral("프로필"),
        QStringLiteral("설정"),
        QStringLiteral("정보"),
        QStringLiteral("상세"),
    };
    // Initialisation of the local static happens once even when several threads make the first
    // call together; later calls just return the same object.
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
