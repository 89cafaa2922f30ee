<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Abrir no Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Abrindo %1 no Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Mostrando os primeiros registros. Abra o arquivo no Brevix para ver tudo.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Mostrando as primeiras %1 linhas e %2 colunas. Abra o arquivo no Brevix para ver tudo.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Mostrando o início do log. Abra o arquivo no Brevix para ver tudo.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Mostrando o início do arquivo. Abra o arquivo no Brevix para ver tudo.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Não foi possível copiar o texto.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tabela vazia</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Visualização somente leitura</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Tamanho descompactado</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Tamanho compactado</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Slide anterior</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Próximo slide</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Copiar como texto formatado</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Exportar como PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Exportar como PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Exportar como HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Exportar como documento do Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Aparência de leitura</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Editar no Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Abrindo o editor no Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Escolha onde salvar no Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Abrindo o link no navegador</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Mostrando uma renderização básica. Abra o arquivo no Brevix para a visualização completa.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Não foi possível visualizar o arquivo</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Abra o arquivo no Brevix para isso.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Este arquivo é grande demais para o Quick Look. Abra-o no Brevix para ver tudo.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
</context>
</TS>
