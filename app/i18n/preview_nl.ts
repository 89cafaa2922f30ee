<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix kan dit soort bestand niet tonen. Je kunt het openen in het bestandsbeheer.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Open een bestand of sleep er een hierheen om een voorbeeld te zien.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Bestand openen…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix kan ‘%1’ niet lezen</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix kan deze map niet lezen</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>De rechten van deze locatie staan Brevix niet toe het bestand te lezen. Wijzig ze in het bestandsbeheer, dan opent het voorbeeld vanzelf.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Map tonen</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Dit bestand is gewijzigd door een andere toepassing.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Dit bestand is verwijderd of verplaatst door een andere toepassing.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Herladen</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Mijn versie behouden</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Tijdelijke kopie uit een archief</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 rijen × %2 kolommen</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 rij × %2 kolommen</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 rijen × %2 kolom</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 rij × %2 kolom</translation>
    </message>
</context>
</TS>
