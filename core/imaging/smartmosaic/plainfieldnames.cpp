/*
 * Holds a fixed, multilingual set of field names, built on the first call and shared by all later
 * ones. It only answers whether a name is listed; finding the label in a line and deciding what
 * follows from a hit is left to the caller. The names run from contact and account fields through
 * personal details to the column heads of invoices.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// Field names whose values are not sensitive by label.
const QSet<QString> &plainFieldNames()
{
    // QSet compares strings exactly, so each spelling needs its own entry: "email" and "e-mail"
    // are two keys, and "Email" would match neither. Entries in scripts with case are lower case,
    // and a name must be brought to that form before the lookup. Some names, such as "nationality"
    // and "subtotal", are also scene keywords; the two tables are separate, so a change here
    // leaves scene detection as it is.
    static const QSet<QString> table {
        QStringLiteral("email"), QStringLiteral("e-mail"), QStringLiteral("mail"), QStringLiteral("email address"),
        QStringLiteral("e-mail address"), QStringLiteral("courriel"), QStringLiteral("correo"), QStringLiteral("correo electrónico"),
        QStringLiteral("почта"), QStringLiteral("эл. почта"), QStringLiteral("邮箱"), QStringLiteral("电子邮箱"), QStringLiteral("邮件"),
        QStringLiteral("電郵"), QStringLiteral("メール"), QStringLiteral("メールアドレス"), QStringLiteral("이메일"), QStringLiteral("username"),
        QStringLiteral("user name"), QStringLiteral("user id"), QStringLiteral("uid"), QStringLiteral("login"), QStringLiteral("account"),
        QStringLiteral("用户名"), QStringLiteral("账号"), QStringLiteral("账户"), QStringLiteral("登录名"), QStringLiteral("company"),
        QStringLiteral("organization"), QStringLiteral("department"), QStringLiteral("title"), QStringLiteral("role"),
        QStringLiteral("position"), QStringLiteral("notes"), QStringLiteral("note"), QStringLiteral("remark"), QStringLiteral("remarks"),
        QStringLiteral("公司"), QStringLiteral("部门"), QStringLiteral("职位"), QStringLiteral("备注"), QStringLiteral("说明"), QStringLiteral("标题"),
        QStringLiteral("标签"), QStringLiteral("sex"), QStringLiteral("gender"), QStringLiteral("nationality"), QStringLiteral("ethnicity"),
        QStringLiteral("citizenship"), QStringLiteral("height"), QStringLiteral("weight"), QStringLiteral("eye color"),
        QStringLiteral("geschlecht"), QStringLiteral("staatsangehörigkeit"), QStringLiteral("sexe"), QStringLiteral("nationalité"),
        QStringLiteral("sexo"), QStringLiteral("nacionalidad"), QStringLiteral("пол"), QStringLiteral("гражданство"), QStringLiteral("性别"),
        QStringLiteral("民族"), QStringLiteral("国籍"), QStringLiteral("有效期限"), QStringLiteral("签发机关"), QStringLiteral("性别男"),
        QStringLiteral("性别女"), QStringLiteral("item"), QStringLiteral("item name"), QStringLiteral("product"),
        QStringLiteral("product name"), QStringLiteral("service"), QStringLiteral("model"), QStringLiteral("spec"),
        QStringLiteral("specification"), QStringLiteral("unit"), QStringLiteral("qty"), QStringLiteral("quantity"),
        QStringLiteral("price"), QStringLiteral("unit price"), QStringLiteral("amount"), QStringLiteral("subtotal"), QStringLiteral("tax"),
        QStringLiteral("tax rate"), QStringLiteral("total"), QStringLiteral("项目名称"), QStringLiteral("商品名称"), QStringLiteral("产品名称"),
        QStringLiteral("规格型号"), QStringLiteral("规格"), QStringLiteral("型号"), QStringLiteral("单位"), QStringLiteral("数量"),
        QStringLiteral("单价"), QStringLiteral("金额"), QStringLiteral("税率"), QStringLiteral("税额"), QStringLiteral("合计"),
    };
    // The reference stays valid until the program's static objects are destroyed, so callers need
    // no copy of the set.
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
