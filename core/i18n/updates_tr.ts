<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>Güncelleme iptal edildi.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Güncelleme indirilemedi.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>İndirilen güncelleme açılamadı ve kurulmadı.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>Güncelleme bilgileri okunamadı.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>Güncelleme kurulamadı. Brevix olduğu gibi bırakıldı.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix kurulu olduğu klasörde kendini güncelleyemiyor.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Kullanılabilir güncelleme yok.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Brevix'in bu kopyası için yazılım güncellemeleri ayarlanmamış.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>Güncelleme kuruldu, ancak Brevix yeniden başlatılamadı. Brevix'ten çıkıp yeniden açın.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>İndirilen güncelleme Brevix geliştiricileri tarafından imzalanmamış ve kurulmadı.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>İndirilen güncelleme Brevix'in tam bir kopyası değil ve kurulmadı.</translation>
    </message>
</context>
</TS>
