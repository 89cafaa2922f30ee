<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>プレゼンテーションが破損しているか、読み込めない構造を使用しています。</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>プレゼンテーション内の画像をデコードできませんでした。</translation>
    </message>
</context>
</TS>
