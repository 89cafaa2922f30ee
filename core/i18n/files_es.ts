<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size.one_byte">
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message id="file.error.no_such_file">
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message id="file.error.read_no_permission">
        <source>You don't have permission to read the file.</source>
        <translation>No tiene permiso para leer el archivo.</translation>
    </message>
    <message id="file.error.read_too_large">
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message id="file.error.read_corrupt">
        <source>The file could not be read because it is damaged or in an unknown format.</source>
        <translation>No se pudo leer el archivo porque está dañado o en un formato desconocido.</translation>
    </message>
    <message id="file.error.read_unsupported">
        <source>The file is not of a kind that can be read here.</source>
        <translation>El archivo no es de un tipo que se pueda leer aquí.</translation>
    </message>
    <message id="file.error.write_unsupported">
        <source>The document cannot be saved in this file format.</source>
        <translation>El documento no se puede guardar en este formato de archivo.</translation>
    </message>
    <message id="file.error.write_unknown">
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message id="file.error.write_no_permission">
        <source>You don't have permission to write the file.</source>
        <translation>No tiene permiso para escribir el archivo.</translation>
    </message>
    <message id="file.error.write_inapplicable_encoding">
        <source>The text cannot be saved in the chosen encoding.</source>
        <translation>El texto no se puede guardar con la codificación elegida.</translation>
    </message>
    <message id="file.error.property_list_corrupt">
        <source>The data could not be read because it is not in the correct format.</source>
        <translation>No se pudieron leer los datos porque no tienen el formato correcto.</translation>
    </message>
    <message id="file.error.read_unknown">
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message id="file.error.read_no_such_file">
        <source>The file could not be opened because it does not exist.</source>
        <translation>No se pudo abrir el archivo porque no existe.</translation>
    </message>
</context>
</TS>
