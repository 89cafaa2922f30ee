<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>L'ispezione ha richiesto troppo tempo ed è stata interrotta.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>Lo strumento di ispezione ha segnalato un errore.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Questa azione non è disponibile nell'anteprima Quick Look.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Impossibile leggere l'archivio. Potrebbe essere danneggiato o in un formato non supportato.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>L'archivio contiene un elemento il cui nome non è un percorso relativo sicuro.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>L'archivio elenca lo stesso percorso di elemento più di una volta.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>L'archivio contiene collegamenti o file speciali, che non vengono estratti né aperti.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Questo archivio usa un formato o un metodo di compressione che non può essere letto qui.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>Il decompressore zstd necessario per questo archivio non è disponibile.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Questo elemento è troppo grande per l'anteprima, oppure la sua dimensione è sconosciuta.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Un elemento con lo stesso nome esiste già nella cartella di destinazione.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Impossibile leggere la cartella.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>Impossibile leggere lo stato del controllo di versione.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Nome non consentito</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Collegamento</translation>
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
        <translation>Impossibile leggere l'elenco di proprietà.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Il file non è un'immagine ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>I metadati del pacchetto non sono XML ben formato.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>Il pacchetto non contiene alcun file PackageInfo o Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper e notarizzazione non possono essere valutati su Linux: lo strumento di valutazione e il servizio ticket di Apple non esistono qui.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>Sandbox app</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Runtime protetto</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Connessioni di rete in uscita</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Connessioni di rete in entrata</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Accesso ai file</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Condivisione portachiavi</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Libreria foto</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Gruppi di app</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Una parte del codice non ha firma.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Una pagina del codice non corrisponde alla sua firma.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Una parte firmata dell'applicazione non corrisponde alla sua firma.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Una risorsa sigillata è stata modificata.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Manca una risorsa sigillata.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>È stato aggiunto un file dopo la sigillatura delle risorse.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>La firma non risulta valida con i suoi certificati.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>La firma del codice è danneggiata.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Accettato</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Rifiutato</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Non confermato</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Notarizzato</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Non notarizzato</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Firmato</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Firmato ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Non firmato</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Firma non valida</translation>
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
        <translation>Universale</translation>
    </message>
</context>
</TS>
