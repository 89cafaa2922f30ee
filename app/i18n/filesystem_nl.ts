<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Gecomprimeerd</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Compressie</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Uitgepakt</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Uitpakken</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Uitgepakt</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Van dit item kan geen voorbeeld worden getoond.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Item uitpakken…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Gedeeltelijk</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 wijzigingen</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Schoon</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 wijziging</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 item, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 items, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Meer dan %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>De map bevat meer items dan er zijn geteld, of sommige konden niet worden gelezen.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>README openen</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Openen in terminal</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Er is geen terminaltoepassing geïnstalleerd.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archieven</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Lettertype geïnstalleerd</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Dit lettertype is een tijdelijke kopie uit een archief. Pak het eerst uit en installeer het daarna.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Het lettertype kon niet worden geïnstalleerd.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Er is al een lettertype met deze naam geïnstalleerd in je lettertypemap.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Er is geen lettertypeviewer ingesteld voor dit soort bestand.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>De lettertypeviewer kon niet worden gestart.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Alleen-lezen</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Niet aangekoppeld</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Minimaal systeem</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Architectuur</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Autoriteiten</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Notarisatie</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Beoordelen…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Mogelijkheden</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Geen mogelijkheden opgegeven</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Rechten</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Ingesloten bundels</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Frameworks</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Plug-ins</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Diensten</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Inlogonderdelen</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Schijfkopie</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Grootte van inhoud</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Versleuteld</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Controlesom</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Partities</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Hash kopiëren</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Pakketten</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Identificatie</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Geïnstalleerde grootte</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Inhoud</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 item</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 items</translation>
    </message>
</context>
</TS>
