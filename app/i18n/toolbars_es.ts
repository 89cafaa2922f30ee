<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Abrir con</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Abrir con %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Extraer todo</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Detener suma de comprobación</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Suma de comprobación</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Código fuente</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Añadir entrada</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Ocultar valores</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Mostrar valores</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>No hay aplicaciones</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Siguiente coincidencia</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Coincidencia anterior</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Abrir en el gestor de tipografías</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Seguir el final del registro</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Apariencia de lectura</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Tono de lectura</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Diapositiva siguiente</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Diapositiva anterior</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Miniaturas de diapositivas</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Copiar texto enriquecido</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Copiar archivo</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Exportar hoja</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Copiar JSON con formato</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Minificar</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Sin formato</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Añadir fila</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Copiar como JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Copiar como Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Eliminar filas</translation>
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
        <translation>Ajustar a la ventana</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Buscando aplicaciones…</translation>
    </message>
</context>
</TS>
