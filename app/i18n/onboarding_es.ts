<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Usar Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Por ejemplo</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Puede cambiarlo en cualquier momento en la configuración.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Sus otras aplicaciones se quedan como están</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix solo cambia los tipos de archivo recomendados.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Abrir archivos con Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Cómo un archivo se convierte en una vista previa y una exportación.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Analizar</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Proceso de vista previa</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Abrir Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>HERBARIO · N.º 12</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>Crecimiento por encima del plan</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1284 pedidos este trimestre</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>T3 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Las ventas del T3 se disparan</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Ventas del T3</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Crecimiento</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Comprobando que Brevix puede leer la lista de archivos de Thunar…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix tiene permiso para ver la barra espaciadora; active la vista previa.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Pulse Espacio sobre un archivo en Thunar para previsualizarlo.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Seleccione un archivo en Thunar y pulse Espacio. Pruébelo aquí: Espacio, Arriba y Abajo funcionan.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Usar vista de lista</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar muestra mejor la vista previa con la barra espaciadora en su vista de lista, con la ruta completa en el título.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Vista previa con la barra espaciadora</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Bienvenido a Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Mire dentro de cualquier archivo con la barra espaciadora, directamente desde Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Recortar</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Reordenar</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>La vista previa con la barra espaciadora está activada</translation>
    </message>
</context>
</TS>
