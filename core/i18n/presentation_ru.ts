<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>Презентация повреждена или использует нечитаемую структуру.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Не удалось декодировать изображение в презентации.</translation>
    </message>
</context>
</TS>
