/*
 * Provides a constant set of complete words and phrases that belong to the controls and fixed
 * texts of a user interface, so that they can be ruled out as labels and as values. Lookup is by
 * exact string equality, unlike the prefix lists, so a phrase has to be listed in full even if one
 * of its words is already present. The set is built once, on the first call, and later calls
 * return a reference to it.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// Words of interface chrome: buttons, states, placeholders, legal links and
// social actions. Never labels and never values. Some words stand twice.
const QSet<QString> &interfaceWords()
{
    // Entries are in lower case and compared code unit by code unit, so a text must be lower-cased
    // and freed of outer blanks before the lookup. Spelling variants count as different strings:
    // "ändern" and "andern" both stand here, and "conditions d'utilisation" is found only with the
    // straight apostrophe. "forgot password", "mot de passe oublié" and "忘记密码" contain password
    // keywords of labelKeywords, so it is this set that marks the full phrase as interface text. A
    // word that is listed twice, such as "status" or "保存", is stored once; to withdraw it, both
    // entries must go. The set has no useful order.
    static const QSet<QString> table {
        QStringLiteral("edit"), QStringLiteral("change"), QStringLiteral("reset"), QStringLiteral("show"), QStringLiteral("hide"),
        QStringLiteral("copy"), QStringLiteral("copied"), QStringLiteral("paste"), QStringLiteral("save"), QStringLiteral("cancel"),
        QStringLiteral("submit"), QStringLiteral("confirm"), QStringLiteral("continue"), QStringLiteral("next"), QStringLiteral("back"),
        QStringLiteral("close"), QStringLiteral("delete"), QStringLiteral("remove"), QStringLiteral("add"), QStringLiteral("update"),
        QStringLiteral("manage"), QStringLiteral("settings"), QStringLiteral("view"), QStringLiteral("details"), QStringLiteral("more"),
        QStringLiteral("help"), QStringLiteral("learn more"), QStringLiteral("none"), QStringLiteral("n/a"), QStringLiteral("null"),
        QStringLiteral("nil"), QStringLiteral("empty"), QStringLiteral("unknown"), QStringLiteral("required"), QStringLiteral("optional"),
        QStringLiteral("verified"), QStringLiteral("unverified"), QStringLiteral("enabled"), QStringLiteral("disabled"),
        QStringLiteral("active"), QStringLiteral("inactive"), QStringLiteral("pending"), QStringLiteral("completed"),
        QStringLiteral("status"), QStringLiteral("date"), QStringLiteral("time"), QStringLiteral("type"), QStringLiteral("action"),
        QStringLiteral("actions"), QStringLiteral("description"), QStringLiteral("category"), QStringLiteral("forgot"),
        QStringLiteral("forgot password"), QStringLiteral("enter"), QStringLiteral("enter password"), QStringLiteral("type here"),
        QStringLiteral("click here"), QStringLiteral("select"), QStringLiteral("choose"), QStringLiteral("search"),
        QStringLiteral("filter"), QStringLiteral("export"), QStringLiteral("download"), QStringLiteral("upload"), QStringLiteral("share"),
        QStringLiteral("ändern"), QStringLiteral("andern"), QStringLiteral("bearbeiten"), QStringLiteral("zurücksetzen"),
        QStringLiteral("anzeigen"), QStringLiteral("ausblenden"), QStringLiteral("kopieren"), QStringLiteral("speichern"),
        QStringLiteral("abbrechen"), QStringLiteral("bestätigen"), QStringLiteral("weiter"), QStringLiteral("zurück"),
        QStringLiteral("schließen"), QStringLiteral("löschen"), QStringLiteral("entfernen"), QStringLiteral("keine"),
        QStringLiteral("kein"), QStringLiteral("erforderlich"), QStringLiteral("optional"), QStringLiteral("aktiv"),
        QStringLiteral("inaktiv"), QStringLiteral("status"), QStringLiteral("datum"), QStringLiteral("eingeben"),
        QStringLiteral("vergessen"), QStringLiteral("passwort vergessen"), QStringLiteral("details"), QStringLiteral("mehr"),
        QStringLiteral("modifier"), QStringLiteral("réinitialiser"), QStringLiteral("afficher"), QStringLiteral("masquer"),
        QStringLiteral("copier"), QStringLiteral("enregistrer"), QStringLiteral("annuler"), QStringLiteral("confirmer"),
        QStringLiteral("continuer"), QStringLiteral("fermer"), QStringLiteral("supprimer"), QStringLiteral("aucun"),
        QStringLiteral("aucune"), QStringLiteral("requis"), QStringLiteral("facultatif"), QStringLiteral("statut"),
        QStringLiteral("saisir"), QStringLiteral("oublié"), QStringLiteral("mot de passe oublié"), QStringLiteral("editar"),
        QStringLiteral("cambiar"), QStringLiteral("alterar"), QStringLiteral("restablecer"), QStringLiteral("redefinir"),
        QStringLiteral("mostrar"), QStringLiteral("ocultar"), QStringLiteral("copiar"), QStringLiteral("guardar"),
        QStringLiteral("salvar"), QStringLiteral("cancelar"), QStringLiteral("confirmar"), QStringLiteral("continuar"),
        QStringLiteral("cerrar"), QStringLiteral("fechar"), QStringLiteral("ninguno"), QStringLiteral("nenhum"),
        QStringLiteral("requerido"), QStringLiteral("obrigatório"), QStringLiteral("opcional"), QStringLiteral("estado"),
        QStringLiteral("fecha"), QStringLiteral("ingresar"), QStringLiteral("digite"), QStringLiteral("edytuj"), QStringLiteral("zmień"),
        QStringLiteral("resetuj"), QStringLiteral("pokaż"), QStringLiteral("ukryj"), QStringLiteral("kopiuj"), QStringLiteral("zapisz"),
        QStringLiteral("anuluj"), QStringLiteral("brak"), QStringLiteral("wymagane"), QStringLiteral("wpisz"), QStringLiteral("изменить"),
        QStringLiteral("редактировать"), QStringLiteral("сбросить"), QStringLiteral("показать"), QStringLiteral("скрыть"),
        QStringLiteral("копировать"), QStringLiteral("сохранить"), QStringLiteral("отмена"), QStringLiteral("подтвердить"),
        QStringLiteral("удалить"), QStringLiteral("нет"), QStringLiteral("обязательно"), QStringLiteral("введите"),
        QStringLiteral("статус"), QStringLiteral("дата"), QStringLiteral("修改"), QStringLiteral("编辑"), QStringLiteral("重置"),
        QStringLiteral("显示"), QStringLiteral("隐藏"), QStringLiteral("复制"), QStringLiteral("已复制"), QStringLiteral("保存"),
        QStringLiteral("取消"), QStringLiteral("确认"), QStringLiteral("确定"), QStringLiteral("删除"), QStringLiteral("移除"), QStringLiteral("添加"),
        QStringLiteral("管理"), QStringLiteral("查看"), QStringLiteral("详情"), QStringLiteral("更多"), QStringLiteral("帮助"), QStringLiteral("无"),
        QStringLiteral("暂无"), QStringLiteral("必填"), QStringLiteral("选填"), QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("已验证"),
        QStringLiteral("未验证"), QStringLiteral("已开启"), QStringLiteral("已关闭"), QStringLiteral("状态"), QStringLiteral("日期"),
        QStringLiteral("时间"), QStringLiteral("操作"), QStringLiteral("备注"), QStringLiteral("忘记密码"), QStringLiteral("datenschutz"),
        QStringLiteral("nutzungsbedingungen"), QStringLiteral("agb"), QStringLiteral("politique de confidentialité"),
        QStringLiteral("conditions d'utilisation"), QStringLiteral("política de privacidad"), QStringLiteral("términos"),
        QStringLiteral("política de privacidade"), QStringLiteral("polityka prywatności"), QStringLiteral("regulamin"),
        QStringLiteral("политика конфиденциальности"), QStringLiteral("условия использования"), QStringLiteral("利用規約"),
        QStringLiteral("プライバシーポリシー"), QStringLiteral("パスワードを忘れた"), QStringLiteral("이용약관"), QStringLiteral("개인정보처리방침"),
        QStringLiteral("비밀번호 찾기"), QStringLiteral("用户协议"), QStringLiteral("隐私政策"), QStringLiteral("服务条款"), QStringLiteral("隐私协议"),
        QStringLiteral("terms of service"), QStringLiteral("privacy policy"), QStringLiteral("user agreement"), QStringLiteral("朋友圈"),
        QStringLiteral("微博"), QStringLiteral("小红书"), QStringLiteral("抖音"), QStringLiteral("复制链接"), QStringLiteral("收藏"),
        QStringLiteral("转发"), QStringLiteral("请输入"), QStringLiteral("点击输入"), QStringLiteral("选择"), QStringLiteral("搜索"),
        QStringLiteral("导出"), QStringLiteral("下载"), QStringLiteral("分享"), QStringLiteral("編集"), QStringLiteral("変更"),
        QStringLiteral("リセット"), QStringLiteral("表示"), QStringLiteral("非表示"), QStringLiteral("コピー"), QStringLiteral("保存"),
        QStringLiteral("キャンセル"), QStringLiteral("削除"), QStringLiteral("なし"), QStringLiteral("必須"), QStringLiteral("任意"),
        QStringLiteral("入力"), QStringLiteral("편집"), QStringLiteral("변경"), QStringLiteral("재설정"), QStringLiteral("표시"),
        QStringLiteral("숨기기"), QStringLiteral("복사"), QStringLiteral("저장"), QStringLiteral("취소"), QStringLiteral("삭제"),
        QStringLiteral("없음"), QStringLiteral("필수"), QStringLiteral("선택"), QStringLiteral("입력"),
    };
    // Const lookups in the finished set can run in several threads at once, because nothing
    // changes it after initialisation.
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
