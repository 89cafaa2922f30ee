<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>Проверка заняла слишком много времени и была остановлена.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>Инструмент проверки сообщил об ошибке.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Это действие недоступно в предпросмотре Quick Look.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Не удалось прочитать архив. Возможно, он повреждён или имеет неподдерживаемый формат.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>В архиве есть элемент, имя которого не является безопасным относительным путём.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>В архиве один и тот же путь элемента указан несколько раз.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>Архив содержит ссылки или специальные файлы, которые не извлекаются и не открываются.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>В этом архиве используется формат или метод сжатия, который здесь не читается.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>Распаковщик zstd, необходимый для этого архива, недоступен.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Этот элемент слишком велик для предпросмотра, или его размер неизвестен.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>В папке назначения уже есть элемент с таким именем.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Не удалось прочитать папку.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>Не удалось прочитать состояние системы контроля версий.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Ссылка</translation>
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
        <translation>Не удалось прочитать список свойств.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Файл не является образом ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Метаданные пакета не являются корректным XML.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>В пакете нет файла PackageInfo или Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper и нотаризацию нельзя проверить в Linux: здесь нет инструмента проверки и службы билетов Apple.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App Sandbox</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Hardened Runtime</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Исходящие сетевые подключения</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Входящие сетевые подключения</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Доступ к файлам</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Общий доступ к связке ключей</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Медиатека фото</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Группы приложений</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Часть кода не имеет подписи.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Страница кода не соответствует своей подписи.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Подписанная часть приложения не соответствует своей подписи.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Запечатанный ресурс был изменён.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Запечатанный ресурс отсутствует.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Файл был добавлен после запечатывания ресурсов.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>Подпись не проходит проверку своими сертификатами.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>Подпись кода повреждена.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Принято</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Не подтверждено</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Нотаризовано</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Не нотаризовано</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Подписано</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Подписано ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Не подписано</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Недействительная подпись</translation>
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
        <translation>Универсальный</translation>
    </message>
</context>
</TS>
