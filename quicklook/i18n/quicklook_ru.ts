<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Открыть в Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Открытие %1 в Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Показаны первые записи. Откройте файл в Brevix, чтобы увидеть его полностью.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Показаны первые строки (%1) и столбцы (%2). Откройте файл в Brevix, чтобы увидеть его полностью.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Показано начало журнала. Откройте файл в Brevix, чтобы увидеть его полностью.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Показано начало файла. Откройте файл в Brevix, чтобы увидеть его полностью.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Не удалось скопировать текст.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Пустая таблица</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Предпросмотр только для чтения</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Размер после распаковки</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Размер в сжатом виде</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Предыдущий слайд</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Следующий слайд</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Копировать как форматированный текст</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Экспорт в PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Экспорт в PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Экспорт в HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Экспорт в документ Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Оформление для чтения</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Изменить в Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Открытие редактора в Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Выберите место сохранения в Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Открытие ссылки в браузере</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Показано упрощённое отображение. Откройте файл в Brevix для полного вида.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Не удалось просмотреть файл</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Для этого откройте файл в Brevix.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Этот файл слишком велик для Quick Look. Откройте его в Brevix, чтобы увидеть его полностью.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Корень</translation>
    </message>
</context>
</TS>
