<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>Aggiornamento annullato.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Impossibile scaricare l'aggiornamento.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>Impossibile estrarre l'aggiornamento scaricato, che non è stato installato.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>Impossibile leggere le informazioni sull'aggiornamento.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>Impossibile installare l'aggiornamento. Brevix è rimasto com'era.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix non può aggiornarsi nella cartella in cui è installato.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Gli aggiornamenti software non sono configurati per questa copia di Brevix.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>L'aggiornamento è stato installato, ma Brevix non è riuscito a riavviarsi. Chiudere e riaprire Brevix.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>L'aggiornamento scaricato non è firmato dagli sviluppatori di Brevix e non è stato installato.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>L'aggiornamento scaricato non è una copia completa di Brevix e non è stato installato.</translation>
    </message>
</context>
</TS>
