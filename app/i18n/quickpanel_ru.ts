<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Требуется настройка</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>Настройка: %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Откройте «%1» в параметрах рабочего стола и включите вспомогательные технологии.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Открывайте папки в Thunar в режиме списка с полным путём в заголовке.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Сеанс X11 (Wayland не поддерживается)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>Шина специальных возможностей включена</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Включить</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar открывает папки в режиме списка с полным путём в заголовке</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Настроить Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Не удалось изменить параметры Thunar (установлен ли xfconf-query?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>Режим списка включён, но полный путь задать не удалось.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Открыть параметры снова</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Всё готово</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>Теперь пробел открывает предпросмотр файлов в Thunar.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Разрешить доступ к папке</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix отказано в праве чтения этой папки.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Откройте права доступа папки в файловом менеджере.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Дайте своему пользователю право чтения «%1».</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Дайте своему пользователю право чтения папки.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Доступ предоставлен</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Теперь Brevix может прочитать файл.</translation>
    </message>
</context>
</TS>
