<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>Sunum hasarlı ya da okunamayan bir yapı kullanıyor.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Grafik</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Sunumdaki bir resmin kodu çözülemedi.</translation>
    </message>
</context>
</TS>
