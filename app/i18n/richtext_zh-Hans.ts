<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>此文档包含保存时无法保留的内容，例如页眉、脚注或嵌入对象：请将更改另存为新文件。</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>无法复制文本。</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>已导出</translation>
    </message>
</context>
</TS>
