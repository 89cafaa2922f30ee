<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Güncelsiniz!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 şu anda mevcut en yeni sürüm.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix kendini burada güncelleyemiyor</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix, sistem paketi gibi yazamadığınız bir klasöre kurulu. Onu kuran paket yöneticisiyle güncelleyin ya da size ait bir klasöre bir kopya kurun.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Kurulum Klasörünü Aç</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Karşılama Turu…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Geri Bildirim Gönder…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Brevix'ten Çık</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Aç…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Farklı Kaydet…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Dosyalarda Göster</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Pencereyi Kapat</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Brevix'i Güncelle…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>%1 Güncellemesini Yeniden Dene</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>%1 Güncellemesini Kur</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Son Dosyalar</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Yazılım Güncelleme</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Güncelleme indiriliyor…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Güncelleme denetleniyor ve açılıyor…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Güncelleme kuruluyor…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>Güncelleme başarısız oldu.</translation>
    </message>
</context>
</TS>
