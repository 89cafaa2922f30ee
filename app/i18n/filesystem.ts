<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 compressed</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Nothing here</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Compressed</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Expanded</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Extract</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Extracted</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can&apos;t be previewed.</source>
        <translation>This item can&apos;t be previewed.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Extract Item…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Partial</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 changes</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 change</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 item, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 items, %2</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>The folder holds more entries than were counted, or some could not be read.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Enclosing Folder</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Open README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Open in Terminal</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>No terminal application is installed.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
</context>
</TS>
