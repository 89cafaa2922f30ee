<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Celular</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Este link leva para fora da pasta da página e não foi aberto.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>Não foi possível abrir o link.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Abrir este endereço da web?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>A página mudou o destino deste link. Ele será aberto no seu navegador.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>Não foi possível mostrar a página.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>A página parou de funcionar. Recarregue-a para mostrá-la novamente.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>A página não está respondendo.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>Não foi possível restaurar a posição de rolagem da página.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>Não foi possível configurar as regras de segurança da página, por isso ela não foi mostrada.</translation>
    </message>
</context>
</TS>
