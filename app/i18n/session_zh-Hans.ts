<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>找不到该文件。它可能已被移动或删除。</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>此文件的名称不是 UTF-8 编码，因此无法原地保存。请使用“另存为”以新名称保存。</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>其他程序对此文件所做的更改将不会被察觉。</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
</context>
</TS>
