<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>A inspeção demorou demais e foi interrompida.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>A ferramenta de inspeção informou um erro.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Esta ação não está disponível na visualização do Quick Look.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Não foi possível ler o arquivo compactado. Ele pode estar danificado ou em um formato não suportado.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>O arquivo compactado contém um membro cujo nome não é um caminho relativo seguro.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>O arquivo compactado lista o mesmo caminho de membro mais de uma vez.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>O arquivo compactado contém links ou arquivos especiais, que não são extraídos nem abertos.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Este arquivo compactado usa um formato ou método de compactação que não pode ser lido aqui.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>O descompactador zstd necessário para este arquivo compactado não está disponível.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Este membro é grande demais para visualizar, ou o tamanho dele é desconhecido.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Já existe um item com o mesmo nome na pasta de destino.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Não foi possível ler a pasta.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>Não foi possível ler o status do controle de versão.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Nome não permitido</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>Não foi possível ler a lista de propriedades.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>O arquivo não é uma imagem ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Os metadados do pacote não são um XML bem formado.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>O pacote não contém nenhum arquivo PackageInfo ou Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper e notarização não podem ser avaliados no Linux: a ferramenta de avaliação e o serviço de tíquetes da Apple não existem aqui.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>Sandbox do app</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Runtime reforçado</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Conexões de rede de saída</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Conexões de rede de entrada</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Acesso a arquivos</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Compartilhamento de chaves</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Fototeca</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Grupos de apps</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Parte do código não tem assinatura.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Uma página do código não corresponde à sua assinatura.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Uma parte assinada do aplicativo não corresponde à sua assinatura.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Um recurso selado foi alterado.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Um recurso selado está faltando.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Um arquivo foi adicionado depois que os recursos foram selados.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>A assinatura não é verificada pelos seus certificados.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>A assinatura do código está danificada.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Aceito</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Rejeitado</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Não confirmado</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Notarizado</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Não notarizado</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Assinado</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Assinado ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Não assinado</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Assinatura inválida</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple silicon</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
</context>
</TS>
