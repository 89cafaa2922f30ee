<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Übernommen</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Brevix verwenden</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Zum Beispiel</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Sie können dies jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Ihre anderen Anwendungen bleiben unverändert</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix ändert nur die empfohlenen Dateitypen.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Dateien mit Brevix öffnen</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Wie aus einer Datei eine Vorschau und ein Export wird.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Einlesen</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Vorschau-Ablauf</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Thunar öffnen</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>HERBARIUM · NR. 12</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>Wachstum über Plan</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1.284 Bestellungen in diesem Quartal</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>Q3 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Umsatz im Q3 steigt stark</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Umsatz Q3</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Osten</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Wachstum</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Norden</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Süden</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Westen</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Es wird geprüft, ob Brevix die Dateiliste von Thunar lesen kann …</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix darf die Leertaste erkennen; schalten Sie die Vorschau ein.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Drücken Sie in Thunar auf einer Datei die Leertaste, um sie in der Vorschau anzuzeigen.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Wählen Sie in Thunar eine Datei aus und drücken Sie die Leertaste. Probieren Sie es hier: Leertaste, Auf und Ab funktionieren.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Listenansicht verwenden</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar zeigt die Leertasten-Vorschau am besten in der Listenansicht mit vollständigem Pfad im Titel.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Vorschau mit der Leertaste</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Willkommen bei Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Schauen Sie mit der Leertaste in jede Datei, direkt aus Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Freistellen</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Neu ordnen</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Leertasten-Vorschau ist eingeschaltet</translation>
    </message>
</context>
</TS>
