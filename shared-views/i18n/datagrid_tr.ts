<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Hücreyi Kopyala</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Sütun Başlıklarıyla Kopyala</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Sola Sütun Ekle</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Sağa Sütun Ekle</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Sütunu Sil</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Sütunu İçeriğe Sığdır</translation>
    </message>
</context>
</TS>
