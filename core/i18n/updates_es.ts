<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>Se canceló la actualización.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>No se pudo descargar la actualización.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>No se pudo desempaquetar la actualización descargada y no se instaló.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de actualización.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>No se pudo instalar la actualización. Brevix se quedó como estaba.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix no puede actualizarse en la carpeta en la que está instalado.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>No se pudo conectar con el servidor de actualizaciones.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Las actualizaciones de software no están configuradas para esta copia de Brevix.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>La actualización se instaló, pero Brevix no pudo reiniciarse. Salga de Brevix y ábralo de nuevo.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>La actualización descargada no está firmada por los desarrolladores de Brevix y no se instaló.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>La actualización descargada no es una copia completa de Brevix y no se instaló.</translation>
    </message>
</context>
</TS>
