<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Revisar código</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Recortar imagens</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Renderizar Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Cortar mídia</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>Editar PDFs</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Reorganizar tabelas</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Ativar a visualização pela barra de espaço</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Solte para visualizar aqui</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Solte um arquivo para abri-lo</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Ir para o próximo arquivo ou o anterior</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Solte um arquivo aqui ou escolha um</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Editar o arquivo no lugar</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Visualizar o arquivo selecionado no Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Abrir o gerenciador de arquivos</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Aplicativo padrão</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Abrir arquivos com o Brevix por padrão</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Pressione Espaço no Thunar para visualizar</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Início rápido</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Selecione um arquivo no Thunar e pressione a barra de espaço.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Remover dos recentes</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>ARQUIVOS RECENTES</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Abre %1 tipos de arquivo</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Ativar</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Ative a visualização pela barra de espaço para ver o conteúdo de arquivos pelo Thunar.</translation>
    </message>
</context>
</TS>
