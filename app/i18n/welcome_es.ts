<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Revisar código</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Recortar imágenes</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Mostrar Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Recortar multimedia</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>Editar PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Reorganizar tablas</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Activar la vista previa con la barra espaciadora</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Suelte para previsualizarlo aquí</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Suelte un archivo para abrirlo</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Pasar al archivo siguiente o anterior</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Suelte un archivo aquí o elija uno</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Editar el archivo directamente</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Previsualizar el archivo seleccionado en Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Abrir el gestor de archivos</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Aplicación predeterminada</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Abrir archivos con Brevix de forma predeterminada</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Pulse Espacio en Thunar para previsualizar</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Seleccione un archivo en Thunar y pulse la barra espaciadora.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Quitar de recientes</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>ARCHIVOS RECIENTES</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Abre %1 tipos de archivo</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Active la vista previa con la barra espaciadora para mirar dentro de los archivos desde Thunar.</translation>
    </message>
</context>
</TS>
