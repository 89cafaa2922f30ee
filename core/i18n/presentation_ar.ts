<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>العرض التقديمي تالف أو يستخدم بنية لا يمكن قراءتها.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>مخطط بياني</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>تعذر فك ترميز صورة في العرض التقديمي.</translation>
    </message>
</context>
</TS>
