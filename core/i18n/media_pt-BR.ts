<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>O arquivo não é um arquivo de mídia que possa ser reproduzido.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>Não foi possível exportar o clipe.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>Não foi possível decodificar a mídia.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>O momento solicitado não é uma posição válida na mídia.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>Nenhum decodificador está disponível para esta mídia.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>Não é possível carregar as bibliotecas de mídia.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>Não foi possível ler a mídia.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>Não foi possível ler o arquivo como fonte.</translation>
    </message>
</context>
</TS>
