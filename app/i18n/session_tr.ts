<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Dosya bulunamadı. Taşınmış ya da silinmiş olabilir.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>Bu dosyanın adı UTF-8 değil, bu yüzden yerinde kaydedilemez. Yeni bir adla kaydetmek için Farklı Kaydet'i kullanın.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Diğer programların bu dosyada yaptığı değişiklikler fark edilmeyecek.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
</context>
</TS>
