<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>Il file non è un file multimediale riproducibile.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>Impossibile esportare la clip.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>Impossibile decodificare il contenuto multimediale.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>Il tempo richiesto non è una posizione valida nel contenuto.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>Nessun decodificatore disponibile per questo contenuto.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>Impossibile caricare le librerie multimediali.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>Impossibile leggere il contenuto multimediale.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>Impossibile leggere il file come carattere.</translation>
    </message>
</context>
</TS>
