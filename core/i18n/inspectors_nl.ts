<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>De inspectie duurde te lang en is gestopt.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>Het inspectiehulpmiddel meldde een fout.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Deze actie is niet beschikbaar in het Quick Look-voorbeeld.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Het archief kon niet worden gelezen. Het is mogelijk beschadigd of heeft een niet-ondersteund formaat.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>Het archief bevat een onderdeel waarvan de naam geen veilig relatief pad is.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>Het archief vermeldt hetzelfde onderdeelpad meer dan eens.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>Het archief bevat koppelingen of speciale bestanden, die niet worden uitgepakt of geopend.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Dit archief gebruikt een formaat of compressiemethode die hier niet kan worden gelezen.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>De zstd-decompressor die dit archief nodig heeft, is niet beschikbaar.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Dit onderdeel is te groot voor een voorbeeld, of de grootte is onbekend.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Er bestaat al een item met dezelfde naam in de doelmap.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>De map kon niet worden gelezen.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>De versiebeheerstatus kon niet worden gelezen.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Naam niet toegestaan</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Koppeling</translation>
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
        <translation>De eigenschappenlijst kon niet worden gelezen.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Het bestand is geen ISO 9660-image.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>De metagegevens van het pakket zijn geen goed gevormde XML.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>Het pakket bevat geen PackageInfo- of Distribution-bestand.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper en notarisatie kunnen op Linux niet worden beoordeeld: het beoordelingshulpmiddel en de ticketdienst van Apple bestaan hier niet.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App Sandbox</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Hardened Runtime</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Uitgaande netwerkverbindingen</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Inkomende netwerkverbindingen</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Bestandstoegang</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Sleutelhanger delen</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Agenda's</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Fotobibliotheek</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>App-groepen</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Een deel van de code heeft geen handtekening.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Een pagina van de code komt niet overeen met de handtekening.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Een ondertekend deel van de toepassing komt niet overeen met de handtekening.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Een verzegelde bron is gewijzigd.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Een verzegelde bron ontbreekt.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Er is een bestand toegevoegd nadat de bronnen waren verzegeld.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>De handtekening kan niet worden geverifieerd met de certificaten.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>De codehandtekening is beschadigd.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Geaccepteerd</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Geweigerd</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Onbevestigd</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Genotariseerd</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Niet genotariseerd</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Ondertekend</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Ad hoc ondertekend</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Niet ondertekend</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Ongeldige handtekening</translation>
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
        <translation>Universeel</translation>
    </message>
</context>
</TS>
