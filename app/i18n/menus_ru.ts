<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>У вас последняя версия!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 — новейшая доступная на данный момент версия.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix не может обновить себя здесь</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix установлен в папку, в которую у вас нет права записи, например как системный пакет. Обновите его менеджером пакетов, которым он был установлен, или установите копию в собственную папку.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Открыть папку установки</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Параметры…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Ознакомительный тур…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Отправить отзыв…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Завершить Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Показать в файлах</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Обновить Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Повторить обновление до %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Установить обновление %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Обновление программ</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Загрузка обновления…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Проверка и распаковка обновления…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Установка обновления…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>Не удалось выполнить обновление.</translation>
    </message>
</context>
</TS>
