<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Entpackt</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Entpacken</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Entpackt</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Dieses Element kann nicht in der Vorschau angezeigt werden.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Element entpacken …</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Unvollständig</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Unverändert</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 Element, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 Elemente, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Mehr als %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>Der Ordner enthält mehr Einträge als gezählt wurden, oder einige konnten nicht gelesen werden.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>README öffnen</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Im Terminal öffnen</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Es ist keine Terminal-Anwendung installiert.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Schrift installiert</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Diese Schrift ist eine temporäre Kopie aus einem Archiv. Entpacken Sie sie zuerst und installieren Sie sie dann.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Die Schrift konnte nicht installiert werden.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Eine Schrift mit diesem Namen ist bereits in Ihrem Schriftenordner installiert.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Für diese Dateiart ist kein Schriftbetrachter eingerichtet.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>Der Schriftbetrachter konnte nicht gestartet werden.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Mindestsystem</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Zertifizierungsstellen</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Beglaubigung</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Keine Fähigkeiten angegeben</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Eingebettete Bundles</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>Dienste</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Anmeldeobjekte</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Disk-Image</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Inhaltsgröße</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Partitionen</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Prüfsumme kopieren</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Pakete</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Kennung</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Installierte Größe</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Nutzdaten</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
</context>
</TS>
