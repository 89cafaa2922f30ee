<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>字串</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>數字</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>布林值</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>字典</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>鍵「%1」出現了多次。</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>「%1」的值不是有效的%2。</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>複製路徑</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>複製鍵路徑</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 個項目</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 個項目</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>加入項目</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>複製值</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>路徑</translation>
    </message>
</context>
</TS>
