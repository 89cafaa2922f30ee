<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Toegepast</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Brevix gebruiken</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Bijvoorbeeld</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Je kunt dit altijd wijzigen in Instellingen.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Je andere toepassingen blijven zoals ze zijn</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix wijzigt alleen de aanbevolen bestandstypen.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Bestanden openen met Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Hoe een bestand een voorbeeld en een export wordt.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Ontleden</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Voorbeeldpijplijn</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Thunar openen</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Later</translation>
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
        <translation>Groei voor op schema</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1.284 bestellingen dit kwartaal</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>K3 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Verkoop K3 schiet omhoog</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Verkoop K3</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Oost</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Groei</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Noord</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Bestellingen</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Omzet</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Zuid</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>West</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Controleren of Brevix de bestandslijst van Thunar kan lezen…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix mag de spatiebalk zien; zet het voorbeeld aan.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Druk op spatie bij een bestand in Thunar om er een voorbeeld van te zien.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Selecteer een bestand in Thunar en druk op spatie. Probeer het hier: spatie, omhoog en omlaag werken.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Lijstweergave gebruiken</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar toont het spatiebalkvoorbeeld het best in de lijstweergave met het volledige pad in de titel.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Voorbeeld met de spatiebalk</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Welkom bij Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Bekijk elk bestand met de spatiebalk, rechtstreeks vanuit Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Uitknippen</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mozaïek</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Herordenen</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Markeren</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Spatiebalkvoorbeeld staat aan</translation>
    </message>
</context>
</TS>
