<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Requer configuração</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>Configurar %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Abra %1 nas configurações do seu ambiente de trabalho e ative as tecnologias assistivas.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Abra as pastas na visualização em lista do Thunar, com o caminho completo no título.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Uma sessão X11 (Wayland não é suportado)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>O barramento de acessibilidade está ativado</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Ativar</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>O Thunar abre pastas na visualização em lista, com o caminho completo no título</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Configurar o Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Não foi possível alterar as configurações do Thunar (o xfconf-query está instalado?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>A visualização em lista continua definida, mas não foi possível definir o caminho completo.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Abrir as configurações novamente</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>A barra de espaço agora visualiza arquivos no Thunar.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Permitir acesso à pasta</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>O Brevix teve a permissão para ler esta pasta negada.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Abra as permissões da pasta no gerenciador de arquivos.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Dê ao seu usuário acesso de leitura a “%1”.</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Dê ao seu usuário acesso de leitura à pasta.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Acesso concedido</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>O Brevix já consegue ler o arquivo.</translation>
    </message>
</context>
</TS>
