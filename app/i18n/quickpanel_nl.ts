<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Moet worden ingesteld</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>%1 instellen</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Open %1 in de instellingen van je bureaublad en zet ondersteunende technologieën aan.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Open mappen in de lijstweergave van Thunar, met het volledige pad in de titel.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Een X11-sessie (Wayland wordt niet ondersteund)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>De toegankelijkheidsbus staat aan</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Aanzetten</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar opent mappen in de lijstweergave, met het volledige pad in de titel</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Thunar instellen</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>De instellingen van Thunar konden niet worden gewijzigd (is xfconf-query geïnstalleerd?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>De lijstweergave blijft ingesteld, maar het volledige pad kon niet worden ingesteld.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Instellingen opnieuw openen</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Helemaal klaar</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>De spatiebalk toont nu voorbeelden van bestanden in Thunar.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Toegang tot de map toestaan</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix is de toestemming geweigerd om deze map te lezen.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Open de rechten van de map in het bestandsbeheer.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Geef je gebruiker leestoegang tot ‘%1’.</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Geef je gebruiker leestoegang tot de map.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Toegang verleend</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix kan het bestand nu lezen.</translation>
    </message>
</context>
</TS>
