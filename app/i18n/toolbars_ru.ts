<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Открыть в %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Извлечь всё</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Остановить подсчёт</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Исходный код</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Добавить запись</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Скрыть значения</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Показать значения</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Нет приложений</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Следующее совпадение</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Предыдущее совпадение</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Прочти меня</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Открыть в менеджере шрифтов</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Следить за концом журнала</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Оформление для чтения</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Оттенок для чтения</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Следующий слайд</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Предыдущий слайд</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Миниатюры слайдов</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Копировать форматированный текст</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Копировать файл</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Отправить по эл. почте</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Экспорт листа</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Копировать форматированный JSON</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Форматировать</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Сжать</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Исходный</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Дерево</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Добавить строку</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Копировать как JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Копировать как Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Удалить строки</translation>
    </message>
    <message id="table.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="table.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="zoom.fit">
        <source>Zoom to Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Поиск приложений…</translation>
    </message>
</context>
</TS>
