<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Questo collegamento porta fuori dalla cartella della pagina e non è stato aperto.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>Impossibile aprire il collegamento.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Aprire questo indirizzo web?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>La pagina ha cambiato la destinazione di questo collegamento. Verrà aperto nel browser.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>Impossibile mostrare la pagina.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>La pagina ha smesso di funzionare. Ricaricarla per mostrarla di nuovo.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>La pagina non risponde.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>Impossibile ripristinare la posizione di scorrimento della pagina.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>Impossibile impostare le regole di sicurezza della pagina, quindi non è stata mostrata.</translation>
    </message>
</context>
</TS>
