<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>Die Prüfung hat zu lange gedauert und wurde abgebrochen.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>Das Prüfwerkzeug hat einen Fehler gemeldet.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Diese Aktion ist in der Quick-Look-Vorschau nicht verfügbar.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Das Archiv konnte nicht gelesen werden. Es ist möglicherweise beschädigt oder liegt in einem nicht unterstützten Format vor.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>Das Archiv enthält ein Element, dessen Name kein sicherer relativer Pfad ist.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>Das Archiv führt denselben Elementpfad mehrfach auf.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>Das Archiv enthält Verknüpfungen oder Spezialdateien, die nicht entpackt oder geöffnet werden.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Dieses Archiv verwendet ein Format oder eine Komprimierungsmethode, die hier nicht gelesen werden kann.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>Der für dieses Archiv benötigte zstd-Dekomprimierer ist nicht verfügbar.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Dieses Element ist zu groß für die Vorschau, oder seine Größe ist unbekannt.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Im Zielordner existiert bereits ein Element mit demselben Namen.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Der Ordner konnte nicht gelesen werden.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>Der Versionskontrollstatus konnte nicht gelesen werden.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Name nicht zulässig</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Verknüpfung</translation>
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
        <translation>Die Property-List konnte nicht gelesen werden.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Die Datei ist kein ISO-9660-Abbild.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Die Metadaten des Pakets sind kein wohlgeformtes XML.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>Das Paket enthält keine PackageInfo- oder Distribution-Datei.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper und Beglaubigung können unter Linux nicht geprüft werden: Apples Prüfwerkzeug und Ticketdienst gibt es hier nicht.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App-Sandbox</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Gehärtete Laufzeit</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Ausgehende Netzwerkverbindungen</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Eingehende Netzwerkverbindungen</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Dateizugriff</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Schlüsselbund-Freigabe</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Fotomediathek</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>App-Gruppen</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Ein Teil des Codes trägt keine Signatur.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Eine Seite des Codes stimmt nicht mit ihrer Signatur überein.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Ein signierter Teil der Anwendung stimmt nicht mit seiner Signatur überein.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Eine versiegelte Ressource wurde geändert.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Eine versiegelte Ressource fehlt.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Nach dem Versiegeln der Ressourcen wurde eine Datei hinzugefügt.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>Die Signatur lässt sich mit ihren Zertifikaten nicht bestätigen.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>Die Codesignatur ist beschädigt.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Akzeptiert</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Nicht bestätigt</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Beglaubigt</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Nicht beglaubigt</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Signiert</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Ad-hoc signiert</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Nicht signiert</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Ungültige Signatur</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple Silicon</translation>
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
