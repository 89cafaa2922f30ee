<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size.one_byte">
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message id="file.error.no_such_file">
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message id="file.error.read_no_permission">
        <source>You don't have permission to read the file.</source>
        <translation>Sie haben keine Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message id="file.error.read_too_large">
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message id="file.error.read_corrupt">
        <source>The file could not be read because it is damaged or in an unknown format.</source>
        <translation>Die Datei konnte nicht gelesen werden, da sie beschädigt ist oder in einem unbekannten Format vorliegt.</translation>
    </message>
    <message id="file.error.read_unsupported">
        <source>The file is not of a kind that can be read here.</source>
        <translation>Die Datei ist von einer Art, die hier nicht gelesen werden kann.</translation>
    </message>
    <message id="file.error.write_unsupported">
        <source>The document cannot be saved in this file format.</source>
        <translation>Das Dokument kann nicht in diesem Dateiformat gespeichert werden.</translation>
    </message>
    <message id="file.error.write_unknown">
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message id="file.error.write_no_permission">
        <source>You don't have permission to write the file.</source>
        <translation>Sie haben keine Berechtigung, die Datei zu schreiben.</translation>
    </message>
    <message id="file.error.write_inapplicable_encoding">
        <source>The text cannot be saved in the chosen encoding.</source>
        <translation>Der Text kann nicht in der gewählten Kodierung gespeichert werden.</translation>
    </message>
    <message id="file.error.property_list_corrupt">
        <source>The data could not be read because it is not in the correct format.</source>
        <translation>Die Daten konnten nicht gelesen werden, da sie nicht im richtigen Format vorliegen.</translation>
    </message>
    <message id="file.error.read_unknown">
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="file.error.read_no_such_file">
        <source>The file could not be opened because it does not exist.</source>
        <translation>Die Datei konnte nicht geöffnet werden, da sie nicht existiert.</translation>
    </message>
</context>
</TS>
