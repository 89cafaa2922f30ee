<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>Не удалось открыть изображение. Возможно, файл повреждён или имеет нечитаемый формат.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>Не удаётся загрузить поддержку HEIC и AVIF.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>Не удалось подготовить изображение к экспорту.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Выделение</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Мозаика</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Обрезка</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Удалить выделенное</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Параметры инструмента</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Проведите по изображению, чтобы выбрать область, которую нужно оставить.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Изображение обрезано</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Введите текст</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Тонкая линия</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Средняя линия</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Толстая линия</translation>
    </message>
</context>
</TS>
