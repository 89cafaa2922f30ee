<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>De update is geannuleerd.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>De update kon niet worden gedownload.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>De gedownloade update kon niet worden uitgepakt en is niet geïnstalleerd.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>De update-informatie kon niet worden gelezen.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>De update kon niet worden geïnstalleerd. Brevix is ongewijzigd gelaten.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix kan zichzelf niet bijwerken in de map waarin het is geïnstalleerd.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>De updateserver kon niet worden bereikt.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Er is geen update beschikbaar.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Software-updates zijn niet ingesteld voor deze kopie van Brevix.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>De update is geïnstalleerd, maar Brevix kon niet herstarten. Sluit Brevix af en open het opnieuw.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>De gedownloade update is niet ondertekend door de ontwikkelaars van Brevix en is niet geïnstalleerd.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>De gedownloade update is geen volledige kopie van Brevix en is niet geïnstalleerd.</translation>
    </message>
</context>
</TS>
