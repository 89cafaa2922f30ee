<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>Die Aktualisierung wurde abgebrochen.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Die Aktualisierung konnte nicht heruntergeladen werden.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>Die heruntergeladene Aktualisierung konnte nicht entpackt werden und wurde nicht installiert.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>Die Aktualisierungsinformationen konnten nicht gelesen werden.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>Die Aktualisierung konnte nicht installiert werden. Brevix blieb unverändert.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix kann sich in dem Ordner, in dem es installiert ist, nicht selbst aktualisieren.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>Der Aktualisierungsserver ist nicht erreichbar.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Keine Aktualisierung verfügbar.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Softwareaktualisierungen sind für diese Kopie von Brevix nicht eingerichtet.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>Die Aktualisierung wurde installiert, aber Brevix konnte nicht neu starten. Beenden Sie Brevix und öffnen Sie es erneut.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>Die heruntergeladene Aktualisierung ist nicht von den Entwicklern von Brevix signiert und wurde nicht installiert.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>Die heruntergeladene Aktualisierung ist keine vollständige Kopie von Brevix und wurde nicht installiert.</translation>
    </message>
</context>
</TS>
