<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>文字列</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>数値</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>ブール値</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>辞書</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>キー「%1」が複数回出現しています。</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>「%1」の値は有効な %2 ではありません。</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>型</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>キーパスをコピー</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 項目</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>項目を追加</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>値をコピー</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>パス</translation>
    </message>
</context>
</TS>
