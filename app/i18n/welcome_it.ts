<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Rivedi il codice</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Scontorna immagini</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Visualizza Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Taglia contenuti multimediali</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>Modifica PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Riorganizza tabelle</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Attiva l'anteprima con la barra spaziatrice</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Rilasciare per vederne qui l'anteprima</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Trascinare un file per aprirlo</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Passa al file successivo o precedente</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Trascinare qui un file o sceglierne uno</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Rilascia</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Modifica il file sul posto</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Anteprima del file selezionato in Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Apri il gestore di file</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Applicazione predefinita</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Apri i file con Brevix come predefinito</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Configura</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Premere Spazio in Thunar per l'anteprima</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Avvio rapido</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Selezionare un file in Thunar e premere la barra spaziatrice.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Rimuovi dai recenti</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>FILE RECENTI</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Apre %1 tipi di file</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Attivare l'anteprima con la barra spaziatrice per guardare dentro i file da Thunar.</translation>
    </message>
</context>
</TS>
