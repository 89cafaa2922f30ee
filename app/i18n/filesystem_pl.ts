<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Skompresowany</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Kompresja</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Skopiuj ścieżkę</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Rozpakowany</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Rozpakuj</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Rozpakowano</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Nie można wyświetlić podglądu tego elementu.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Rozpakuj element…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Częściowo</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>Zmiany: %1</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Bez zmian</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 zmiana</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 element, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>Elementy: %1, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Ponad %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>Katalog zawiera więcej wpisów, niż policzono, lub części nie można było odczytać.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Katalog nadrzędny</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Otwórz README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Otwórz w terminalu</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Nie zainstalowano żadnego terminala.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Archiwa</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Rozwiń</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Zainstalowano czcionkę</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Ta czcionka jest tymczasową kopią z archiwum. Najpierw ją rozpakuj, a potem zainstaluj.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Nie można zainstalować czcionki.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Czcionka o tej nazwie jest już zainstalowana w katalogu czcionek.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Nie skonfigurowano przeglądarki czcionek dla tego typu plików.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>Nie można uruchomić przeglądarki czcionek.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Niezamontowany</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Niezainstalowany</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Kompilacja</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Minimalny system</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Zespół</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Urzędy certyfikacji</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Notaryzacja</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Ocenianie…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Możliwości</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Nie zadeklarowano możliwości</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Uprawnienia</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Osadzone pakiety</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Frameworki</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Wtyczki</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Elementy logowania</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Obraz dysku</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Rozmiar zawartości</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Zaszyfrowany</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Partycje</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Skopiuj skrót</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Pakiety</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Identyfikator</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Rozmiar po instalacji</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Zawartość</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 wpis</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>Wpisy: %1</translation>
    </message>
</context>
</TS>
