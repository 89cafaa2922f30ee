<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Este enlace lleva fuera de la carpeta de la página y no se abrió.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>No se pudo abrir el enlace.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>¿Abrir esta dirección web?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>La página cambió el destino de este enlace. Se abrirá en su navegador.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>No se pudo mostrar la página.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>La página dejó de funcionar. Recárguela para mostrarla de nuevo.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>La página no responde.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>No se pudo restaurar la posición de desplazamiento de la página.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>No se pudieron establecer las reglas de seguridad de la página, así que no se mostró.</translation>
    </message>
</context>
</TS>
