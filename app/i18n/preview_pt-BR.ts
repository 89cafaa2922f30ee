<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>O Brevix não consegue mostrar este tipo de arquivo. Você pode abri-lo no gerenciador de arquivos.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Abra um arquivo ou solte um aqui para visualizá-lo.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Abrir arquivo…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>O Brevix não consegue ler “%1”</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>O Brevix não consegue ler esta pasta</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>As permissões deste local não deixam o Brevix ler o arquivo. Altere-as no gerenciador de arquivos e a visualização abrirá sozinha.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Mostrar pasta</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Este arquivo foi alterado por outro aplicativo.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Este arquivo foi excluído ou movido por outro aplicativo.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Manter minha versão</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Algo deu errado</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Cópia temporária de um arquivo compactado</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 linhas × %2 colunas</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 linha × %2 colunas</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 linhas × %2 coluna</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 linha × %2 coluna</translation>
    </message>
</context>
</TS>
