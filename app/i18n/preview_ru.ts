<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix не может показать файл этого типа. Его можно открыть в файловом менеджере.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Откройте файл или перетащите его сюда для предпросмотра.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Открыть файл…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix не может прочитать «%1»</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix не может прочитать эту папку</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>Права доступа к этому расположению не позволяют Brevix прочитать файл. Измените их в файловом менеджере, и предпросмотр откроется сам.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Показать папку</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Этот файл был изменён другим приложением.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Этот файл был удалён или перемещён другим приложением.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Оставить мою версию</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Временная копия из архива</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>Строк: %1 × столбцов: %2</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 строка × столбцов: %2</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>Строк: %1 × %2 столбец</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 строка × %2 столбец</translation>
    </message>
</context>
</TS>
