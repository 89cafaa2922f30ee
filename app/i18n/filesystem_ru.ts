<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Сжатый</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Распакованный</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Извлечь</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Извлечено</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Этот элемент нельзя просмотреть.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Извлечь элемент…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Частично</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>Изменений: %1</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Без изменений</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 изменение</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 элемент, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>Элементов: %1, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>Более %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>В папке больше записей, чем было подсчитано, или некоторые не удалось прочитать.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Родительская папка</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>Открыть README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Открыть в терминале</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Не установлено ни одного приложения терминала.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Архивы</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Шрифт установлен</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Этот шрифт — временная копия из архива. Сначала извлеките его, затем установите.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Не удалось установить шрифт.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Шрифт с таким именем уже установлен в вашей папке шрифтов.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Для этого типа файлов не настроена программа просмотра шрифтов.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>Не удалось запустить программу просмотра шрифтов.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Не подключено</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Не установлено</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Сборка</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>Минимальная система</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Команда</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Удостоверяющие центры</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Нотаризация</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Проверка…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Возможности</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Возможности не объявлены</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Права доступа</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Вложенные пакеты</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Фреймворки</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Модули</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Службы</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Объекты входа</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Образ диска</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>Размер содержимого</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Зашифровано</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Разделы</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Копировать хеш</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Пакеты</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Идентификатор</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Размер после установки</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Полезная нагрузка</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 запись</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>Записей: %1</translation>
    </message>
</context>
</TS>
