<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>PDF dosyası düzenleyicinin okuyabileceği biçimde değil.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>PDF dosyası düzenleyicinin desteklemediği bir yapı kullanıyor.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>Metin, düzenleyicinin çalışamadığı bir yazı tipi kullanıyor.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>Sayfa, düzenleyicinin izleyemediği bir şekilde çiziliyor.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>PDF dosyası olması gereken yerde olmayan bir nesneye başvuruyor.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>PDF dosyasındaki sıkıştırılmış veriler açılamadı ya da sıkıştırılamadı.</translation>
    </message>
</context>
</TS>
