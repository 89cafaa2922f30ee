<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Compactado</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Compactação</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Descompactado</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Extrair</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Extraído</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Este item não pode ser visualizado.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Extrair item…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 alterações</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Sem alterações</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 alteração</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 item, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 itens, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Mais de %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>A pasta contém mais entradas do que as contadas, ou algumas não puderam ser lidas.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Pasta superior</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Abrir README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Abrir no terminal</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Nenhum aplicativo de terminal está instalado.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Fonte instalada</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Esta fonte é uma cópia temporária de um arquivo compactado. Extraia-a primeiro e depois instale-a.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Não foi possível instalar a fonte.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Uma fonte com este nome já está instalada na sua pasta de fontes.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Nenhum visualizador de fontes está configurado para este tipo de arquivo.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>Não foi possível iniciar o visualizador de fontes.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Somente leitura</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Não montado</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Não instalado</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Sistema mínimo</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Equipe</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Autoridades</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Notarização</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Avaliando…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Recursos</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Nenhum recurso declarado</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Direitos</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Pacotes incorporados</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Frameworks</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Plug-ins</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Itens de início de sessão</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Imagem de disco</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Tamanho do conteúdo</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Criptografado</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Soma de verificação</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Partições</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Copiar resumo</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Pacotes</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Tamanho instalado</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Conteúdo</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
</context>
</TS>
