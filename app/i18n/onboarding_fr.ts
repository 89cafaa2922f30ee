<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Utiliser Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Par exemple</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Vous pouvez modifier ce choix à tout moment dans les paramètres.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Vos autres applications restent inchangées</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix ne modifie que les types de fichiers recommandés.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Ouvrir les fichiers avec Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Comment un fichier devient un aperçu et un export.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Analyse</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Chaîne d’aperçu</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Ouvrir Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>HERBIER · N° 12</translation>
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
        <translation>Croissance en avance sur le plan</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1 284 commandes ce trimestre</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>T3 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Les ventes du T3 s’envolent</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Ventes du T3</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Croissance</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Chiffre d’affaires</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Vérification que Brevix peut lire la liste des fichiers de Thunar…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix est autorisé à voir la barre d’espace ; activez l’aperçu.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Appuyez sur Espace sur un fichier dans Thunar pour l’afficher en aperçu.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Sélectionnez un fichier dans Thunar et appuyez sur Espace. Essayez ici : Espace, Haut et Bas fonctionnent.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Utiliser la vue en liste</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar affiche au mieux l’aperçu par la barre d’espace en vue liste, avec le chemin complet dans le titre.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Aperçu avec la barre d’espace</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Bienvenue dans Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Regardez dans n’importe quel fichier avec la barre d’espace, directement depuis Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Détourer</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mosaïque</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Réorganiser</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>L’aperçu par la barre d’espace est activé</translation>
    </message>
</context>
</TS>
