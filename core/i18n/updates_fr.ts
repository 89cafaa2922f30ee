<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>La mise à jour a été annulée.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>La mise à jour n’a pas pu être téléchargée.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>La mise à jour téléchargée n’a pas pu être décompressée et n’a pas été installée.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n’ont pas pu être lues.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>La mise à jour n’a pas pu être installée. Brevix est resté tel quel.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix ne peut pas se mettre à jour dans le dossier où il est installé.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>Le serveur de mise à jour est injoignable.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Les mises à jour logicielles ne sont pas configurées pour cette copie de Brevix.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>La mise à jour a été installée, mais Brevix n’a pas pu redémarrer. Quittez Brevix et rouvrez-le.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>La mise à jour téléchargée n’est pas signée par les développeurs de Brevix et n’a pas été installée.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>La mise à jour téléchargée n’est pas une copie complète de Brevix et n’a pas été installée.</translation>
    </message>
</context>
</TS>
