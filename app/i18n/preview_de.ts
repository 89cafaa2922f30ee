<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix kann diese Dateiart nicht anzeigen. Sie können sie in der Dateiverwaltung öffnen.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Öffnen Sie eine Datei oder legen Sie eine hier ab, um sie in der Vorschau anzuzeigen.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Datei öffnen …</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix kann „%1“ nicht lesen</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix kann diesen Ordner nicht lesen</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>Die Zugriffsrechte dieses Orts erlauben Brevix nicht, die Datei zu lesen. Ändern Sie sie in der Dateiverwaltung, dann öffnet sich die Vorschau von selbst.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Ordner anzeigen</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Diese Datei wurde von einer anderen Anwendung geändert.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Diese Datei wurde von einer anderen Anwendung gelöscht oder verschoben.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Meine Version behalten</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Temporäre Kopie aus einem Archiv</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 Zeilen × %2 Spalten</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 Zeile × %2 Spalten</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 Zeilen × %2 Spalte</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 Zeile × %2 Spalte</translation>
    </message>
</context>
</TS>
