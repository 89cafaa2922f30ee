<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Metin kutusu ekle</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Seçili metni vurgula</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Seçili ek açıklamayı sil</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Metni Düzenle</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Metni Kopyala</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Metin biçimi</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Beyaz dolgu</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
</context>
</TS>
