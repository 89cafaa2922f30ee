<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix no puede mostrar este tipo de archivo. Puede abrirlo en el gestor de archivos.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Abra un archivo o suéltelo aquí para previsualizarlo.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix no puede leer «%1»</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix no puede leer esta carpeta</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>Los permisos de esta ubicación no permiten que Brevix lea el archivo. Cámbielos en el gestor de archivos y la vista previa se abrirá sola.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Mostrar carpeta</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Otra aplicación ha modificado este archivo.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Otra aplicación ha eliminado o movido este archivo.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Mantener mi versión</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Algo salió mal</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Copia temporal de un archivador</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 filas × %2 columnas</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 fila × %2 columnas</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 filas × %2 columna</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 fila × %2 columna</translation>
    </message>
</context>
</TS>
