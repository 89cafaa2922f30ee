<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Dizge</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Sayı</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Mantıksal</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Sözlük</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>“%1” anahtarı birden fazla kez geçiyor.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>“%1” değeri geçerli bir %2 değil.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Anahtar Yolunu Kopyala</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 öge</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 öge</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Öge Ekle</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Değeri Kopyala</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Yol</translation>
    </message>
</context>
</TS>
