<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Пробел</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Приложения по умолчанию</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix открывает групп: %1 из этого списка по двойному щелчку в Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Выберите, какие файлы двойной щелчок в Thunar открывает в Brevix.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Задать рекомендуемые</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Рекомендуемые</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Необязательные</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Для этих типов обычно есть своё приложение. Назначайте Brevix по умолчанию, только если предпочитаете его.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Назначить по умолчанию</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Открывается в %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Не закреплено в этой системе: %1. База данных MIME относит эти расширения к другим типам файлов, поэтому они сохраняют своё приложение.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Применение…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Приложения по умолчанию обновлены</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Некоторые группы по-прежнему открываются другим приложением.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Нажмите пробел в Thunar для предпросмотра выбранного файла.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Предпросмотр по пробелу</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix необходимо %1, чтобы видеть пробел в Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>Специальные возможности отключены, поэтому Brevix не видит пробел в Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Включить</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar показывает значки: используйте режим списка.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Использовать режим списка</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Откройте Thunar, чтобы Brevix мог его найти.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Открыть Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Настроить</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>Пробел сейчас не отслеживается.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>Пробел считывает выбранный файл из режима списка Thunar, а папку — из полного пути в заголовке его окна. Открытые окна Thunar получат заголовок при следующей смене папки.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Настроить Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Настроено</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Не удаётся прочитать параметры Thunar: xfconf-query не установлен.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Поведение</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Следовать рабочему столу или всегда использовать светлую или тёмную тему Brevix.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>Язык меню и параметров.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>Новый язык вступит в силу при следующем запуске Brevix.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Перезапустить</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Не удалось сохранить параметры в %1. Изменения действуют только до выхода из Brevix.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Файл параметров удалось прочитать не полностью; он сохранён как %1, а прочитанные параметры продолжают действовать.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Открывать при входе</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Запускать Brevix при входе в систему, чтобы пробел сразу работал в Thunar.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Рабочий стол должен разрешить Brevix запускаться при входе.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Показать запись</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Обновлено · проверено в %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>Доступна версия %1.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>Версия %1 готова к установке.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Установка версии %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Ещё не проверялось.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Установить %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Проверять автоматически</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Искать новую версию в фоне, не чаще раза в пятнадцать минут.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Переместите Brevix в папку установки, чтобы обновить его.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Скрыть с панели задач</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix продолжает работать в области уведомлений без значка на панели задач.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Швейцарская</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Зелёная</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Мельче</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Крупнее</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Напишите на %1 с идеями или проблемами.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Написать</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Веб-сайт</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Перейти</translation>
    </message>
</context>
</TS>
