<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Abrir com</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Abrir com %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Extrair tudo</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Parar soma de verificação</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Soma de verificação</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Código-fonte</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Ocultar valores</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Mostrar valores</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Nenhum aplicativo</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Próxima ocorrência</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Ocorrência anterior</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Leia-me</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Abrir no gerenciador de fontes</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Acompanhar o fim do log</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Aparência de leitura</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Tom de leitura</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Próximo slide</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Slide anterior</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Miniaturas dos slides</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Copiar texto formatado</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Copiar arquivo</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Enviar por e-mail</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Exportar planilha</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Copiar JSON formatado</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Minificar</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Árvore</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Adicionar linha</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Copiar como JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Copiar como Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Excluir linhas</translation>
    </message>
    <message id="table.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="table.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="zoom.fit">
        <source>Zoom to Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Procurando aplicativos…</translation>
    </message>
</context>
</TS>
