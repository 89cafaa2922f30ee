<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 é atualmente a versão mais recente disponível.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>O Brevix não pode se atualizar aqui</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>O Brevix está instalado em uma pasta na qual você não pode gravar, como um pacote do sistema. Atualize-o com o gerenciador de pacotes que o instalou ou instale uma cópia em uma pasta sua.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Abrir pasta de instalação</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Tour de boas-vindas…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Enviar comentários…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Sair do Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Mostrar em Arquivos</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Atualizar o Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Tentar novamente a atualização para %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Instalar atualização %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Baixando a atualização…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Verificando e descompactando a atualização…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Instalando a atualização…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>A atualização falhou.</translation>
    </message>
</context>
</TS>
