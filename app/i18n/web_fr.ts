<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>Ordinateur</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Ce lien mène hors du dossier de la page et n’a pas été ouvert.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>Le lien n’a pas pu être ouvert.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Ouvrir cette adresse web ?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>La page a modifié la destination de ce lien. Il s’ouvrira dans votre navigateur.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>La page n’a pas pu être affichée.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>La page a cessé de fonctionner. Rechargez-la pour l’afficher à nouveau.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>La page ne répond pas.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>La position de défilement de la page n’a pas pu être restaurée.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>Les règles de sécurité de la page n’ont pas pu être mises en place ; elle n’a donc pas été affichée.</translation>
    </message>
</context>
</TS>
