<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>此文件包含儲存時無法保留的內容，例如頁首、註腳或內嵌物件：請將變更儲存為新檔案。</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>無法複製文字。</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>已匯出</translation>
    </message>
</context>
</TS>
