/*
 * Holds the words that name a sensitive value, such as a password, an account number or a birth
 * date, sorted into one list for each kind of label and covering many languages. The position of a
 * list in the array is its only link to the kind it stands for, so a search that finds a keyword
 * learns the kind from the index of the list. The table is created on the first call and is
 * read-only from then on.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// The lists must stay in the order of the enum: index 0 is password, 5 is personName and 15 is
// address. Too many lists fail to compile, but too few leave empty ones at the end without an
// error, so a new kind needs a new size and a list at the matching place. A keyword may belong to
// two kinds: "номер счета" is under both bankAux and bookingOrTracking, so the order of search
// decides which is met first. Keywords also contain one another, such as "password" in "wifi
// password" and "to" in "token", so exact, whole-word and substring comparisons give different
// kinds.
const std::array<QStringList, 16> &labelKeywords()
{
    // Indexed by SmartMosaicLabelKind; stored in lower case.
    static const std::array<QStringList, 16> table {
        // password
        QStringList {
            QStringLiteral("password"), QStringLiteral("passwd"), QStringLiteral("pwd"), QStringLiteral("passcode"),
            QStringLiteral("pin code"), QStringLiteral("passwort"), QStringLiteral("kennwort"), QStringLiteral("mot de passe"),
            QStringLiteral("contraseña"), QStringLiteral("contrasena"), QStringLiteral("clave"), QStringLiteral("senha"),
            QStringLiteral("hasło"), QStringLiteral("haslo"), QStringLiteral("пароль"), QStringLiteral("密码"), QStringLiteral("口令"),
            QStringLiteral("登入密碼"), QStringLiteral("密碼"), QStringLiteral("パスワード"), QStringLiteral("비밀번호"), QStringLiteral("패스워드"),
        },
        // secret
        QStringList {
            QStringLiteral("api key"), QStringLiteral("apikey"), QStringLiteral("api_key"), QStringLiteral("secret"),
            QStringLiteral("secret key"), QStringLiteral("access key"), QStringLiteral("private key"), QStringLiteral("client secret"),
            QStringLiteral("auth token"), QStringLiteral("access token"), QStringLiteral("token"), QStringLiteral("bearer"),
            QStringLiteral("webhook secret"), QStringLiteral("signing secret"), QStringLiteral("geheimschlüssel"),
            QStringLiteral("api-schlüssel"), QStringLiteral("zugangsschlüssel"), QStringLiteral("clé secrète"), QStringLiteral("clé api"),
            QStringLiteral("jeton"), QStringLiteral("clave api"), QStringLiteral("clave secreta"), QStringLiteral("chave secreta"),
            QStringLiteral("chave api"), QStringLiteral("klucz api"), QStringLiteral("sekret"), QStringLiteral("ключ api"),
            QStringLiteral("секретный ключ"), QStringLiteral("токен"), QStringLiteral("密钥"), QStringLiteral("秘钥"), QStringLiteral("令牌"),
            QStringLiteral("私钥"), QStringLiteral("シークレット"), QStringLiteral("トークン"), QStringLiteral("시크릿"), QStringLiteral("토큰"),
            QStringLiteral("비밀 키"),
        },
        // financialBalance
        QStringList {
            QStringLiteral("balance"), QStringLiteral("available balance"), QStringLiteral("current balance"),
            QStringLiteral("total balance"), QStringLiteral("net pay"), QStringLiteral("gross pay"), QStringLiteral("salary"),
            QStringLiteral("take home"), QStringLiteral("total assets"), QStringLiteral("amount due"), QStringLiteral("payout"),
            QStringLiteral("kontostand"), QStringLiteral("guthaben"), QStringLiteral("gehalt"), QStringLiteral("netto"),
            QStringLiteral("brutto"), QStringLiteral("auszahlung"), QStringLiteral("saldo"), QStringLiteral("solde"),
            QStringLiteral("salaire"), QStringLiteral("net à payer"), QStringLiteral("saldo disponible"), QStringLiteral("salario"),
            QStringLiteral("sueldo"), QStringLiteral("importe"), QStringLiteral("saldo disponível"), QStringLiteral("salário"),
            QStringLiteral("salário líquido"), QStringLiteral("saldo konta"), QStringLiteral("wynagrodzenie"), QStringLiteral("баланс"),
            QStringLiteral("остаток"), QStringLiteral("зарплата"), QStringLiteral("итого к выплате"), QStringLiteral("余额"),
            QStringLiteral("账户余额"), QStringLiteral("可用余额"), QStringLiteral("实发工资"), QStringLiteral("应发工资"), QStringLiteral("基本工资"),
            QStringLiteral("税后工资"), QStringLiteral("总资产"), QStringLiteral("待还金额"), QStringLiteral("残高"), QStringLiteral("口座残高"),
            QStringLiteral("支給額"), QStringLiteral("手取り"), QStringLiteral("잔액"), QStringLiteral("계좌 잔액"), QStringLiteral("실수령액"),
            QStringLiteral("급여"),
        },
        // bankAux
        QStringList {
            QStringLiteral("routing"), QStringLiteral("routing number"), QStringLiteral("aba"), QStringLiteral("sort code"),
            QStringLiteral("bic"), QStringLiteral("swift"), QStringLiteral("swift/bic"), QStringLiteral("bic/swift"),
            QStringLiteral("blz"), QStringLiteral("bankleitzahl"), QStringLiteral("account number"), QStringLiteral("account no"),
            QStringLiteral("acct no"), QStringLiteral("kontonummer"), QStringLiteral("numéro de compte"),
            QStringLiteral("número de cuenta"), QStringLiteral("número da conta"), QStringLiteral("numer konta"),
            QStringLiteral("номер счета"), QStringLiteral("бик"), QStringLiteral("银行账号"), QStringLiteral("开户行账号"), QStringLiteral("口座番号"),
            QStringLiteral("계좌번호"),
        },
        // ssn
        QStringList {
            QStringLiteral("ssn"), QStringLiteral("social security"), QStringLiteral("social security number"), QStringLiteral("soc sec"),
        },
        // personName
        QStringList {
            QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("cc"), QStringLiteral("bcc"), QStringLiteral("recipient"),
            QStringLiteral("sender"), QStringLiteral("customer"), QStringLiteral("customer name"), QStringLiteral("full name"),
            QStringLiteral("first name"), QStringLiteral("last name"), QStringLiteral("middle name"), QStringLiteral("account holder"),
            QStringLiteral("beneficiary"), QStringLiteral("cardholder"), QStringLiteral("contact"), QStringLiteral("contact name"),
            QStringLiteral("name"), QStringLiteral("bill to"), QStringLiteral("ship to"), QStringLiteral("buyer"),
            QStringLiteral("seller"), QStringLiteral("issued by"), QStringLiteral("issuer"), QStringLiteral("payee"),
            QStringLiteral("payer"), QStringLiteral("given name"), QStringLiteral("given names"), QStringLiteral("surname"),
            QStringLiteral("family name"), QStringLiteral("alternate name"), QStringLiteral("empfänger"), QStringLiteral("absender"),
            QStringLiteral("kunde"), QStringLiteral("kontoinhaber"), QStringLiteral("vorname"), QStringLiteral("vornamen"),
            QStringLiteral("nachname"), QStringLiteral("käufer"), QStringLiteral("verkäufer"), QStringLiteral("rechnungsempfänger"),
            QStringLiteral("destinataire"), QStringLiteral("expéditeur"), QStringLiteral("titulaire"), QStringLiteral("client"),
            QStringLiteral("nom"), QStringLiteral("nom complet"), QStringLiteral("prénom"), QStringLiteral("prénoms"),
            QStringLiteral("vendeur"), QStringLiteral("acheteur"), QStringLiteral("destinatario"), QStringLiteral("remitente"),
            QStringLiteral("cliente"), QStringLiteral("titular"), QStringLiteral("nombre"), QStringLiteral("nombre completo"),
            QStringLiteral("apellidos"), QStringLiteral("comprador"), QStringLiteral("vendedor"), QStringLiteral("beneficiário"),
            QStringLiteral("nome"), QStringLiteral("nome completo"), QStringLiteral("sobrenome"), QStringLiteral("cognome"),
            QStringLiteral("odbiorca"), QStringLiteral("nadawca"), QStringLiteral("imię"), QStringLiteral("imiona"),
            QStringLiteral("nazwisko"), QStringLiteral("imię i nazwisko"), QStringLiteral("nabywca"), QStringLiteral("sprzedawca"),
            QStringLiteral("получатель"), QStringLiteral("отправитель"), QStringLiteral("клиент"), QStringLiteral("фио"),
            QStringLiteral("имя"), QStringLiteral("фамилия"), QStringLiteral("отчество"), QStringLiteral("покупатель"),
            QStringLiteral("продавец"), QStringLiteral("发件人"), QStringLiteral("收件人"), QStringLiteral("联系人"), QStringLiteral("姓名"),
            QStringLiteral("客户姓名"), QStringLiteral("收货人"), QStringLiteral("户名"), QStringLiteral("持卡人"), QStringLiteral("名称"),
            QStringLiteral("开票人"), QStringLiteral("购买方"), QStringLiteral("销售方"), QStringLiteral("收款人"), QStringLiteral("氏名"),
            QStringLiteral("お名前"), QStringLiteral("宛先"), QStringLiteral("差出人"), QStringLiteral("受取人"), QStringLiteral("이름"),
            QStringLiteral("성명"), QStringLiteral("수신인"), QStringLiteral("발신인"), QStringLiteral("예금주"),
        },
        // bookingOrTracking
        QStringList {
            QStringLiteral("booking ref"), QStringLiteral("booking reference"), QStringLiteral("booking code"),
            QStringLiteral("confirmation code"), QStringLiteral("confirmation number"), QStringLiteral("confirmation #"),
            QStringLiteral("pnr"), QStringLiteral("record locator"), QStringLiteral("reservation code"),
            QStringLiteral("reservation number"), QStringLiteral("tracking number"), QStringLiteral("tracking #"),
            QStringLiteral("tracking id"), QStringLiteral("waybill"), QStringLiteral("awb"), QStringLiteral("pickup code"),
            QStringLiteral("invoice number"), QStringLiteral("invoice no"), QStringLiteral("invoice #"), QStringLiteral("receipt number"),
            QStringLiteral("receipt #"), QStringLiteral("buchungscode"), QStringLiteral("buchungsnummer"),
            QStringLiteral("sendungsnummer"), QStringLiteral("bestätigungsnummer"), QStringLiteral("rechnungsnummer"),
            QStringLiteral("rechnungs-nr"), QStringLiteral("numéro de réservation"), QStringLiteral("numéro de suivi"),
            QStringLiteral("code de confirmation"), QStringLiteral("numéro de facture"), QStringLiteral("código de reserva"),
            QStringLiteral("número de seguimiento"), QStringLiteral("código de confirmación"), QStringLiteral("número de factura"),
            QStringLiteral("código de rastreio"), QStringLiteral("número da nota"), QStringLiteral("numer rezerwacji"),
            QStringLiteral("numer przesyłki"), QStringLiteral("numer faktury"), QStringLiteral("код бронирования"),
            QStringLiteral("номер отслеживания"), QStringLiteral("трек-номер"), QStringLiteral("номер счета"), QStringLiteral("预订号"),
            QStringLiteral("确认码"), QStringLiteral("运单号"), QStringLiteral("快递单号"), QStringLiteral("物流单号"), QStringLiteral("取件码"),
            QStringLiteral("取餐码"), QStringLiteral("发票号码"), QStringLiteral("发票代码"), QStringLiteral("予約番号"), QStringLiteral("追跡番号"),
            QStringLiteral("請求書番号"), QStringLiteral("예약 번호"), QStringLiteral("운송장 번호"), QStringLiteral("송장번호"), QStringLiteral("청구서 번호"),
        },
        // recoveryCode
        QStringList {
            QStringLiteral("recovery code"), QStringLiteral("recovery codes"), QStringLiteral("backup code"),
            QStringLiteral("backup codes"), QStringLiteral("emergency code"), QStringLiteral("wiederherstellungscode"),
            QStringLiteral("backup-code"), QStringLiteral("code de récupération"), QStringLiteral("code de secours"),
            QStringLiteral("código de recuperación"), QStringLiteral("código de respaldo"), QStringLiteral("código de recuperação"),
            QStringLiteral("kod odzyskiwania"), QStringLiteral("код восстановления"), QStringLiteral("резервный код"),
            QStringLiteral("恢复码"), QStringLiteral("备用码"), QStringLiteral("备份码"), QStringLiteral("安全恢复码"), QStringLiteral("リカバリーコード"),
            QStringLiteral("バックアップコード"), QStringLiteral("복구 코드"), QStringLiteral("백업 코드"),
        },
        // meeting
        QStringList {
            QStringLiteral("meeting id"), QStringLiteral("webinar id"), QStringLiteral("meeting passcode"),
            QStringLiteral("meeting password"), QStringLiteral("dial-in pin"), QStringLiteral("meeting-id"), QStringLiteral("kenncode"),
            QStringLiteral("id de réunion"), QStringLiteral("code secret"), QStringLiteral("id de reunión"),
            QStringLiteral("id da reunião"), QStringLiteral("идентификатор конференции"), QStringLiteral("код доступа"),
            QStringLiteral("会议号"), QStringLiteral("会议 id"), QStringLiteral("会议密码"), QStringLiteral("入会密码"), QStringLiteral("ミーティングid"),
            QStringLiteral("パスコード"), QStringLiteral("회의 id"), QStringLiteral("회의 암호"),
        },
        // wifiPassword
        QStringList {
            QStringLiteral("wi-fi password"), QStringLiteral("wifi password"), QStringLiteral("network key"), QStringLiteral("wpa key"),
            QStringLiteral("security key"), QStringLiteral("wlan-schlüssel"), QStringLiteral("wlan-passwort"), QStringLiteral("clé wi-fi"),
            QStringLiteral("mot de passe wi-fi"), QStringLiteral("contraseña wi-fi"), QStringLiteral("clave wi-fi"),
            QStringLiteral("senha wi-fi"), QStringLiteral("hasło wi-fi"), QStringLiteral("пароль wi-fi"), QStringLiteral("wi-fi 密码"),
            QStringLiteral("wifi密码"), QStringLiteral("无线密码"), QStringLiteral("wi-fiパスワード"), QStringLiteral("wi-fi 비밀번호"),
        },
        // deviceID
        QStringList {
            QStringLiteral("serial number"), QStringLiteral("serial no"), QStringLiteral("s/n"), QStringLiteral("imei"),
            QStringLiteral("udid"), QStringLiteral("meid"), QStringLiteral("ecid"), QStringLiteral("hardware uuid"),
            QStringLiteral("seriennummer"), QStringLiteral("numéro de série"), QStringLiteral("número de serie"),
            QStringLiteral("número de série"), QStringLiteral("numer seryjny"), QStringLiteral("серийный номер"), QStringLiteral("序列号"),
            QStringLiteral("设备序列号"), QStringLiteral("串号"), QStringLiteral("シリアル番号"), QStringLiteral("일련번호"),
        },
        // dob
        QStringList {
            QStringLiteral("dob"), QStringLiteral("d.o.b"), QStringLiteral("date of birth"), QStringLiteral("birthdate"),
            QStringLiteral("birth date"), QStringLiteral("birthday"), QStringLiteral("born"), QStringLiteral("geburtsdatum"),
            QStringLiteral("geb."), QStringLiteral("geboren"), QStringLiteral("date de naissance"), QStringLiteral("né le"),
            QStringLiteral("née le"), QStringLiteral("fecha de nacimiento"), QStringLiteral("data de nascimento"),
            QStringLiteral("data urodzenia"), QStringLiteral("дата рождения"), QStringLiteral("出生日期"), QStringLiteral("出生"),
            QStringLiteral("生日"), QStringLiteral("生年月日"), QStringLiteral("생년월일"),
        },
        // imAccount
        QStringList {
            QStringLiteral("wechat"), QStringLiteral("wechat id"), QStringLiteral("wxid"), QStringLiteral("telegram"),
            QStringLiteral("whatsapp"), QStringLiteral("signal"), QStringLiteral("discord"), QStringLiteral("skype"),
            QStringLiteral("line id"), QStringLiteral("qq"), QStringLiteral("微信号"), QStringLiteral("微信"), QStringLiteral("qq号"),
            QStringLiteral("钉钉号"), QStringLiteral("飞书号"),
        },
        // phone
        QStringList {
            QStringLiteral("phone"), QStringLiteral("mobile"), QStringLiteral("cell"), QStringLiteral("tel"), QStringLiteral("telephone"),
            QStringLiteral("phone number"), QStringLiteral("telefon"), QStringLiteral("handy"), QStringLiteral("mobil"),
            QStringLiteral("telefonnummer"), QStringLiteral("téléphone"), QStringLiteral("portable"),
            QStringLiteral("numéro de téléphone"), QStringLiteral("teléfono"), QStringLiteral("móvil"), QStringLiteral("celular"),
            QStringLiteral("telefone"), QStringLiteral("telefon"), QStringLiteral("komórka"), QStringLiteral("телефон"),
            QStringLiteral("мобильный"), QStringLiteral("手机"), QStringLiteral("手机号"), QStringLiteral("电话"), QStringLiteral("联系电话"),
            QStringLiteral("電話番号"), QStringLiteral("携帯"), QStringLiteral("전화번호"), QStringLiteral("휴대폰"),
        },
        // idNumber
        QStringList {
            QStringLiteral("passport"), QStringLiteral("passport no"), QStringLiteral("passport number"), QStringLiteral("id number"),
            QStringLiteral("driver license"), QStringLiteral("driver's license"), QStringLiteral("document no"),
            QStringLiteral("document no."), QStringLiteral("document number"), QStringLiteral("personal number"),
            QStringLiteral("identity card number"), QStringLiteral("n° du document"), QStringLiteral("numer pesel"),
            QStringLiteral("numer dowodu"), QStringLiteral("tax id"), QStringLiteral("vat id"), QStringLiteral("vat number"),
            QStringLiteral("ein"), QStringLiteral("tin"), QStringLiteral("steuer-id"), QStringLiteral("steuernummer"),
            QStringLiteral("ust-idnr"), QStringLiteral("nino"), QStringLiteral("national insurance"), QStringLiteral("pesel"),
            QStringLiteral("nip"), QStringLiteral("inn"), QStringLiteral("cnpj"), QStringLiteral("siret"), QStringLiteral("siren"),
            QStringLiteral("reisepass"), QStringLiteral("personalausweis"), QStringLiteral("passeport"), QStringLiteral("pasaporte"),
            QStringLiteral("passaporte"), QStringLiteral("паспорт"), QStringLiteral("инн"), QStringLiteral("护照号"), QStringLiteral("证件号"),
            QStringLiteral("身份证号"), QStringLiteral("公民身份号码"), QStringLiteral("税号"), QStringLiteral("纳税人识别号"), QStringLiteral("统一社会信用代码"),
            QStringLiteral("パスポート番号"), QStringLiteral("여권번호"), QStringLiteral("주민등록번호"),
        },
        // address
        QStringList {
            QStringLiteral("address"), QStringLiteral("shipping address"), QStringLiteral("billing address"),
            QStringLiteral("home address"), QStringLiteral("street"), QStringLiteral("adresse"), QStringLiteral("anschrift"),
            QStringLiteral("straße"), QStringLiteral("dirección"), QStringLiteral("endereço"), QStringLiteral("adres"),
            QStringLiteral("адрес"), QStringLiteral("地址"), QStringLiteral("收货地址"), QStringLiteral("联系地址"), QStringLiteral("住址"),
            QStringLiteral("住所"), QStringLiteral("주소"),
        },
    };
    // No keyword includes a colon or equals sign, so a label has to be separated from such a mark
    // before an exact comparison. Variants are found only as far as they are listed: "api key",
    // "apikey" and "api_key" are three entries, as are "contraseña" and "contrasena" two. Latin
    // letters within Chinese, Japanese and Korean keywords are in lower case as well, as in
    // "ミーティングid", so lower-casing applies to those texts too. The returned reference gives access
    // to the shared lists without copying them.
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
