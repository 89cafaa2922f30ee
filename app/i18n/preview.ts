<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix cannot show this kind of file. You can open it in the file manager.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Open a file or drop one here to preview it.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Open File…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix cannot read “%1”</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix cannot read this folder</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Show Folder</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>This file was changed by another application.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>This file was deleted or moved by another application.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Keep My Version</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Temporary copy from an archive</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 rows × %2 columns</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 row × %2 columns</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 rows × %2 column</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 row × %2 column</translation>
    </message>
</context>
</TS>
