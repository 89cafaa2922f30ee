<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>Sprawdzanie trwało za długo i zostało zatrzymane.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>Narzędzie sprawdzające zgłosiło błąd.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>To działanie nie jest dostępne w podglądzie Quick Look.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Nie można odczytać archiwum. Może być uszkodzone lub mieć nieobsługiwany format.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>Archiwum zawiera element, którego nazwa nie jest bezpieczną ścieżką względną.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>Archiwum wymienia tę samą ścieżkę elementu więcej niż raz.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>Archiwum zawiera dowiązania lub pliki specjalne, które nie są rozpakowywane ani otwierane.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>To archiwum używa formatu lub metody kompresji, których nie można tutaj odczytać.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>Dekompresor zstd potrzebny dla tego archiwum jest niedostępny.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Ten element jest za duży na podgląd lub jego rozmiar jest nieznany.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Element o tej nazwie już istnieje w katalogu docelowym.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Nie można odczytać katalogu.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>Nie można odczytać stanu systemu kontroli wersji.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Niedozwolona nazwa</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Dowiązanie</translation>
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
        <translation>Nie można odczytać listy właściwości.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Plik nie jest obrazem ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Metadane pakietu nie są poprawnym składniowo XML.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>Pakiet nie zawiera pliku PackageInfo ani Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeepera i notaryzacji nie można ocenić w systemie Linux: nie ma tu narzędzia oceny ani usługi biletów firmy Apple.</translation>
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
        <translation>Wychodzące połączenia sieciowe</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Przychodzące połączenia sieciowe</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Dostęp do plików</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Udostępnianie pęku kluczy</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Biblioteka zdjęć</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Grupy aplikacji</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Część kodu nie ma podpisu.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Strona kodu nie zgadza się z podpisem.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Podpisana część aplikacji nie zgadza się z podpisem.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Zmieniono zapieczętowany zasób.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Brakuje zapieczętowanego zasobu.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Dodano plik po zapieczętowaniu zasobów.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>Podpisu nie można zweryfikować jego certyfikatami.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>Podpis kodu jest uszkodzony.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Zaakceptowany</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Odrzucony</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Niepotwierdzony</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Notaryzowany</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Bez notaryzacji</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Podpisany</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Podpisany ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Niepodpisany</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Nieprawidłowy podpis</translation>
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
        <translation>Uniwersalny</translation>
    </message>
</context>
</TS>
