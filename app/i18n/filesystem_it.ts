<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Compresso</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Decompresso</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Estrai</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Estratto</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Impossibile mostrare l'anteprima di questo elemento.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Estrai elemento…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Parziale</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 modifiche</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Nessuna modifica</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 modifica</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 elemento, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 elementi, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Più di %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>La cartella contiene più voci di quelle conteggiate, oppure non è stato possibile leggerne alcune.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Cartella superiore</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Apri README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Apri nel terminale</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Nessuna applicazione terminale installata.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archivi</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Carattere installato</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Questo carattere è una copia temporanea da un archivio. Estrarlo prima, poi installarlo.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Impossibile installare il carattere.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Un carattere con questo nome è già installato nella cartella dei caratteri.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Nessun visualizzatore di caratteri configurato per questo tipo di file.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>Impossibile avviare il visualizzatore di caratteri.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Sola lettura</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Non montato</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Non installato</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Sistema minimo</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Architettura</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Autorità</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Notarizzazione</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Valutazione…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Nessuna funzionalità dichiarata</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Bundle incorporati</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Framework</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Plugin</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Elementi di accesso</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Immagine disco</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Dimensione contenuto</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Cifrato</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Partizioni</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Copia digest</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Pacchetti</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Identificatore</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Dimensione installata</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Contenuto</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 voce</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 voci</translation>
    </message>
</context>
</TS>
