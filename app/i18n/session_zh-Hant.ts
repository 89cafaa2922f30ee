<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>找不到檔案。檔案可能已被移動或刪除。</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>此檔案的名稱不是 UTF-8，因此無法原地儲存。請使用「另存新檔」以新名稱儲存。</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>其他程式對此檔案所做的變更將不會被察覺。</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
</context>
</TS>
