<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix nie może wyświetlić tego typu pliku. Można go otworzyć w menedżerze plików.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Otwórz plik lub upuść go tutaj, aby wyświetlić podgląd.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Otwórz plik…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix nie może odczytać „%1”</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix nie może odczytać tego katalogu</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>Uprawnienia tego położenia nie pozwalają Brevix odczytać pliku. Zmień je w menedżerze plików, a podgląd otworzy się samoczynnie.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Pokaż katalog</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Ten plik został zmieniony przez inną aplikację.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Ten plik został usunięty lub przeniesiony przez inną aplikację.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Zachowaj moją wersję</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Tymczasowa kopia z archiwum</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>Wiersze: %1 × kolumny: %2</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 wiersz × kolumny: %2</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>Wiersze: %1 × %2 kolumna</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 wiersz × %2 kolumna</translation>
    </message>
</context>
</TS>
