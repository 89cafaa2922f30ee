<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix non può mostrare questo tipo di file. È possibile aprirlo nel gestore di file.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Aprire un file o trascinarlo qui per vederne l'anteprima.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Apri file…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix non può leggere «%1»</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix non può leggere questa cartella</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>I permessi di questa posizione non consentono a Brevix di leggere il file. Modificarli nel gestore di file e l'anteprima si aprirà da sola.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Mostra cartella</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Questo file è stato modificato da un'altra applicazione.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Questo file è stato eliminato o spostato da un'altra applicazione.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Mantieni la mia versione</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Copia temporanea da un archivio</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 righe × %2 colonne</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 riga × %2 colonne</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 righe × %2 colonna</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 riga × %2 colonna</translation>
    </message>
</context>
</TS>
