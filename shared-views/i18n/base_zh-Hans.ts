<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.load_failed">
        <source>Could not open the file</source>
        <translation>无法打开文件</translation>
    </message>
</context>
</TS>
