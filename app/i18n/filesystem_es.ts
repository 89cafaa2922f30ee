<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Comprimido</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Descomprimido</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Extraído</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>No se puede previsualizar este elemento.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Extraer elemento…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 cambios</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Sin cambios</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 cambio</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 elemento, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 elementos, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Más de %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>La carpeta contiene más entradas de las contadas, o algunas no se pudieron leer.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Abrir README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Abrir en la terminal</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>No hay ninguna aplicación de terminal instalada.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archivadores</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Tipografía instalada</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Esta tipografía es una copia temporal de un archivador. Extráigala primero y después instálela.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>No se pudo instalar la tipografía.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Ya hay una tipografía con este nombre instalada en su carpeta de tipografías.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>No hay ningún visor de tipografías configurado para este tipo de archivo.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>No se pudo iniciar el visor de tipografías.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>No montado</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>No instalado</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Compilación</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Sistema mínimo</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Autoridades</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Notarización</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Evaluando…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Capacidades</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>No se declaran capacidades</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Derechos</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Paquetes incrustados</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Frameworks</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Complementos</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Elementos de inicio</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Imagen de disco</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Tamaño del contenido</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Cifrado</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Suma de comprobación</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Particiones</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Copiar resumen</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Paquetes</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Tamaño instalado</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Contenido</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
</context>
</TS>
