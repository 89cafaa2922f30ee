<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>该 PDF 文件的格式无法被编辑器读取。</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>该 PDF 文件使用了编辑器不支持的结构。</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>文本使用了编辑器无法处理的字体。</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>该页面的绘制方式超出了编辑器的处理能力。</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>该 PDF 文件引用的对象不在应有的位置。</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>无法解压或压缩 PDF 文件中的压缩数据。</translation>
    </message>
</context>
</TS>
