<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>La inspección tardó demasiado y se detuvo.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>La herramienta de inspección informó de un error.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Esta acción no está disponible en la vista previa de Quick Look.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>No se pudo leer el archivador. Puede que esté dañado o en un formato no compatible.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>El archivador contiene un miembro cuyo nombre no es una ruta relativa segura.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>El archivador incluye la misma ruta de miembro más de una vez.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>El archivador contiene enlaces o archivos especiales, que no se extraen ni se abren.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Este archivador usa un formato o un método de compresión que no se puede leer aquí.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>El descompresor zstd necesario para este archivador no está disponible.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Este miembro es demasiado grande para previsualizarlo, o su tamaño es desconocido.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Ya existe un elemento con el mismo nombre en la carpeta de destino.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>No se pudo leer la carpeta.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>No se pudo leer el estado del control de versiones.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Nombre no permitido</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>No se pudo leer la lista de propiedades.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>El archivo no es una imagen ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Los metadatos del paquete no son XML bien formado.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>El paquete no contiene ningún archivo PackageInfo ni Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper y la notarización no se pueden evaluar en Linux: la herramienta de evaluación y el servicio de tickets de Apple no existen aquí.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>Sandbox de la app</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Entorno de ejecución reforzado</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Conexiones de red salientes</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Conexiones de red entrantes</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Acceso a archivos</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Compartir llavero</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Fototeca</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Grupos de apps</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Una parte del código no lleva firma.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Una página del código no coincide con su firma.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Una parte firmada de la aplicación no coincide con su firma.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Se modificó un recurso sellado.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Falta un recurso sellado.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Se añadió un archivo después de sellar los recursos.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>La firma no se verifica con sus certificados.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>La firma del código está dañada.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Aceptado</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Rechazado</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Sin confirmar</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Notarizado</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Sin notarizar</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Firmado</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Firmado ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Sin firmar</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Firma no válida</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple silicon</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
</context>
</TS>
