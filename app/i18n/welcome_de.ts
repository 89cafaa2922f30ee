<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Code prüfen</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Bilder freistellen</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Markdown darstellen</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Medien kürzen</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>PDFs bearbeiten</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Tabellen umstellen</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Rückmeldung senden</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Leertasten-Vorschau einschalten</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Loslassen, um die Vorschau hier anzuzeigen</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Datei zum Öffnen hier ablegen</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Zur nächsten oder vorherigen Datei wechseln</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Legen Sie eine Datei hier ab oder wählen Sie eine aus</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Die Datei direkt bearbeiten</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Ausgewählte Datei in Thunar in der Vorschau anzeigen</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Dateiverwaltung öffnen</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Standardanwendung</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Dateien standardmäßig mit Brevix öffnen</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>In Thunar die Leertaste für die Vorschau drücken</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Schnellstart</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Wählen Sie in Thunar eine Datei aus und drücken Sie die Leertaste.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Aus zuletzt verwendeten entfernen</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>ZULETZT VERWENDETE DATEIEN</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Öffnet %1 Dateiarten</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Schalten Sie die Leertasten-Vorschau ein, um aus Thunar in Dateien zu schauen.</translation>
    </message>
</context>
</TS>
