<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Code bekijken</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Afbeeldingen uitknippen</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Markdown weergeven</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Media inkorten</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>PDF's bewerken</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Tabellen herschikken</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Feedback sturen</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Spatiebalkvoorbeeld aanzetten</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Loslaten om hier een voorbeeld te zien</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Sleep een bestand hierheen om het te openen</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Naar het volgende of vorige bestand gaan</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Sleep hier een bestand heen of kies er een</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Slepen</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Het bestand ter plaatse bewerken</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Voorbeeld van het geselecteerde bestand in Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Bestandsbeheer openen</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Standaardtoepassing</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Bestanden standaard openen met Brevix</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Instellen</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Druk op spatie in Thunar voor een voorbeeld</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Snel aan de slag</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Selecteer een bestand in Thunar en druk op de spatiebalk.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Verwijderen uit recent</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>RECENTE BESTANDEN</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Opent %1 bestandssoorten</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Aanzetten</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Zet het spatiebalkvoorbeeld aan om vanuit Thunar in bestanden te kijken.</translation>
    </message>
</context>
</TS>
