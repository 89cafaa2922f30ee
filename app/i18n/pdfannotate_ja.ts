<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>テキストボックスを追加</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>選択したテキストをハイライト</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>ハイライトの色</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>選択した注釈を削除</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>テキストを編集</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>テキストの書式</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>白で塗りつぶす</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>緑</translation>
    </message>
</context>
</TS>
