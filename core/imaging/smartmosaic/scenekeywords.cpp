/*
 * Supplies the phrases by which scene detection recognises a kind of document, one list for each
 * scene and several languages in each list. The scene's numeric value is the index, so the order
 * of the lists is part of the contract. Scene detection copies the entries into its own table,
 * sorted by length, the first time it needs them, and then looks for them in lowered text. The
 * order of the phrases within a list therefore matters only between phrases of equal length.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// An entry with a capital letter would never match, because the search is case-sensitive and the
// text has been lowered. Phrases may contain one another, since the longest is tried first.
// "Invoice number 5, VAT 19" scores one point for "invoice number", none for the "invoice" inside
// it and one for "vat", which makes two and so the financial scene. A phrase listed twice gains
// nothing, as its places are already claimed. A phrase with a blank does not match across a line
// break, because lines are joined with a newline.
const std::array<QStringList, 3> &sceneKeywords()
{
    // Indexed by SmartMosaicScene; lower case.
    static const std::array<QStringList, 3> table {
        // financialStatement
        QStringList {
            QStringLiteral("bank statement"), QStringLiteral("account statement"), QStringLiteral("statement of account"),
            QStringLiteral("transaction history"), QStringLiteral("available balance"), QStringLiteral("current balance"),
            QStringLiteral("opening balance"), QStringLiteral("closing balance"), QStringLiteral("account balance"),
            QStringLiteral("payslip"), QStringLiteral("pay stub"), QStringLiteral("net pay"), QStringLiteral("gross pay"),
            QStringLiteral("earnings statement"), QStringLiteral("direct deposit"), QStringLiteral("wire transfer"),
            QStringLiteral("checking account"), QStringLiteral("savings account"), QStringLiteral("routing number"),
            QStringLiteral("iban"), QStringLiteral("swift/bic"), QStringLiteral("bic/swift"), QStringLiteral("tax return"),
            QStringLiteral("w-2"), QStringLiteral("1099"), QStringLiteral("kontoauszug"), QStringLiteral("kontostand"),
            QStringLiteral("gehaltsabrechnung"), QStringLiteral("entgeltabrechnung"), QStringLiteral("umsätze"),
            QStringLiteral("überweisung"), QStringLiteral("guthaben"), QStringLiteral("relevé de compte"),
            QStringLiteral("bulletin de paie"), QStringLiteral("solde"), QStringLiteral("virement"), QStringLiteral("estado de cuenta"),
            QStringLiteral("extracto bancario"), QStringLiteral("nómina"), QStringLiteral("extrato bancário"),
            QStringLiteral("saldo disponível"), QStringLiteral("holerite"), QStringLiteral("wyciąg bankowy"),
            QStringLiteral("saldo konta"), QStringLiteral("historia transakcji"), QStringLiteral("выписка по счету"),
            QStringLiteral("история операций"), QStringLiteral("расчетный лист"), QStringLiteral("银行流水"), QStringLiteral("交易明细"),
            QStringLiteral("账单明细"), QStringLiteral("账户余额"), QStringLiteral("可用余额"), QStringLiteral("工资单"), QStringLiteral("工资条"),
            QStringLiteral("实发工资"), QStringLiteral("应发工资"), QStringLiteral("收入明细"), QStringLiteral("电子发票"), QStringLiteral("普通发票"),
            QStringLiteral("专用发票"), QStringLiteral("发票号码"), QStringLiteral("纳税人识别号"), QStringLiteral("统一社会信用代码"), QStringLiteral("价税合计"),
            QStringLiteral("税额"), QStringLiteral("invoice"), QStringLiteral("invoice number"), QStringLiteral("tax invoice"),
            QStringLiteral("vat"), QStringLiteral("subtotal"), QStringLiteral("total due"), QStringLiteral("rechnung"),
            QStringLiteral("rechnungsnummer"), QStringLiteral("umsatzsteuer"), QStringLiteral("mwst"), QStringLiteral("ust-idnr"),
            QStringLiteral("facture"), QStringLiteral("numéro de facture"), QStringLiteral("tva"), QStringLiteral("faktura"),
            QStringLiteral("nip"), QStringLiteral("nota fiscal"), QStringLiteral("cnpj"), QStringLiteral("取引明細"), QStringLiteral("口座残高"),
            QStringLiteral("給与明細"), QStringLiteral("請求書"), QStringLiteral("거래내역"), QStringLiteral("계좌 잔액"), QStringLiteral("급여명세서"),
            QStringLiteral("세금계산서"),
        },
        // developerConfig
        QStringList {
            QStringLiteral(".env"), QStringLiteral("database_url"), QStringLiteral("redis_url"), QStringLiteral("api_key="),
            QStringLiteral("secret_key="), QStringLiteral("access_token="), QStringLiteral("authorization:"),
            QStringLiteral("set-cookie:"), QStringLiteral("cookie:"), QStringLiteral("x-api-key:"), QStringLiteral("bearer "),
            QStringLiteral("ssh-rsa"), QStringLiteral("ssh-ed25519"), QStringLiteral("curl -h"), QStringLiteral("curl -x"),
            QStringLiteral("export "), QStringLiteral("aws_secret_access_key"), QStringLiteral("aws_access_key_id"),
            QStringLiteral("openai_api_key"), QStringLiteral("anthropic_api_key"), QStringLiteral("stripe_secret"),
            QStringLiteral("jwt_secret"), QStringLiteral("begin rsa private key"), QStringLiteral("begin private key"),
            QStringLiteral("begin openssh private key"),
        },
        // identityDocument
        QStringList {
            QStringLiteral("passport"), QStringLiteral("driver license"), QStringLiteral("driver's license"),
            QStringLiteral("identity card"), QStringLiteral("national id"), QStringLiteral("date of birth"), QStringLiteral("nationality"),
            QStringLiteral("place of birth"), QStringLiteral("date of issue"), QStringLiteral("date of expiry"),
            QStringLiteral("personalausweis"), QStringLiteral("reisepass"), QStringLiteral("geburtsdatum"),
            QStringLiteral("staatsangehörigkeit"), QStringLiteral("steuer-id"), QStringLiteral("passeport"),
            QStringLiteral("carte d'identité"), QStringLiteral("date de naissance"), QStringLiteral("pasaporte"),
            QStringLiteral("fecha de nacimiento"), QStringLiteral("passaporte"), QStringLiteral("data de nascimento"),
            QStringLiteral("паспорт"), QStringLiteral("дата рождения"), QStringLiteral("гражданство"), QStringLiteral("居民身份证"),
            QStringLiteral("中华人民共和国"), QStringLiteral("护照"), QStringLiteral("出生日期"), QStringLiteral("签发机关"), QStringLiteral("有效期限"),
            QStringLiteral("パスポート"), QStringLiteral("生年月日"), QStringLiteral("여권"), QStringLiteral("생년월일"),
        },
    };
    // The array has exactly three places. A new scene needs a larger size here and in the sorted
    // copy of scene detection, or its index would run past the end; a list left out at the end
    // would simply be empty, and that scene would find no keywords. Short entries such as "nip" or
    // "tva" rely on the whole-word check made there, which keeps "nip" from counting inside
    // "snippet". The table is built once and is constant, so the returned reference can be kept
    // while the program runs.
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
