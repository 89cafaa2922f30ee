<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Abrir en Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Abriendo %1 en Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Se muestran los primeros registros. Abra el archivo en Brevix para verlo completo.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Se muestran las primeras %1 filas y %2 columnas. Abra el archivo en Brevix para verlo completo.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Se muestra el principio del registro. Abra el archivo en Brevix para verlo completo.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Se muestra el principio del archivo. Abra el archivo en Brevix para verlo completo.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>No se pudo copiar el texto.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tabla vacía</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Vista previa de solo lectura</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Tamaño descomprimido</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Tamaño comprimido</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Diapositiva anterior</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Diapositiva siguiente</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Copiar como texto enriquecido</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Exportar como PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Exportar como PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Exportar como HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Exportar como documento de Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Apariencia de lectura</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Editar en Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Abriendo el editor en Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Elija dónde guardar en Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Abriendo el enlace en el navegador</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Se muestra una representación básica. Abra el archivo en Brevix para la vista completa.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>No se pudo previsualizar el archivo</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Abra el archivo en Brevix para esto.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Este archivo es demasiado grande para Quick Look. Ábralo en Brevix para verlo completo.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
</context>
</TS>
