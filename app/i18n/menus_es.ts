<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>¡Está al día!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 es actualmente la versión más reciente disponible.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix no puede actualizarse aquí</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix está instalado en una carpeta en la que no puede escribir, como un paquete del sistema. Actualícelo con el gestor de paquetes que lo instaló o instale una copia en una carpeta propia.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Abrir carpeta de instalación</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Recorrido de bienvenida…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Enviar comentarios…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Salir de Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Archivo</translation>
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
        <translation>Guardar</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Mostrar en Archivos</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Actualizar Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Reintentar la actualización a %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Instalar la actualización %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Comprobando y desempaquetando la actualización…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Instalando la actualización…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>La actualización falló.</translation>
    </message>
</context>
</TS>
