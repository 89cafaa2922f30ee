<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Yaptığınız değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Kaydetmezseniz değişiklikleriniz kaybolacak.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Kaydetme</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Kesilen görüntü saydam arka planını yalnızca PNG görüntüsü olarak korur.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Bu dosya bir arşivin içinde. Düzenlemek ve kaydetmek için çıkarın.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>İşlem iptal edildi.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Brevix %1 geri bildirimi</translation>
    </message>
    <message id="feedback.email.body_fmt">
        <source>

—
Brevix %1 (%2)
%3</source>
        <translation>

—
Brevix %1 (%2)
%3</translation>
    </message>
    <message id="feedback.fallback.title">
        <source>No mail app is set up</source>
        <translation>Ayarlanmış e-posta uygulaması yok</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>%1 adresi kopyalandı. Kullandığınız e-posta uygulamasına ya da web postasına yapıştırın.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Kaydediliyor…</translation>
    </message>
</context>
</TS>
