<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Поиск объекта…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Фон удалён</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Объект не найден</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Не удалось вырезать объект.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Включить переведённый текст</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Удалить метаданные</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Исключает сведения о камере, местоположении и дате.</translation>
    </message>
    <message id="image.export.pixel_size">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.export.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="image.export.byte_size">
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
