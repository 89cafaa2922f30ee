<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>Anulowano aktualizację.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Nie można pobrać aktualizacji.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>Nie można rozpakować pobranej aktualizacji i nie została ona zainstalowana.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>Nie można odczytać informacji o aktualizacji.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>Nie można zainstalować aktualizacji. Brevix pozostał bez zmian.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix nie może się zaktualizować w katalogu, w którym jest zainstalowany.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>Nie można połączyć się z serwerem aktualizacji.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Aktualizacje oprogramowania nie są skonfigurowane dla tej kopii Brevix.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>Zainstalowano aktualizację, ale nie można ponownie uruchomić Brevix. Zakończ go i otwórz ponownie.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>Pobrana aktualizacja nie jest podpisana przez twórców Brevix i nie została zainstalowana.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>Pobrana aktualizacja nie jest pełną kopią Brevix i nie została zainstalowana.</translation>
    </message>
</context>
</TS>
